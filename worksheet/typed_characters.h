#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace kousuan {

// What a character of a hand-typed worksheet means to the answer key. A Chinese input method in full-width mode
// writes ０–９ ＋ － ＊ ／ ＝ （ ） ＿ and the ideographic space; Word turns " - " into an en dash, WeChat offers
// ✖️ ➕ ➖ ➗ with a variation selector after them, and a math minus (U+2212) or a no-break space comes in by
// pasting. Each counts as its ASCII twin, so a problem reads the same however it was typed.
enum class TTypedKind : std::uint8_t {
  tkDigit,
  tkPlus,    // "+", "＋", "➕"
  tkMinus,   // "-", "－", "−", "–", "➖": an operator, or the sign of a number right before its digits
  tkTimes,   // "*", "×", "＊", "✕", "✖", and the letters "x", "X", "ｘ", "Ｘ" (Digit 1)
  tkDivide,  // "/", "÷", "／", "➗"
  tkEquals,  // "=", "＝"
  tkSpace,   // " ", a no-break space, the ideographic space (two columns wide)
  tkTab,
  tkVariation,    // a variation selector: part of the sign before it, no column of its own
  tkLetter,       // an ASCII letter other than "x" and "X"
  tkPoint,        // ".", "．": part of a decimal, of a remainder written "3...1", or of a number "1. "
  tkEllipsis,     // "…", of a remainder written "3……1"
  tkRemainder,    // "余", of a remainder written "3余1"
  tkOpen,         // "(", "（", "[", "【": Digit tells which pair (0 round, 1 square, 2 lenticular)
  tkClose,        // ")", "）", "]", "】", Digit as for tkOpen
  tkUnderscore,   // "_", "＿", of a blank written "___"
  tkMark,         // "?", "？", "□": a blank of one character
  tkPause,        // "," "，" "、" ";" "；" "。": may follow an answer directly
  tkColon,        // ":", "："
  tkCircled,      // "①"–"⑳", "⑴"–"⒇": a problem's number
  tkOrdinal,      // "第", of a problem's number "第1题"
  tkProblemWord,  // "题"
  tkNumeral,      // a Chinese numeral, of "第一题"
  tkOther,
};

// Four bytes, aligned, so that it is copied as one word (copied byte by byte, it stalled the key's main loop).
struct alignas(4) TTypedChar {
  TTypedKind Kind = TTypedKind::tkOther;
  std::uint8_t Bytes = 1;  // its length in the UTF-8 text (1 for a byte that is not valid UTF-8)
  std::uint8_t Digit = 0;  // the value of a digit, the pair of a bracket, 1 for a letter read as "times"
  std::uint8_t Width = 1;  // columns in the text's fixed-pitch Chinese face

  bool Is(TTypedKind kind) const { return Kind == kind; }
  bool IsSpace() const { return Kind == TTypedKind::tkSpace || Kind == TTypedKind::tkTab; }
  bool IsOperator() const {
    return Kind == TTypedKind::tkPlus || Kind == TTypedKind::tkMinus || Kind == TTypedKind::tkTimes ||
           Kind == TTypedKind::tkDivide;
  }
  // Columns in the text's fixed-pitch Chinese face: 1 for ASCII (and a stray byte) and the no-break spaces, none
  // for a variation selector, 2 for anything else.
  std::size_t Columns() const { return Width; }
  bool IsFullWidth() const { return Bytes > 1; }
};

namespace typed_characters {
extern const std::array<TTypedChar, 128> kAscii;
TTypedChar BeyondAscii(std::string_view text, std::size_t at);
}  // namespace typed_characters

// The character that starts at byte `at` of `text`; `at` must be inside `text`. Inline for ASCII, which nearly
// every character of a worksheet is.
inline TTypedChar TypedCharAt(std::string_view text, std::size_t at) {
  const auto lead = static_cast<unsigned char>(text[at]);
  return lead < 0x80 ? typed_characters::kAscii[lead] : typed_characters::BeyondAscii(text, at);
}

namespace typed_characters {
std::size_t PreviousBeyondAscii(std::string_view text, std::size_t at);
}  // namespace typed_characters

// The byte at which the character that ends just before `at` starts; `at` must be above 0.
inline std::size_t PreviousCharStart(std::string_view text, std::size_t at) {
  return static_cast<unsigned char>(text[at - 1]) < 0x80 ? at - 1 : typed_characters::PreviousBeyondAscii(text, at);
}

}  // namespace kousuan
