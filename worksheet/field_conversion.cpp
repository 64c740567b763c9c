/*
 * Reads the text once from left to right: spaces, sign, base prefix, then digits, with one shared
 * error for whatever does not fit.
 */
#include "field_conversion.h"

#include "errors.h"

namespace kousuan {
namespace {

int DigitValue(char c, int base) {
  if (c >= '0' && c <= '9') return c - '0';
  if (base == 16 && c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (base == 16 && c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

}  // namespace

std::int32_t ParseFieldInt(std::string_view text) {
  const auto fail = [text]() -> std::int32_t {
    throw EConvertError("'" + std::string(text) + "' is not a valid integer value");
  };
  std::size_t i = 0;
  const std::size_t n = text.size();
  while (i < n && text[i] == ' ') ++i;

  bool negative = false;
  if (i < n && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';

  int base = 10;
  if (i < n && (text[i] == '$' || text[i] == 'x' || text[i] == 'X')) {
    base = 16;
    i += 1;
  } else if (i + 1 < n && text[i] == '0' && (text[i + 1] == 'x' || text[i + 1] == 'X')) {
    base = 16;
    i += 2;
  }
  // Empty text, or a sign or prefix with no digit after it, fails here.
  if (i == n) return fail();

  // Hexadecimal is a 32-bit pattern; decimal may reach 2^31 only as a negative number.
  const std::uint64_t limit = base == 16 ? 0xFFFFFFFFu : (negative ? 2147483648u : 2147483647u);
  std::uint64_t value = 0;
  for (; i < n; ++i) {
    const int digit = DigitValue(text[i], base);
    if (digit < 0) return fail();
    value = value * static_cast<std::uint64_t>(base) + static_cast<std::uint64_t>(digit);
    // Checked after each digit, so value is below 2^32 before the next multiplication, which
    // cannot leave 64 bits however long the text.
    if (value > limit) return fail();
  }
  const auto pattern = static_cast<std::uint32_t>(value);
  // Unsigned negation wraps instead of overflowing: "-2147483648" keeps the pattern 0x80000000,
  // and "-$1" becomes 0xFFFFFFFF, which is −1.
  return static_cast<std::int32_t>(negative ? 0u - pattern : pattern);
}

}  // namespace kousuan
