#include "problem_drawing.h"

#include <stdexcept>

#include "product_pairs.h"

namespace kousuan {
namespace {

std::int64_t Draw(TRandomSource& random, std::int64_t n) {
  return static_cast<std::int64_t>(random.Below(static_cast<std::uint64_t>(n)));
}

// Sums and differences: a uniform draw over the square of candidates 1 … range is allowed about half the time
// at every range, so redrawing until one is allowed is cheap and leaves the allowed ones equally likely.
TProblem DrawSumOrDifference(char op, std::int64_t range, TRandomSource& random) {
  for (;;) {
    const std::int64_t left = Draw(random, range) + 1;
    const std::int64_t right = Draw(random, range) + 1;
    const bool allowed = op == '+' ? left + right <= range : left > right;
    if (allowed) return {op, static_cast<std::int32_t>(left), static_cast<std::int32_t>(right)};
  }
}

// Within the range: every problem the range allows equally likely. Sums and products are taken in 64 bits so
// nothing wraps at the largest range.
TProblem DrawWithinResult(char op, std::int64_t range, TRandomSource& random) {
  switch (op) {
    case '+':
    case '-':
      return DrawSumOrDifference(op, range, random);
    case 'x': {
      const auto [left, right] = DrawProductPair(range, random);
      return {op, static_cast<std::int32_t>(left), static_cast<std::int32_t>(right)};
    }
    case '/': {
      // Divisor and quotient both at least 2, so every division is exact and none is trivial.
      const auto [divisor, quotient] = DrawProductPair(range, random);
      return {op, static_cast<std::int32_t>(divisor * quotient), static_cast<std::int32_t>(divisor)};
    }
    default:
      throw std::invalid_argument("DrawProblem: unknown operator");
  }
}

}  // namespace

char ChooseOperator(TOperationKind kind, TRandomSource& random) {
  switch (kind) {
    case TOperationKind::okAdd:
      return '+';
    case TOperationKind::okSubtract:
      return '-';
    case TOperationKind::okMultiply:
      return 'x';
    case TOperationKind::okDivide:
      return '/';
    case TOperationKind::okAddSubtract:
      return random.Below(2) == 0 ? '-' : '+';
    case TOperationKind::okMultiplyDivide:
      return random.Below(2) == 0 ? '/' : 'x';
  }
  throw std::invalid_argument("ChooseOperator: unknown operation kind");
}

char ChooseOperator(TOperationKind kind) { return ChooseOperator(kind, ProcessRandom()); }

TProblem DrawProblem(char op, TLimitMode mode, std::int32_t range, TRandomSource& random) {
  if (range < 10) throw std::invalid_argument("DrawProblem: the range must be at least 10");
  if (mode == TLimitMode::lmOperands) {
    const auto left = static_cast<std::int32_t>(Draw(random, range));
    const auto right = static_cast<std::int32_t>(Draw(random, range));
    return {op, left, right};
  }
  return DrawWithinResult(op, range, random);
}

TProblem DrawProblem(char op, TLimitMode mode, std::int32_t range) {
  return DrawProblem(op, mode, range, ProcessRandom());
}

}  // namespace kousuan
