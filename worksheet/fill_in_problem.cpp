#include "fill_in_problem.h"

#include "problem_arithmetic.h"

namespace kousuan {
namespace {

// Steps in 64 bits, none when one leaves them: no answer is written beyond them anyway, and the 32-bit builds have
// no wider integer.
using TStep = std::optional<std::int64_t>;

TStep Plus(std::int64_t a, std::int64_t b) {
  std::int64_t sum;
  return __builtin_add_overflow(a, b, &sum) ? TStep{} : sum;
}

TStep Minus(std::int64_t a, std::int64_t b) {
  std::int64_t difference;
  return __builtin_sub_overflow(a, b, &difference) ? TStep{} : difference;
}

TStep Times(std::int64_t a, std::int64_t b) {
  std::int64_t product;
  return __builtin_mul_overflow(a, b, &product) ? TStep{} : product;
}

// value / divisor when it comes out even.
TStep EvenQuotient(std::int64_t value, std::int64_t divisor) {
  if (divisor == 0) return std::nullopt;
  if (divisor == -1) return Minus(0, value);
  if (value % divisor != 0) return std::nullopt;
  return value / divisor;
}

// The value of `numbers[from … to)` joined by the multiplicative `operators` between them, left to right, each
// division even; none otherwise.
TStep TermValue(const TFillInProblem& problem, std::size_t from, std::size_t to) {
  TStep value = problem.Numbers[from];
  for (std::size_t i = from + 1; i < to && value; ++i) {
    const std::int64_t number = problem.Numbers[i];
    value = problem.Operators[i - 1] == 'x' ? Times(*value, number) : EvenQuotient(*value, number);
  }
  return value;
}

// The blank's value when the term `numbers[from … to)` that holds it must come to `target`: each step undone from
// the right. A step that could have come from more than one value (x0, or a quotient of 0) leaves none.
TStep SolveTerm(const TFillInProblem& problem, std::size_t from, std::size_t to, TStep target) {
  const std::size_t blank = problem.Blank;
  for (std::size_t i = to - 1; i > blank && target; --i) {
    const std::int64_t number = problem.Numbers[i];
    if (problem.Operators[i - 1] == 'x') {
      target = EvenQuotient(*target, number);
    } else {
      target = number == 0 ? TStep{} : Times(*target, number);
    }
  }
  if (!target || blank == from) return target;
  const TStep before = TermValue(problem, from, blank);
  if (!before) return std::nullopt;
  if (problem.Operators[blank - 1] == 'x') return EvenQuotient(*target, *before);
  // before / blank = target, evenly: a target of 0 fits every divisor larger than before, or none.
  return *target == 0 ? TStep{} : EvenQuotient(*before, *target);
}

TStep Solve(const TFillInProblem& problem) {
  const std::size_t count = problem.Numbers.size();
  if (problem.Remainder) {
    if (count != 2 || problem.Operators[0] != '/') return std::nullopt;
    if (problem.Blank == 0) {
      const TStep product = Times(problem.Result, problem.Numbers[1]);
      return product ? Plus(*product, *problem.Remainder) : TStep{};
    }
    // a / blank = quotient …… remainder: blank × quotient = a − remainder.
    const TStep divided = Minus(problem.Numbers[0], *problem.Remainder);
    return divided && problem.Result != 0 ? EvenQuotient(*divided, problem.Result) : TStep{};
  }
  // The terms between "+" and "-": the blank's term must come to the result less the others.
  TStep others = 0;
  std::size_t blankFrom = 0, blankTo = 0;
  bool blankNegated = false;
  for (std::size_t from = 0; from < count && others;) {
    std::size_t to = from + 1;
    while (to < count && (problem.Operators[to - 1] == 'x' || problem.Operators[to - 1] == '/')) ++to;
    const bool negated = from > 0 && problem.Operators[from - 1] == '-';
    if (problem.Blank >= from && problem.Blank < to) {
      blankFrom = from;
      blankTo = to;
      blankNegated = negated;
    } else {
      const TStep value = TermValue(problem, from, to);
      others = !value ? TStep{} : negated ? Minus(*others, *value) : Plus(*others, *value);
    }
    from = to;
  }
  if (!others) return std::nullopt;
  return SolveTerm(problem, blankFrom, blankTo,
                   blankNegated ? Minus(*others, problem.Result) : Minus(problem.Result, *others));
}

}  // namespace

std::optional<std::int64_t> MissingNumber(const TFillInProblem& problem) {
  if (problem.Numbers.size() < 2 || problem.Operators.size() + 1 != problem.Numbers.size() ||
      problem.Blank >= problem.Numbers.size())
    return std::nullopt;
  const TStep number = Solve(problem);
  if (!number) return std::nullopt;
  bool writesNegative = problem.Result < 0;
  for (std::size_t i = 0; i < problem.Numbers.size(); ++i)
    writesNegative = writesNegative || (i != problem.Blank && problem.Numbers[i] < 0);
  if (*number < 0 && !writesNegative) return std::nullopt;
  // Worked forward, the problem must come to exactly what is written: this is what the key vouches for.
  TProblemArithmetic arithmetic(problem.Blank == 0 ? *number : problem.Numbers[0]);
  for (std::size_t i = 1; i < problem.Numbers.size(); ++i)
    arithmetic.Apply(problem.Operators[i - 1], i == problem.Blank ? *number : problem.Numbers[i]);
  if (arithmetic.Outcome() != TProblemArithmetic::TOutcome::poValue || arithmetic.Value() != problem.Result ||
      arithmetic.Remainder() != problem.Remainder.value_or(0))
    return std::nullopt;
  return number;
}

}  // namespace kousuan
