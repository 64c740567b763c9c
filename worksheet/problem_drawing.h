#pragma once

#include <cstdint>

#include "random_source.h"
#include "worksheet_types.h"

namespace kousuan {

// The operator of the next problem; draws once for the mixed kinds, never for the others.
char ChooseOperator(TOperationKind kind, TRandomSource& random);
char ChooseOperator(TOperationKind kind);

// The operands of the next problem under `op`. In lmResult every problem the range allows is equally likely;
// in lmOperands both operands are uniform over 0 … range − 1. Requires range ≥ 10.
TProblem DrawProblem(char op, TLimitMode mode, std::int32_t range, TRandomSource& random);
TProblem DrawProblem(char op, TLimitMode mode, std::int32_t range);

}  // namespace kousuan
