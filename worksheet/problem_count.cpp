/*
 * Takes the count from the shared problem set, first raising the range to the 10 its constructor
 * demands.
 */
#include "problem_count.h"

#include <algorithm>

#include "problem_set.h"

namespace kousuan {

TProblemCount CountProblems(TOperationKind kind, TLimitMode mode, std::int32_t range, const TProblemOptions& options) {
  return TProblemCount(ProblemSetFor(kind, mode, std::max<std::int32_t>(range, 10), options)->Count());
}

}  // namespace kousuan
