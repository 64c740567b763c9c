#pragma once

#include <string>
#include <string_view>

namespace kousuan {

// The answer key of a worksheet as the user left it: a copy of `text` (UTF-8, as the text area holds it) in
// which every problem has its answer written after its "=". The problems are read from the text itself, not
// remembered from the drawing, so a problem typed or corrected by hand gets the right answer.
//
// Lines are taken one at a time, split at "\n" and "\r", which are copied as they are. Within a line:
//
// - A problem is two or more integers joined by operators, then "=", with spaces, tabs or ideographic spaces
//   anywhere between. Full-width digits and signs count as their ASCII twins (see typed_characters.h). An
//   integer is decimal digits with an optional minus sign right before them ("-3+5=", "3--5="). The operators
//   are "+", "-", "x" and "/" as the worksheet writes them, and "×", "÷", "*", "X" and the full-width forms as a
//   user may type them. A problem cannot start where it would be the tail of something longer: right after a
//   digit, an ASCII letter, ".", "…" or an operator, or after an operator and spaces ("2x3x4=" is one problem,
//   "+3+4=" none). "2x-3=" is an equation in x, not 2 × (−3), and is no problem either.
// - The answer: "x" and "/" before "+" and "-", in 64-bit integers; a problem whose numbers or any step leave
//   them is left as typed. A division of two numbers that does not come out even is written "7/2=3……1"; a
//   division by zero, or an uneven division inside a longer problem ("7/2+1="), has no answer. The answer is
//   written in full-width digits when all of the problem's digits are.
// - What follows "=" decides where the answer goes, and nothing the user typed moves except the answer's blank:
//   - Spaces, up to the end of the line, a tab, the next problem or other text: the answer goes right after
//     "=" (after the first space, when the problem has a space before its "="), the rest of the blank stays
//     spaces so whatever follows keeps its column. An answer that does not leave one space before what follows
//     moves it to one space after the answer, and only this line grows; no space is put before a tab. Tabs and
//     everything after them are kept as typed.
//   - An answer already written, after any spaces and tabs ("16", "１６", "−5", "3……1", "3 ……1", "3…1",
//     "3...1", "3余1", "3 余 1", "3.5"): replaced in its place, with the same rule for its blank.
//   - "（  ）" or "(  )", empty or holding an answer: the answer is written inside, in the middle, when it fits.
//     "___": the answer is written over the start of the line, when it fits.
//   - Anything else right after "=" or one space after it ("95%", "7个", "4/0=cm", Chinese text), a blank the
//     answer does not fit, or a problem without an answer and nothing written: the problem stays as typed.
//   Widths are counted in columns of the text's fixed-pitch Chinese face: one for ASCII, two for anything
//   wider ("…", "余", full-width digits, the ideographic space).
// - Everything else in the text is copied as it stands.
std::string AnswerKey(std::string_view text);

}  // namespace kousuan
