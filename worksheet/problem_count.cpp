#include "problem_count.h"

namespace kousuan {

// Placeholder until the counted drawing lands: only the low 64 bits are ever set here.
std::string TProblemCount::Decimal() const { return std::to_string(low_); }

TProblemCount CountProblems(TOperationKind, TLimitMode, std::int32_t, const TProblemOptions&) {
  return TProblemCount();
}

}  // namespace kousuan
