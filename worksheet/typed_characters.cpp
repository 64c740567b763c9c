#include "typed_characters.h"

#include <array>

namespace kousuan {
namespace {

constexpr TTypedChar Ascii(char c) {
  TTypedChar typed;
  if (c >= '0' && c <= '9') {
    typed.Kind = TTypedKind::tkDigit;
    typed.Digit = static_cast<std::uint8_t>(c - '0');
    return typed;
  }
  switch (c) {
    case '+':
      typed.Kind = TTypedKind::tkPlus;
      break;
    case '-':
      typed.Kind = TTypedKind::tkMinus;
      break;
    case 'x':
    case 'X':
    case '*':
      typed.Kind = TTypedKind::tkTimes;
      break;
    case '/':
      typed.Kind = TTypedKind::tkDivide;
      break;
    case '=':
      typed.Kind = TTypedKind::tkEquals;
      break;
    case ' ':
      typed.Kind = TTypedKind::tkSpace;
      break;
    case '\t':
      typed.Kind = TTypedKind::tkTab;
      break;
    case '.':
      typed.Kind = TTypedKind::tkPoint;
      break;
    case '(':
      typed.Kind = TTypedKind::tkOpen;
      break;
    case ')':
      typed.Kind = TTypedKind::tkClose;
      break;
    case '_':
      typed.Kind = TTypedKind::tkUnderscore;
      break;
    case ',':
    case ';':
      typed.Kind = TTypedKind::tkPause;
      break;
    default:
      if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z')) typed.Kind = TTypedKind::tkLetter;
      break;
  }
  return typed;
}

TTypedKind KindOf(char32_t code) {
  switch (code) {
    case U'\u00D7':  // ×
    case U'\uFF0A':  // ＊
      return TTypedKind::tkTimes;
    case U'\u00F7':  // ÷
    case U'\uFF0F':  // ／
      return TTypedKind::tkDivide;
    case U'\uFF0B':
      return TTypedKind::tkPlus;
    case U'\uFF0D':  // full-width hyphen-minus
    case U'\u2212':  // minus sign
      return TTypedKind::tkMinus;
    case U'\uFF1D':
      return TTypedKind::tkEquals;
    case U'\u3000':
      return TTypedKind::tkSpace;
    case U'\u2026':
      return TTypedKind::tkEllipsis;
    case U'\u4F59':  // 余
      return TTypedKind::tkRemainder;
    case U'\uFF08':
      return TTypedKind::tkOpen;
    case U'\uFF09':
      return TTypedKind::tkClose;
    case U'\uFF3F':
      return TTypedKind::tkUnderscore;
    case U'\uFF0C':  // ，
    case U'\u3001':  // 、
    case U'\uFF1B':  // ；
    case U'\u3002':  // 。
      return TTypedKind::tkPause;
    default:
      return TTypedKind::tkOther;
  }
}

bool IsContinuation(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

}  // namespace

namespace typed_characters {

constexpr std::array<TTypedChar, 128> AsciiTable() {
  std::array<TTypedChar, 128> table{};
  for (std::size_t c = 0; c < table.size(); ++c) table[c] = Ascii(static_cast<char>(c));
  return table;
}

const std::array<TTypedChar, 128> kAscii = AsciiTable();

TTypedChar BeyondAscii(std::string_view text, std::size_t at) {
  const auto lead = static_cast<unsigned char>(text[at]);
  TTypedChar typed;
  std::size_t bytes = 0;
  char32_t code = 0;
  if (lead >= 0xC2 && lead < 0xE0) {
    bytes = 2;
    code = lead & 0x1F;
  } else if (lead >= 0xE0 && lead < 0xF0) {
    bytes = 3;
    code = lead & 0x0F;
  } else if (lead >= 0xF0 && lead < 0xF5) {
    bytes = 4;
    code = lead & 0x07;
  } else {
    return typed;  // not UTF-8: one byte of something else
  }
  if (at + bytes > text.size()) return typed;
  for (std::size_t i = 1; i < bytes; ++i) {
    if (!IsContinuation(text[at + i])) return typed;
    code = (code << 6) | (static_cast<unsigned char>(text[at + i]) & 0x3F);
  }
  typed.Bytes = static_cast<std::uint8_t>(bytes);
  if (code >= U'\uFF10' && code <= U'\uFF19') {
    typed.Kind = TTypedKind::tkDigit;
    typed.Digit = static_cast<std::uint8_t>(code - U'\uFF10');
  } else {
    typed.Kind = KindOf(code);
  }
  return typed;
}

std::size_t PreviousBeyondAscii(std::string_view text, std::size_t at) {
  std::size_t start = at - 1;
  while (start > 0 && at - start < 4 && IsContinuation(text[start])) --start;
  if (start + TypedCharAt(text, start).Bytes == at) return start;
  return at - 1;  // a stray byte
}

}  // namespace typed_characters

}  // namespace kousuan
