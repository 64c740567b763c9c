#pragma once

#include <cstdint>

namespace kousuan {

// The order matches the window's option buttons, left to right and top to bottom.
enum class TOperationKind { okAdd, okSubtract, okAddSubtract, okMultiply, okDivide, okMultiplyDivide };

enum class TLimitMode {
  lmResult,    // the range bounds the sum, minuend, product or dividend
  lmOperands,  // the range bounds only the operands
};

struct TProblem {
  char Operator = '+';  // '+', '-', 'x' or '/', written into the worksheet as is
  std::int32_t Left = 0;
  std::int32_t Right = 0;

  friend bool operator==(const TProblem&, const TProblem&) = default;
};

}  // namespace kousuan
