#pragma once

#include <string>
#include <string_view>

#include "worksheet_types.h"

namespace kousuan {

// The answer key of a worksheet as the user left it: a copy of `text` (UTF-8, as the text area holds it) in
// which every problem has its answer written after its "=". The problems are read from the text itself, not
// remembered from the drawing, so a problem corrected by hand gets the right answer.
//
// Lines are taken one at a time, split at "\n" and "\r", which are copied as they are. Within a line:
//
// - A problem is an integer, spaces, an operator, spaces, an integer, spaces and "=", where every run of spaces
//   may be empty. An integer is decimal digits with an optional "-" right before them, at most 2147483647 in
//   magnitude (a longer number is no problem, and is left as typed). The operators are "+", "-", "x" and "/"
//   as the worksheet writes them, and "×", "÷", "*" and "X" as a user may type them. The first integer must
//   start the line or follow a character that cannot belong to a number or an expression, so that "2x3x4="
//   or "a1+2=" are not misread by their tail: not a digit, an ASCII letter, ".", "…" or an operator.
// - The blank of a problem is what follows its "=": spaces, then an answer already written, then spaces, up
//   to the next other character or the end of the line. An answer already written is an optional "-", digits,
//   and optionally a run of "." or "…" with or without digits after it ("3……1", "3…1", "3...1", "3.5",
//   "3……"), standing first after the spaces, unless a problem starts there or an operator or "=" follows it
//   (then it begins an expression the user wrote, which is kept). It is replaced, never kept beside the new
//   one; a division by zero has no answer, so one written there turns into spaces.
// - The answer is written right after "=", into the blank. The rest of the blank stays spaces, so whatever
//   follows keeps its column; an answer that does not leave one space before what follows moves it to one
//   space after the answer, and only this line grows. At the end of the line the blank's trailing spaces
//   are kept as far as the answer does not use them. Widths are counted in columns of the text's fixed-pitch
//   font: one for a space, a digit or a sign, two for "…", which the text's Chinese faces draw full-width.
// - Everything else in the text is copied as it stands.
std::string AnswerKey(std::string_view text);

// What goes after a problem's "=": the sum, difference or product, with "-" when negative; for "/" the
// quotient, followed by "……" and the remainder when the division is not exact, the remainder between 0 and
// the divisor's magnitude; nothing for a division by zero. Exact for any 32-bit operands.
std::string AnswerText(const TProblem& problem);

}  // namespace kousuan
