#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "chain_problem.h"
#include "problem_options.h"
#include "problem_set.h"
#include "random_source.h"
#include "wide_count.h"
#include "worksheet_types.h"

namespace kousuan {

// A problem drawn for a cell, and where the child writes: after "=", or in place of one of its numbers.
struct TDrawnProblem {
  TChainProblem Problem;
  int Blank = -1;  // −1: the result; otherwise the number it replaces, 0 … Count − 1
};

// The problems of one sheet under the options: each drawn uniformly from every problem the settings allow, or with
// 不重复 from those not yet on the sheet (every problem once before any comes again, when the sheet asks for more
// than there are). The blank goes where the options say, always where its answer follows from the rest.
class TOptionDrawing {
 public:
  // Throws EProblemOptions when the settings allow no problem at all, or cannot be counted at this range.
  TOptionDrawing(TOperationKind kind, TLimitMode mode, std::int32_t range, const TProblemOptions& options);
  ~TOptionDrawing();
  TOptionDrawing(const TOptionDrawing&) = delete;
  TOptionDrawing& operator=(const TOptionDrawing&) = delete;

  const TProblemSet& Set() const { return *set_; }
  TDrawnProblem Next(TRandomSource& random);

 private:
  TWideCount NextIndex(TRandomSource& random);
  int BlankFor(const TChainProblem& problem, TRandomSource& random) const;

  std::shared_ptr<const TProblemSet> set_;
  TProblemOptions options_;
  // Drawing without replacement, Fisher–Yates over the numbers 0 … count − 1: the first `unused_` places hold the
  // problems not yet drawn in this round. Every place is kept when there are few, only the moved ones otherwise.
  static constexpr std::uint64_t kEveryPlaceMost = 65536;
  TWideCount unused_;
  std::vector<std::uint32_t> places_;
  // The moved places of a large set, in an open hash that grows as the sheet draws. Its tables are kept from one
  // sheet to the next on the thread: fresh memory costs a sheet more than all its drawing.
  struct TMoved {
    TWideCount Place;  // kFree: an empty slot
    TWideCount Problem;
  };
  TWideCount MovedAt(const TWideCount& place) const;
  void Move(const TWideCount& place, const TWideCount& problem);
  static std::vector<TMoved> TakeTable(std::size_t size);
  static void GiveBack(std::vector<TMoved>&& table);
  std::vector<TMoved> moved_;
  std::size_t movedCount_ = 0;
};

// The places in `problem` a blank may take: each number whose value follows from the others and the result
// (not the 5 of 0x5=0, nor the divisor of 0/5=0), in order.
int AnswerablePlaces(const TChainProblem& problem, int places[3]);

}  // namespace kousuan
