#pragma once

#include <cstdint>
#include <vector>

#include "problem_options.h"
#include "wide_count.h"

namespace kousuan {

// How a problem of sums and differences is drawn with carry and borrow exact: every number of the problem, and
// every running result, is a variable whose decimal digits are chosen one column at a time, from the left, as a
// child writes the column sums. Differences are sums read backwards (a − b = d is d + b = a), and a borrow in
// a − b is exactly a carry in d + b, so one automaton serves both.
//
// In each column the automaton remembers only what the columns still to come depend on: for each sum the carry
// the next column to the right must produce, and (when every step must carry) whether the sum has carried yet; for
// each bounded number whether its digits so far equal its bound's; for each number that must not be 0 whether its
// digits so far are all 0. Counting the ways to finish from each such state, column by column from the right, gives
// the exact number of problems; walking from the left with an index then picks the problem of that index, so a
// uniform index is a uniform problem, with no rejection and no loop.

// A number of the problem or a running result.
struct TColumnNumber {
  bool Bounded = false;
  std::uint64_t Most = 0;  // its largest value, when Bounded
  bool Positive = false;   // at least 1
};

// Addend1 + Addend2 = Sum, three numbers of the shape. Each column chooses the digit of the shape's shared number
// first, which every sum takes part in, then for each sum the digit of `Chosen` and the carry coming in from the
// right; the sum's third digit follows.
struct TColumnSum {
  int Addend1 = 0;
  int Addend2 = 0;
  int Sum = 0;
  int Chosen = 0;
};

struct TColumnShape {
  std::vector<TColumnNumber> Numbers;
  int Shared = 0;
  std::vector<TColumnSum> Sums;  // one or two, each with Shared among its three
  TCarryRule Carry = TCarryRule::crAny;
  bool AddendsInOrder = false;  // the first sum's Addend1 ≤ Addend2: one of 3+4 and 4+3
};

class TColumnSums {
 public:
  explicit TColumnSums(const TColumnShape& shape);

  const TWideCount& Count() const { return count_; }
  // The values of the shape's numbers in the problem of this index, index < Count().
  std::vector<std::uint64_t> At(TWideCount index) const;

 private:
  using TState = std::uint32_t;
  static constexpr TState kDead = ~TState{0};

  // One way through a sum's step: the digit chosen, the carry in, the digit that follows.
  struct TChoice {
    std::uint8_t Chosen = 0, CarryIn = 0, Derived = 0;
  };
  // The choices of a step that leave the same state, grouped: the count ahead is the same for all of them.
  struct TGroup {
    TState Bits;  // the step's own bits afterwards
    std::uint32_t FirstChoice, Choices;
  };
  struct TGroupSpan {
    const TGroup* Begin;
    const TGroup* End;
    const TGroup* begin() const { return Begin; }
    const TGroup* end() const { return End; }
  };

  TState AfterDigit(TState state, int number, int digit, int column) const;
  TState AfterSum(TState state, int sum, int sharedDigit, TChoice& choice, int column) const;
  TGroupSpan Groups(int column, int sum, TState state, int sharedDigit) const;
  int DerivedNumber(int sum) const;
  // The count of a layer's state: layer 0 of a column is the state entering it, layer j + 1 the state (with the
  // shared digit) before its sum j; the column below 0 is the end.
  const TWideCount& Ways(int column, int layer, TState state, int sharedDigit) const;
  const TWideCount& Ahead(int column, int sum, TState state, int sharedDigit) const;

  TColumnShape shape_;
  int sums_ = 1;
  int columns_ = 1;
  std::vector<std::vector<int>> boundDigits_;  // [number][column]
  // State bits: per sum a carry owed and (every step carrying) whether it has carried; per bounded number "still at
  // the bound"; per positive number "still all zeros"; one for "the ordered addends still equal".
  std::vector<int> oweBit_, carriedBit_, tightBit_, zeroBit_;
  int equalBit_ = -1;
  TState states_ = 1;
  TState start_ = 0;
  // Per sum: the bits its step reads and changes, the state's own bits as a small index, and the step's groups for
  // every value of them and every shared digit, per column.
  std::vector<TState> ownBits_;
  std::vector<std::vector<std::uint32_t>> localOf_;  // [sum][state]
  std::vector<std::uint32_t> locals_;                // [sum]: how many values the own bits take
  std::vector<std::size_t> groupTable_;              // [sum]: where its column-0 spans start
  std::size_t groupTableStride_ = 0;                 // spans per column
  // Worked out when a reachable state first needs them: [begin, end) in groups_, begin kNotYet before.
  static constexpr std::uint32_t kNotYet = ~std::uint32_t{0};
  std::vector<std::pair<std::uint32_t, std::uint32_t>> groupSpan_;
  std::vector<std::vector<TState>> localValue_;  // [sum][small index]: the bits themselves
  std::size_t GroupSpanAt(int column, int sum, TState state, int sharedDigit) const;
  void WorkOutGroups(int column, int sum, TState state, int sharedDigit);
  std::vector<TGroup> groups_;
  std::vector<TChoice> choices_;
  // Counts of the reachable states only, found by their layer, state and shared digit in a small open hash: the
  // states the columns could be in are thousands, the ones they reach a few hundred.
  std::uint64_t KeyOf(int column, int layer, TState state, int sharedDigit) const;
  std::uint32_t* FindSlot(std::uint64_t key);
  const std::uint32_t& SlotOf(std::uint64_t key) const;
  std::vector<std::uint64_t> keys_;  // 0 where empty
  std::vector<std::uint32_t> slots_;
  std::vector<TWideCount> ways_;
  std::vector<TWideCount> endWays_;  // [state]: 1 where the problem may end
  TWideCount count_;
};

}  // namespace kousuan
