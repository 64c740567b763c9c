#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "chain_problem.h"
#include "problem_options.h"
#include "wide_count.h"
#include "worksheet_types.h"

namespace kousuan {

// Every problem of one operator pattern ("+", "x/", "-+" …) that the settings allow, counted exactly and numbered
// 0 … Count() − 1, so that a uniform number is a uniform problem. Each pattern has the counting that suits it:
// sums and differences a digit automaton over the columns (column_sums.h); products and divisions runs of divisors
// sharing a quotient (divisor_blocks.h) or tables of factor pairs and triples (product_counts.h); boxes of free
// numbers plain arithmetic; the small 表内 sets a list of every problem.
class TProblemShape {
 public:
  virtual ~TProblemShape() = default;

  virtual TWideCount Count() const = 0;
  virtual TChainProblem At(const TWideCount& index) const = 0;
  // No number the pattern writes is larger: what the blank must be wide enough for.
  virtual std::uint64_t MostWritten() const = 0;
  // A division of two numbers that may not come out even, written "17/5=3……2".
  virtual bool MayLeaveRemainder() const { return false; }
};

struct TShapeSettings {
  TLimitMode Mode = TLimitMode::lmResult;
  std::int64_t Range = 100;
  TProblemOptions Options;
  // 3+4 and 4+3 as one problem (不重复): a pair of "+" or "x" is numbered once, smaller number first.
  bool OnePerPair = false;
};

// The shape of `operators` ("+", "-", "x", "/", or two of them for a chain). Throws EProblemOptions when the range
// is beyond what the pattern can be counted at.
std::unique_ptr<TProblemShape> MakeShape(std::string_view operators, const TShapeSettings& settings);

}  // namespace kousuan
