#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>

#include "worksheet_types.h"

namespace kousuan {

// 进位、退位, for "+" and "-": a carry is some column whose digits, with the carry from the column to its right,
// come to 10 or more (5+5 and 15+25 carry); a borrow is some column whose top digit, less the borrow into it, is
// smaller than the one below it (30-1 borrows). In a chain the rule holds for every step.
enum class TCarryRule {
  crAny,     // 不限
  crAlways,  // every problem carries (borrows)
  crNever,   // no problem carries (borrows)
};

// 表内乘除, for "x" and "/": every factor, divisor and quotient 1 … 9.
enum class TTableRule { trAny, trWithinTable };

// 余数, for "/".
enum class TRemainderRule {
  rrAny,     // 不限: as the window's limit mode draws
  rrExact,   // every division comes out even
  rrAlways,  // every division leaves a remainder
};

// 填空的位置: where the child writes the answer.
enum class TBlankPlace {
  bpResult,   // after "=", as the window draws: 3+4=
  bpOperand,  // in place of a number: 3+( )=7, ( )-5=8
  bpBoth,     // either, drawn for each problem
};

// What a lesson's practice asks of every problem on a sheet, beyond the window's range, limit mode and kind. A
// plain value; with every member at its default a sheet is drawn exactly as the window alone draws it.
struct TProblemOptions {
  TCarryRule Carry = TCarryRule::crAny;
  TTableRule Table = TTableRule::trAny;
  TRemainderRule Remainder = TRemainderRule::rrAny;
  TBlankPlace Blank = TBlankPlace::bpResult;
  int Numbers = 2;          // 2, or 3 for chains (连加、连减、加减混合，连乘、乘除混合)
  bool NoRepeats = false;   // 不重复: no problem twice on one sheet; 3+4 and 4+3 count as the same
  bool NotTooEasy = false;  // 不出太简单的题: no 0 in a problem, no x1 or /1, no a-a

  bool IsDefault() const { return *this == TProblemOptions{}; }
  friend bool operator==(const TProblemOptions&, const TProblemOptions&) = default;
};

// The settings ask for problems that cannot be drawn: none at all, or none the program can count at that range.
// The message is the user's, in Chinese.
class EProblemOptions : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace kousuan
