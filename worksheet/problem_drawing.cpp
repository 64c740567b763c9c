#include "problem_drawing.h"

#include <stdexcept>

namespace kousuan {
namespace {

std::int64_t Draw(TRandomSource& random, std::int64_t n) {
  return static_cast<std::int64_t>(random.Below(static_cast<std::uint64_t>(n)));
}

// Try, test, try again: every try is uniform over a grid that contains every acceptable problem, so the
// accepted one is uniform over them. Sums and products are taken in 64 bits so nothing wraps.
TProblem DrawWithinResult(char op, std::int64_t range, TRandomSource& random) {
  for (;;) {
    std::int64_t left = 0;
    std::int64_t right = 0;
    bool accepted = false;
    switch (op) {
      case '+':
        left = Draw(random, range) + 1;
        right = Draw(random, range) + 1;
        accepted = left + right <= range;
        break;
      case '-':
        left = Draw(random, range) + 1;
        right = Draw(random, range) + 1;
        accepted = left - right > 0;
        break;
      case 'x': {
        const std::int64_t half = range / 2;
        left = Draw(random, half) + 2;
        right = Draw(random, half) + 2;
        accepted = left * right <= range;
        break;
      }
      case '/': {
        right = Draw(random, range) + 2;
        const std::int64_t quotient = Draw(random, range) + 1;
        left = right * quotient;
        accepted = left <= range && left != right;
        break;
      }
      default:
        throw std::invalid_argument("DrawProblem: unknown operator");
    }
    if (accepted) return {op, static_cast<std::int32_t>(left), static_cast<std::int32_t>(right)};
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
