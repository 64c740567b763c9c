/*
 * Turns a kind into operator patterns, builds one shape for each and lays their numbers end to
 * end, so one index picks both a pattern and a problem within it. Sets of up to kListedMost
 * problems are copied into a list at the first draw. That list is filled inside a const method
 * without a lock, which is why finished sets are kept per thread.
 */
#include "problem_set.h"

#include <stdexcept>
#include <string_view>

namespace kousuan {
namespace {

// The operator patterns of a kind: each operator for two numbers; for three, the chains of 连加, 连减, 加减混合
// (both signs in each problem), 连乘, 连除 and 乘除混合.
std::vector<std::string_view> PatternsOf(TOperationKind kind, int numbers) {
  const bool chain = numbers == 3;
  switch (kind) {
    case TOperationKind::okAdd:
      return {chain ? "++" : "+"};
    case TOperationKind::okSubtract:
      return {chain ? "--" : "-"};
    case TOperationKind::okAddSubtract:
      return chain ? std::vector<std::string_view>{"+-", "-+"} : std::vector<std::string_view>{"+", "-"};
    case TOperationKind::okMultiply:
      return {chain ? "xx" : "x"};
    case TOperationKind::okDivide:
      return {chain ? "//" : "/"};
    case TOperationKind::okMultiplyDivide:
      return chain ? std::vector<std::string_view>{"x/", "/x"} : std::vector<std::string_view>{"x", "/"};
  }
  throw std::invalid_argument("PatternsOf: unknown operation kind");
}

}  // namespace

// onePerPair_ reads numbers_, which is declared before it and so already set; a Numbers other than
// 3 counts as 2.
TProblemSet::TProblemSet(TOperationKind kind, TLimitMode mode, std::int32_t range, const TProblemOptions& options)
    : numbers_(options.Numbers == 3 ? 3 : 2), onePerPair_(options.NoRepeats && numbers_ == 2) {
  if (range < 10) throw std::invalid_argument("TProblemSet: the range must be at least 10");
  const TShapeSettings settings{mode, range, options, onePerPair_};
  for (const std::string_view pattern : PatternsOf(kind, numbers_)) {
    shapes_.push_back(MakeShape(pattern, settings));
    counts_.push_back(shapes_.back()->Count());
    count_ += counts_.back();
    // A shape with no problems can still report its range as MostWritten, so an empty pattern must
    // not widen these.
    if (!counts_.back().IsZero()) {
      mostWritten_ = std::max(mostWritten_, shapes_.back()->MostWritten());
      mayLeaveRemainder_ = mayLeaveRemainder_ || shapes_.back()->MayLeaveRemainder();
    }
  }
}

// Adding and subtracting within 10 by default gives 45 sums, then 45 differences: index 50 passes
// the sums, becomes 5 and yields 4-1.
TChainProblem TProblemSet::At(TWideCount index) const {
  for (std::size_t i = 0; i < shapes_.size(); ++i) {
    if (index < counts_[i]) return shapes_[i]->At(index);
    index -= counts_[i];
  }
  throw std::out_of_range("TProblemSet::At: no problem of that index");
}

TChainProblem TProblemSet::Draw(const TWideCount& index) const {
  if (count_ > TWideCount(kListedMost)) return At(index);
  if (listed_.empty()) {
    listed_.reserve(count_.Low());
    for (std::uint64_t i = 0; i < count_.Low(); ++i) listed_.push_back(At(i));
  }
  // Not checked as At checks it: the index must be below Count().
  return listed_[index.Low()];
}

std::shared_ptr<const TProblemSet> ProblemSetFor(TOperationKind kind, TLimitMode mode, std::int32_t range,
                                                 const TProblemOptions& options) {
  struct TKept {
    TOperationKind Kind;
    TLimitMode Mode;
    std::int32_t Range;
    TProblemOptions Options;
    std::shared_ptr<const TProblemSet> Set;
  };
  // The two latest: the dialog's count and the sheet's drawing may differ in 不重复 alone.
  thread_local std::vector<TKept> kept;
  TProblemOptions key = options;
  key.Blank = TBlankPlace::bpResult;
  for (const TKept& entry : kept)
    if (entry.Kind == kind && entry.Mode == mode && entry.Range == range && entry.Options == key) return entry.Set;
  auto set = std::make_shared<const TProblemSet>(kind, mode, range, key);
  // The set built first goes, even if used last; sheets still holding it keep it alive. Building
  // comes before this, so a throwing constructor leaves both entries in place.
  if (kept.size() == 2) kept.erase(kept.begin());
  kept.push_back({kind, mode, range, key, set});
  return set;
}

}  // namespace kousuan
