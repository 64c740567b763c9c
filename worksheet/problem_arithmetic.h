#pragma once

#include <cstdint>
#include <string>

namespace kousuan {

// The value of a problem of any number of operands as a primary school works it out: "x" and "/" before "+" and
// "-", each from left to right, in 64-bit integers. Operands and operators are fed in the order they are read.
class TProblemArithmetic {
 public:
  enum class TOutcome : std::uint8_t {
    poValue,      // Value(), and for a division of two numbers that does not come out even, Remainder()
    poNoAnswer,   // a division by zero: no answer is right
    poNotWhole,   // an uneven division inside a longer problem: an answer that no whole number and remainder write
    poOutOfRange  // an operand, a step or the result beyond 64 bits
  };

  explicit TProblemArithmetic(std::int64_t first);
  // `op` is '+', '-', 'x' or '/'.
  void Apply(char op, std::int64_t operand);

  TOutcome Outcome() const;
  // The result; for a division of two numbers the quotient, with the remainder between 0 and the divisor's
  // magnitude, so that -7/2 is -4……1 and 7/-2 is -3……1.
  std::int64_t Value() const;
  std::int64_t Remainder() const { return remainder_; }
  // Of a problem with a remainder, the division of two numbers it is: Value() x Divisor() + Remainder().
  std::int64_t Dividend() const { return dividend_; }
  std::int64_t Divisor() const { return divisor_; }

 private:
  std::int64_t sum_ = 0;
  std::int64_t term_;  // the product or quotient being worked out
  bool termNegated_ = false;
  std::int64_t remainder_ = 0;
  std::int64_t dividend_ = 0;
  std::int64_t divisor_ = 1;
  int operators_ = 0;
  bool outOfRange_ = false;
  bool divisionByZero_ = false;
  bool notWhole_ = false;
};

// An answer as written after "=": "-" and digits, "……" before a remainder; in full-width digits and "－" when
// the problem's own digits are full-width. Empty when the problem has no answer.
std::string AnswerText(const TProblemArithmetic& arithmetic, bool fullWidth);

}  // namespace kousuan
