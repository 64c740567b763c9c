#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace kousuan {

// A problem that asks for one of its numbers rather than its result: "3+( )=7", "( )/2=3……1", "12-( )+4=9". The
// result is written, and the child finds the number that makes the problem true. Operators are '+', '-', 'x' and
// '/', worked as TProblemArithmetic works them: "x" and "/" before "+" and "-", and a division inside a longer
// problem comes out even.
struct TFillInProblem {
  std::vector<std::int64_t> Numbers;  // the blank's own entry is not read
  std::string Operators;              // one fewer than Numbers
  std::size_t Blank = 0;
  std::int64_t Result = 0;
  std::optional<std::int64_t> Remainder;  // written after the result: "3……1"
};

// The number that belongs in the blank, when exactly one whole number makes the problem true: none for "0x( )=0"
// or "8/( )=0" (any number would do), "2x( )=7" (no whole number does) or a remainder after anything but a
// division of two numbers. A negative number answers only a problem that writes one itself: on a sheet of
// whole numbers "3+( )=1" is more likely a slip than a question about −2.
std::optional<std::int64_t> MissingNumber(const TFillInProblem& problem);

}  // namespace kousuan
