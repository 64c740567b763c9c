#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace kousuan {

// What a character of a hand-typed worksheet means to the answer key. A Chinese input method in full-width mode
// writes ０–９ ＋ － ＊ ／ ＝ （ ） ＿ and the ideographic space, and a math minus (U+2212) comes in by pasting; each
// counts as its ASCII twin, so a problem reads the same however it was typed.
enum class TTypedKind : std::uint8_t {
  tkDigit,
  tkPlus,
  tkMinus,       // "-", "－", "−": an operator, or the sign of a number right before its digits
  tkTimes,       // "x", "X", "*", "×", "＊"
  tkDivide,      // "/", "÷", "／"
  tkEquals,      // "=", "＝"
  tkSpace,       // " ", the ideographic space
  tkTab,         // a space inside a problem, but kept as typed around an answer
  tkLetter,      // an ASCII letter other than "x" and "X"
  tkPoint,       // ".", part of a decimal number or of a remainder written "3...1"
  tkEllipsis,    // "…", of a remainder written "3……1"
  tkRemainder,   // "余", of a remainder written "3余1"
  tkOpen,        // "(", "（", of a blank written "(  )"
  tkClose,       // ")", "）"
  tkUnderscore,  // "_", "＿", of a blank written "___"
  tkPause,       // "," "，" "、" ";" "；" "。": may follow an answer directly
  tkOther,
};

struct TTypedChar {
  TTypedKind Kind = TTypedKind::tkOther;
  std::uint8_t Bytes = 1;    // its length in the UTF-8 text (1 for a byte that is not valid UTF-8)
  std::uint8_t Columns = 1;  // in the text's fixed-pitch Chinese face: 1 for ASCII, 2 for anything wider
  std::uint8_t Digit = 0;    // the value of a digit
  bool AsciiX = false;       // "x" or "X", which is also the unknown of an equation

  bool Is(TTypedKind kind) const { return Kind == kind; }
  bool IsSpace() const { return Kind == TTypedKind::tkSpace || Kind == TTypedKind::tkTab; }
  bool IsOperator() const {
    return Kind == TTypedKind::tkPlus || Kind == TTypedKind::tkMinus || Kind == TTypedKind::tkTimes ||
           Kind == TTypedKind::tkDivide;
  }
  bool IsFullWidth() const { return Columns == 2; }
};

// The character that starts at byte `at` of `text`; `at` must be inside `text`.
TTypedChar TypedCharAt(std::string_view text, std::size_t at);

// The byte at which the character that ends just before `at` starts; `at` must be above 0.
std::size_t PreviousCharStart(std::string_view text, std::size_t at);

}  // namespace kousuan
