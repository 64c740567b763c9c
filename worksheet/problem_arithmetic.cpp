#include "problem_arithmetic.h"

#include <limits>

namespace kousuan {

TProblemArithmetic::TProblemArithmetic(std::int64_t first) : term_(first) {}

void TProblemArithmetic::Apply(char op, std::int64_t operand) {
  // An uneven division stands only as a whole problem of two numbers, where "……" writes its remainder.
  if (remainder_ != 0) notWhole_ = true;
  ++operators_;
  // However far the problem was worked out, a division by zero leaves no answer right.
  if (op == '/' && operand == 0) divisionByZero_ = true;
  if (outOfRange_ || divisionByZero_ || notWhole_) return;
  switch (op) {
    case '+':
    case '-':
      if (termNegated_ ? __builtin_sub_overflow(sum_, term_, &sum_) : __builtin_add_overflow(sum_, term_, &sum_))
        outOfRange_ = true;
      term_ = operand;
      termNegated_ = op == '-';
      return;
    case 'x':
      if (__builtin_mul_overflow(term_, operand, &term_)) outOfRange_ = true;
      return;
    default:
      break;
  }
  if (operand == -1) {
    if (__builtin_sub_overflow(std::int64_t{0}, term_, &term_)) outOfRange_ = true;
  } else {
    std::int64_t quotient = term_ / operand;
    std::int64_t remainder = term_ % operand;
    if (remainder < 0) {
      // Never a negative remainder: the quotient steps one further from zero's side the divisor is on. The
      // divisor's magnitude is taken in unsigned arithmetic, as the most negative divisor's has no signed twin;
      // the remainder it gives lies below it, so it fits.
      quotient += operand > 0 ? -1 : 1;
      const std::uint64_t magnitude =
          operand > 0 ? static_cast<std::uint64_t>(operand) : 0 - static_cast<std::uint64_t>(operand);
      remainder = static_cast<std::int64_t>(static_cast<std::uint64_t>(remainder) + magnitude);
    }
    dividend_ = term_;
    divisor_ = operand;
    term_ = quotient;
    remainder_ = remainder;
    if (remainder != 0 && operators_ > 1) notWhole_ = true;
  }
}

TProblemArithmetic::TOutcome TProblemArithmetic::Outcome() const {
  if (outOfRange_) return TOutcome::poOutOfRange;
  if (divisionByZero_) return TOutcome::poNoAnswer;
  if (notWhole_) return TOutcome::poNotWhole;
  std::int64_t value;
  if (termNegated_ ? __builtin_sub_overflow(sum_, term_, &value) : __builtin_add_overflow(sum_, term_, &value))
    return TOutcome::poOutOfRange;
  return TOutcome::poValue;
}

std::int64_t TProblemArithmetic::Value() const {
  std::int64_t value = 0;
  if (termNegated_ ? __builtin_sub_overflow(sum_, term_, &value) : __builtin_add_overflow(sum_, term_, &value))
    return 0;
  return value;
}

namespace {

void AppendNumber(std::int64_t value, bool fullWidth, std::string& text) {
  // Digits of the magnitude, counted without negating, which the most negative value could not be.
  char digits[20];
  int count = 0;
  std::uint64_t magnitude = value < 0 ? 0 - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
  do {
    digits[count++] = static_cast<char>('0' + magnitude % 10);
    magnitude /= 10;
  } while (magnitude != 0);
  if (value < 0) text += fullWidth ? "\uFF0D" : "-";
  while (count > 0) {
    const char digit = digits[--count];
    if (fullWidth) {
      text += "\xEF\xBC";  // ０ is U+FF10, EF BC 90
      text += static_cast<char>(0x90 + (digit - '0'));
    } else {
      text += digit;
    }
  }
}

}  // namespace

std::string AnswerText(const TProblemArithmetic& arithmetic, bool fullWidth) {
  std::string text;
  if (arithmetic.Outcome() != TProblemArithmetic::TOutcome::poValue) return text;
  AppendNumber(arithmetic.Value(), fullWidth, text);
  if (arithmetic.Remainder() != 0) {
    text += "\u2026\u2026";
    AppendNumber(arithmetic.Remainder(), fullWidth, text);
  }
  return text;
}

}  // namespace kousuan
