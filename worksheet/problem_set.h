#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "chain_problem.h"
#include "problem_options.h"
#include "problem_shapes.h"
#include "wide_count.h"
#include "worksheet_types.h"

namespace kousuan {

// Every problem a sheet may draw under the window's kind, limit mode and range and the options, numbered
// 0 … Count() − 1: the patterns of the kind (both operators of a mixed kind, each chain's two orders) one after
// another, so that a uniform number is a uniform problem over all of them. With 不重复 a pair of "+" or "x" is
// numbered once, as 3+4 and 4+3 are one problem; everything else is numbered in every order it can be written.
class TProblemSet {
 public:
  // `range` at least 10. Throws EProblemOptions when a pattern cannot be counted at that range.
  TProblemSet(TOperationKind kind, TLimitMode mode, std::int32_t range, const TProblemOptions& options);

  const TWideCount& Count() const { return count_; }
  TChainProblem At(TWideCount index) const;
  // The same, from a list of every problem made at the first draw when there are few enough: a sheet of small
  // numbers then costs no more to draw than the window's own.
  TChainProblem Draw(const TWideCount& index) const;

  int Numbers() const { return numbers_; }
  // Pairs of "+" and "x" numbered once, smaller number first: the draw puts them in either order.
  bool OnePerPair() const { return onePerPair_; }
  std::uint64_t MostWritten() const { return mostWritten_; }
  bool MayLeaveRemainder() const { return mayLeaveRemainder_; }

 private:
  static constexpr std::uint64_t kListedMost = 8192;
  mutable std::vector<TChainProblem> listed_;
  std::vector<std::unique_ptr<TProblemShape>> shapes_;
  std::vector<TWideCount> counts_;
  TWideCount count_;
  int numbers_ = 2;
  bool onePerPair_ = false;
  std::uint64_t mostWritten_ = 0;
  bool mayLeaveRemainder_ = false;
};

// The set for these settings, built once and kept while the settings stay the same (the blank's place does not
// matter to it), so that the dialog's count and the sheets drawn after it share one.
std::shared_ptr<const TProblemSet> ProblemSetFor(TOperationKind kind, TLimitMode mode, std::int32_t range,
                                                 const TProblemOptions& options);

}  // namespace kousuan
