#include "reference_field_int.h"

#include <algorithm>

namespace kousuan::model {
namespace {

bool IsDecimalDigit(char c) { return c >= '0' && c <= '9'; }
bool IsHexDigit(char c) { return IsDecimalDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }

// The digits without their leading zeros ("0" stays), so their count tells the size of the number.
std::string_view Significant(std::string_view digits) {
  const std::size_t first = digits.find_first_not_of('0');
  return first == std::string_view::npos ? digits.substr(digits.size() - 1) : digits.substr(first);
}

std::uint64_t ValueOf(std::string_view digits, unsigned base) {
  std::uint64_t value = 0;
  for (const char c : digits) {
    const unsigned digit = IsDecimalDigit(c) ? c - '0' : (c | 0x20) - 'a' + 10;
    value = value * base + digit;
  }
  return value;
}

}  // namespace

std::optional<std::int32_t> ReferenceFieldInt(std::string_view text) {
  std::string_view rest = text.substr(std::min(text.find_first_not_of(' '), text.size()));
  bool negative = false;
  if (!rest.empty() && (rest.front() == '-' || rest.front() == '+')) {
    negative = rest.front() == '-';
    rest.remove_prefix(1);
  }

  bool hex = false;
  for (const std::string_view prefix : {"0x", "0X", "$", "x", "X"}) {
    if (rest.starts_with(prefix)) {
      hex = true;
      rest.remove_prefix(prefix.size());
      break;
    }
  }
  if (rest.empty()) return std::nullopt;
  if (!std::all_of(rest.begin(), rest.end(), hex ? IsHexDigit : IsDecimalDigit)) return std::nullopt;

  const std::string_view digits = Significant(rest);
  // Sizes are compared on the digits themselves, so no arithmetic ever sees more than 10 of them.
  std::int64_t magnitude = 0;
  if (hex) {
    if (digits.size() > 8) return std::nullopt;
    magnitude = static_cast<std::int64_t>(ValueOf(digits, 16));
  } else {
    const std::string_view largest = negative ? "2147483648" : "2147483647";
    if (digits.size() > largest.size() || (digits.size() == largest.size() && digits > largest)) return std::nullopt;
    magnitude = static_cast<std::int64_t>(ValueOf(digits, 10));
  }
  // A hexadecimal number is a bit pattern: the sign applies to the pattern's 32 bits, wrapping around.
  const std::int64_t signed_value = negative ? -magnitude : magnitude;
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(signed_value & 0xFFFFFFFF));
}

std::string ReferenceFieldIntMessage(std::string_view text) {
  return "'" + std::string(text) + "' is not a valid integer value";
}

std::string AsShown(const std::string& message) { return message.substr(0, message.find('\0')); }

}  // namespace kousuan::model
