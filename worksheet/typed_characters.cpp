/*
 * Classifies the characters of a UTF-8 text for the inline TypedCharAt and PreviousCharStart. A
 * byte below 0x80 is looked up in a table of 128 entries; anything else goes through BeyondAscii,
 * which decodes the sequence to a code point and picks its kind. Stepping backwards reuses the
 * forward decoder, so both directions agree on where a character starts. Bytes that do not decode
 * come out as one-byte characters of kind tkOther, so a caller advancing by Bytes moves on
 * whatever the input.
 */
#include "typed_characters.h"

#include <array>

namespace kousuan {
namespace {

// Builds one table entry. Bytes and Width keep their defaults of 1, and Digit stays 0 unless a
// case sets it, so "(" is pair 0 and "*" differs from "x" by Digit alone.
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
      typed.Kind = TTypedKind::tkTimes;
      typed.Digit = 1;
      break;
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
    case '[':
      typed.Kind = TTypedKind::tkOpen;
      typed.Digit = 1;
      break;
    case ']':
      typed.Kind = TTypedKind::tkClose;
      typed.Digit = 1;
      break;
    case '_':
      typed.Kind = TTypedKind::tkUnderscore;
      break;
    case '?':
      typed.Kind = TTypedKind::tkMark;
      break;
    case ',':
    case ';':
      typed.Kind = TTypedKind::tkPause;
      break;
    case ':':
      typed.Kind = TTypedKind::tkColon;
      break;
    // Whatever is neither listed nor a letter, a line feed or a control character for instance,
    // keeps the default tkOther.
    default:
      if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z')) typed.Kind = TTypedKind::tkLetter;
      break;
  }
  return typed;
}

// The kind of a character beyond ASCII, and for a bracket its pair or for a letter read as "times" a 1.
TTypedKind KindOf(char32_t code, std::uint8_t& detail) {
  // Two adjacent runs of twenty, the circled and the parenthesised numbers. Which number it was is
  // not passed on.
  if ((code >= U'\u2460' && code <= U'\u2473') || (code >= U'\u2474' && code <= U'\u2487'))
    return TTypedKind::tkCircled;
  switch (code) {
    case U'\uFF58':  // ｘ
    case U'\uFF38':  // Ｘ
      detail = 1;
      return TTypedKind::tkTimes;
    case U'\u00D7':  // ×
    case U'\uFF0A':  // ＊
    case U'\u2715':  // ✕
    case U'\u2716':  // ✖, WeChat's emoji with a variation selector after it
      return TTypedKind::tkTimes;
    case U'\u00F7':  // ÷
    case U'\uFF0F':  // ／
    case U'\u2797':  // ➗
      return TTypedKind::tkDivide;
    case U'\uFF0B':
    case U'\u2795':  // ➕
      return TTypedKind::tkPlus;
    case U'\uFF0D':  // full-width hyphen-minus
    case U'\u2212':  // minus sign
    case U'\u2013':  // en dash, what Word makes of " - "
    case U'\u2796':  // ➖
      return TTypedKind::tkMinus;
    case U'\uFF1D':
      return TTypedKind::tkEquals;
    case U'\u3000':
    case U'\u00A0':  // no-break space
    case U'\u202F':  // narrow no-break space
      return TTypedKind::tkSpace;
    case U'\uFE0E':
    case U'\uFE0F':
      return TTypedKind::tkVariation;
    case U'\uFF0E':  // ．
      return TTypedKind::tkPoint;
    case U'\u2026':
      return TTypedKind::tkEllipsis;
    case U'\u4F59':  // 余
      return TTypedKind::tkRemainder;
    case U'\uFF08':
      return TTypedKind::tkOpen;
    case U'\uFF09':
      return TTypedKind::tkClose;
    case U'\u3010':  // 【
      detail = 2;
      return TTypedKind::tkOpen;
    case U'\u3011':  // 】
      detail = 2;
      return TTypedKind::tkClose;
    case U'\uFF3F':
      return TTypedKind::tkUnderscore;
    case U'\uFF1F':  // ？
    case U'\u25A1':  // □
      return TTypedKind::tkMark;
    case U'\uFF0C':  // ，
    case U'\u3001':  // 、
    case U'\uFF1B':  // ；
    case U'\u3002':  // 。
      return TTypedKind::tkPause;
    case U'\uFF1A':  // ：
      return TTypedKind::tkColon;
    case U'\u7B2C':  // 第
      return TTypedKind::tkOrdinal;
    case U'\u9898':  // 题
      return TTypedKind::tkProblemWord;
    case U'\u4E00':  // 一
    case U'\u4E8C':  // 二
    case U'\u4E09':  // 三
    case U'\u56DB':  // 四
    case U'\u4E94':  // 五
    case U'\u516D':  // 六
    case U'\u4E03':  // 七
    case U'\u516B':  // 八
    case U'\u4E5D':  // 九
    case U'\u5341':  // 十
    case U'\u767E':  // 百
    case U'\u96F6':  // 零
    case U'\u3007':  // 〇
      return TTypedKind::tkNumeral;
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

// The initialiser is a constant expression, so the table is filled before any code runs and other
// static initialisers may already use it. The header's extern declaration gives this const its
// external linkage.
const std::array<TTypedChar, 128> kAscii = AsciiTable();

// Expects a byte of 0x80 or above at `at`. The early returns hand back the untouched default:
// tkOther, one byte, one column.
TTypedChar BeyondAscii(std::string_view text, std::size_t at) {
  const auto lead = static_cast<unsigned char>(text[at]);
  TTypedChar typed;
  std::size_t bytes = 0;
  char32_t code = 0;
  // 0xC0 and 0xC1 could only begin overlong forms of ASCII, and leads from 0xF5 up would pass
  // U+10FFFF, so neither is taken as a lead. The mask keeps the payload bits of the lead byte.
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
  // A sequence cut off by the end of the text counts as a stray byte; without this test the loop
  // would read past the view.
  if (at + bytes > text.size()) return typed;
  for (std::size_t i = 1; i < bytes; ++i) {
    if (!IsContinuation(text[at + i])) return typed;
    // Six more bits from each continuation byte: for E4 BD 99, 0x4 becomes 0x13D and then 0x4F59,
    // which is 余.
    code = (code << 6) | (static_cast<unsigned char>(text[at + i]) & 0x3F);
  }
  // Set only now that the whole sequence has been checked, so a failed decode above never reports
  // more than one byte.
  typed.Bytes = static_cast<std::uint8_t>(bytes);
  typed.Width = 2;
  if (code >= U'\uFF10' && code <= U'\uFF19') {
    typed.Kind = TTypedKind::tkDigit;
    typed.Digit = static_cast<std::uint8_t>(code - U'\uFF10');
  } else {
    typed.Kind = KindOf(code, typed.Digit);
    if (typed.Kind == TTypedKind::tkVariation) typed.Width = 0;
    if (code == U'\u00A0' || code == U'\u202F') typed.Width = 1;
  }
  return typed;
}

// Steps back over continuation bytes, at most to at − 4, as no sequence is longer than four bytes.
// For 余 ending at 3, start goes 2, 1, 0.
std::size_t PreviousBeyondAscii(std::string_view text, std::size_t at) {
  std::size_t start = at - 1;
  while (start > 0 && at - start < 4 && IsContinuation(text[start])) --start;
  // The candidate counts only if decoding it forwards ends exactly at `at`. With "a" followed by a
  // lone 0x99 and at = 2, start reaches the "a", whose single byte ends at 1, so the 0x99 is
  // returned as its own character.
  if (start + TypedCharAt(text, start).Bytes == at) return start;
  return at - 1;  // a stray byte
}

}  // namespace typed_characters

}  // namespace kousuan
