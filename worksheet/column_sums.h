#pragma once

#include <array>
#include <cstdint>
#include <utility>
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
  static constexpr int kMostNumbers = 5;
  using TValues = std::array<std::uint64_t, kMostNumbers>;
  TValues At(const TWideCount& index) const;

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

  TState AfterDigit(TState state, int number, int digit, int column) const;
  TState AfterSum(TState state, int sum, int sharedDigit, TChoice& choice, int column) const;
  int DerivedNumber(int sum) const;
  // The step's groups from `state` with the shared digit, worked out when a reachable state first needs them.
  std::pair<std::uint32_t, std::uint32_t> Groups(int column, int sum, TState state, int sharedDigit);
  // The problem of an index: from the start, each node's edge that holds it, the index less what comes before.
  TValues Walk64(std::uint64_t index) const;
  TValues WalkWide(TWideCount index) const;
  // A node whose columns left are bound by nothing but the carry they owe: its problems in closed form.
  // `code`: the kOwes and k…Positive below, what the node's state still asks of the free columns.
  static constexpr int kOwes = 1, kFirstPositive = 2, kSecondPositive = 4, kSumPositive = 8;
  TWideCount FreeCount(int column, int code) const;
  void FreeAt(std::uint64_t index, int column, int code, TValues& values) const;

  TColumnShape shape_;
  int sums_ = 1;
  int columns_ = 1;
  std::vector<std::vector<int>> boundDigits_;  // [number][column]
  std::vector<std::uint64_t> place_;           // [column]: 10^column
  // State bits: per sum a carry owed and (every step carrying) whether it has carried; per bounded number "still at
  // the bound"; per positive number "still all zeros"; one for "the ordered addends still equal".
  std::vector<int> oweBit_, carriedBit_, tightBit_, zeroBit_;
  int equalBit_ = -1;
  TState states_ = 1;
  TState start_ = 0;
  // A step reads and changes only its own sum's bits and those of the two numbers it writes: its groups are kept per
  // column and value of those bits (as a small index) and shared digit.
  std::vector<TState> ownBits_;
  std::vector<std::vector<std::uint32_t>> localOf_;  // [sum][state]
  std::vector<std::vector<TState>> localValue_;      // [sum][small index]
  std::vector<std::size_t> groupTable_;              // [sum]: where its column-0 spans start
  std::size_t groupTableStride_ = 0;                 // spans per column
  static constexpr std::uint32_t kNotYet = ~std::uint32_t{0};
  std::vector<std::pair<std::uint32_t, std::uint32_t>> groupSpan_;  // [begin, end) in groups_
  std::vector<TGroup> groups_;
  std::vector<TChoice> choices_;

  // The reachable states as a graph, from the start at the left to the end past the units: a node per column and
  // layer (entering the column; before each of its sums, with the shared digit) and state, an edge per shared digit
  // or group of choices, in the order the index walks them.
  struct TNode {
    std::uint32_t FirstEdge = 0, Edges = 0;
    std::uint8_t Column = 0, Layer = 0, Shared = 0;
  };
  struct TEdge {
    std::uint32_t Target;     // a node, or kEnd with the end state
    std::uint32_t What : 24;  // the shared digit, or the group
    std::uint32_t Times : 8;  // the choices it stands for, at most 20
  };
  static constexpr std::uint32_t kEnd = std::uint32_t{1} << 31;
  std::vector<TNode> nodes_;
  std::vector<TEdge> edges_;
  std::vector<int> derived_;             // [sum]: the number its step derives
  std::vector<TWideCount> ways_;         // [node]: the ways to finish from it
  std::vector<std::uint64_t> ways64_;    // the same, when the count fits in 64 bits
  std::vector<std::uint64_t> before64_;  // [edge]: the problems of its node's edges before it, in 64 bits
  std::vector<TWideCount> endWays_;      // [state]: 1 where the problem may end
  // [node]: 0, or 1 + what its state asks of the columns left where they are free (a step of one sum whose numbers
  // are past their bounds, and has carried when it must): the walk ends there in closed form, which at the largest
  // ranges saves most of its columns.
  std::vector<std::uint8_t> free_;
  static constexpr int kFreeColumnsMost = 18;  // t = 10^(column + 1) stays within 64 bits
  TWideCount count_;
};

}  // namespace kousuan
