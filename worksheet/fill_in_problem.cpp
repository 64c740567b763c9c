#include "fill_in_problem.h"

#include "problem_arithmetic.h"

namespace kousuan {
namespace {

using TWide = __int128;

bool Divides(TWide divisor, TWide value) { return divisor != 0 && value % divisor == 0; }

// The value of `numbers[from … to)` joined by the multiplicative `operators` between them, left to right, each
// division even; none otherwise.
std::optional<TWide> TermValue(const TFillInProblem& problem, std::size_t from, std::size_t to) {
  TWide value = problem.Numbers[from];
  for (std::size_t i = from + 1; i < to; ++i) {
    const TWide number = problem.Numbers[i];
    if (problem.Operators[i - 1] == 'x') {
      value *= number;
    } else {
      if (!Divides(number, value)) return std::nullopt;
      value /= number;
    }
    // Beyond 64 bits no answer is written anyway; staying well inside 128 keeps the next product exact.
    if (value > INT64_MAX || value < INT64_MIN) return std::nullopt;
  }
  return value;
}

// The blank's value when the term `numbers[from … to)` that holds it must come to `target`: each step undone from
// the right. A step that could have come from more than one value (x0, or a quotient of 0) leaves none.
std::optional<TWide> SolveTerm(const TFillInProblem& problem, std::size_t from, std::size_t to, TWide target) {
  const std::size_t blank = problem.Blank;
  for (std::size_t i = to - 1; i > blank; --i) {
    const TWide number = problem.Numbers[i];
    if (problem.Operators[i - 1] == 'x') {
      if (!Divides(number, target)) return std::nullopt;
      target /= number;
    } else {
      if (number == 0) return std::nullopt;
      target *= number;
    }
    if (target > INT64_MAX || target < INT64_MIN) return std::nullopt;
  }
  if (blank == from) return target;
  const auto before = TermValue(problem, from, blank);
  if (!before) return std::nullopt;
  if (problem.Operators[blank - 1] == 'x') {
    if (!Divides(*before, target)) return std::nullopt;
    return target / *before;
  }
  // before / blank = target, evenly: a target of 0 fits every divisor larger than before, or none.
  if (!Divides(target, *before)) return std::nullopt;
  return *before / target;
}

std::optional<TWide> Solve(const TFillInProblem& problem) {
  const std::size_t count = problem.Numbers.size();
  if (problem.Remainder) {
    if (count != 2 || problem.Operators[0] != '/') return std::nullopt;
    const TWide quotient = problem.Result, remainder = *problem.Remainder;
    if (problem.Blank == 0) return quotient * problem.Numbers[1] + remainder;
    // a / blank = quotient …… remainder: blank × quotient = a − remainder.
    if (!Divides(quotient, problem.Numbers[0] - remainder)) return std::nullopt;
    return (problem.Numbers[0] - remainder) / quotient;
  }
  // The terms between "+" and "-": the blank's term must come to the result less the others.
  TWide others = 0;
  std::size_t blankFrom = 0, blankTo = 0;
  bool blankNegated = false;
  for (std::size_t from = 0; from < count;) {
    std::size_t to = from + 1;
    while (to < count && (problem.Operators[to - 1] == 'x' || problem.Operators[to - 1] == '/')) ++to;
    const bool negated = from > 0 && problem.Operators[from - 1] == '-';
    if (problem.Blank >= from && problem.Blank < to) {
      blankFrom = from;
      blankTo = to;
      blankNegated = negated;
    } else {
      const auto value = TermValue(problem, from, to);
      if (!value) return std::nullopt;
      others += negated ? -*value : *value;
    }
    from = to;
  }
  const TWide target = blankNegated ? others - problem.Result : problem.Result - others;
  if (target > INT64_MAX || target < INT64_MIN) return std::nullopt;
  return SolveTerm(problem, blankFrom, blankTo, target);
}

}  // namespace

std::optional<std::int64_t> MissingNumber(const TFillInProblem& problem) {
  if (problem.Numbers.size() < 2 || problem.Operators.size() + 1 != problem.Numbers.size() ||
      problem.Blank >= problem.Numbers.size())
    return std::nullopt;
  const auto solved = Solve(problem);
  if (!solved || *solved > INT64_MAX || *solved < INT64_MIN) return std::nullopt;
  const auto number = static_cast<std::int64_t>(*solved);
  bool writesNegative = problem.Result < 0;
  for (std::size_t i = 0; i < problem.Numbers.size(); ++i)
    writesNegative = writesNegative || (i != problem.Blank && problem.Numbers[i] < 0);
  if (number < 0 && !writesNegative) return std::nullopt;
  // Worked forward, the problem must come to exactly what is written: this is what the key vouches for.
  TProblemArithmetic arithmetic(problem.Blank == 0 ? number : problem.Numbers[0]);
  for (std::size_t i = 1; i < problem.Numbers.size(); ++i)
    arithmetic.Apply(problem.Operators[i - 1], i == problem.Blank ? number : problem.Numbers[i]);
  if (arithmetic.Outcome() != TProblemArithmetic::TOutcome::poValue || arithmetic.Value() != problem.Result ||
      arithmetic.Remainder() != problem.Remainder.value_or(0))
    return std::nullopt;
  return number;
}

}  // namespace kousuan
