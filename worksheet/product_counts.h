#pragma once

#include <array>
#include <cstdint>
#include <utility>
#include <vector>

#include "wide_count.h"

namespace kousuan {

// Pairs (u, v) with u, v ≥ 2 and u·v ≤ most, counted and indexed exactly: the factors of a product, or the
// divisor and quotient of an exact division. A pair is either on the diagonal (u = v, u·u ≤ most) or one of the
// two orders of a pair u < v, and for each u ≤ √most there are most / u − u partners above it, so running totals
// kept at every 16th u (2,897 of them at the largest range) find the pair of any index by a binary search and a
// walk over at most 16 values of u.
class TProductPairs {
 public:
  explicit TProductPairs(std::uint64_t most);

  TWideCount Ordered() const { return TWideCount(diagonal_) + TWideCount(strict_) * 2; }
  TWideCount Unordered() const { return TWideCount(diagonal_) + strict_; }  // u ≤ v
  std::pair<std::uint64_t, std::uint64_t> OrderedAt(std::uint64_t index) const;
  std::pair<std::uint64_t, std::uint64_t> UnorderedAt(std::uint64_t index) const;

 private:
  std::pair<std::uint64_t, std::uint64_t> StrictAt(std::uint64_t index) const;  // u < v

  std::uint64_t most_;
  std::uint64_t diagonal_ = 0;
  std::uint64_t strict_ = 0;
  // A running total at every 4th smaller number: a draw walks at most 3 numbers past its total, each a division,
  // and the totals of the largest range take 93 kB.
  static constexpr std::uint64_t kStep = 4;
  std::uint64_t root_ = 1;
  std::vector<std::uint64_t> before_;  // [i]: strict pairs whose smaller number is below 2 + kStep·i
};

// Ordered triples (u, v, w), each at least `least` (1 or 2), with u·v·w ≤ most: chains of products, and the
// divisors and last quotient of a chain of exact divisions. Each sorted triple x ≤ y ≤ z stands for its 1, 3 or 6
// orders; the pairs (x, y) with x·y·y ≤ most, about 2·most^(2/3) of them, are taken in order with the orders they
// stand for over every z, a running total kept at every 16th, and a binary search and a short walk find the pair of
// an index, the rest following by arithmetic. The pairs grow with the range, so these are drawn only up to a range.
class TProductTriples {
 public:
  TProductTriples(std::uint64_t most, std::uint64_t least);

  const TWideCount& Ordered() const { return ordered_; }
  std::array<std::uint64_t, 3> OrderedAt(std::uint64_t index) const;

  // How many pairs (x, y) there are, without going through them: what decides whether a range is too large.
  static std::uint64_t Pairs(std::uint64_t most, std::uint64_t least);

 private:
  struct TPair {
    std::uint64_t X, Y;
  };
  bool Next(TPair& pair) const;                   // the pair after, false after the last
  std::uint64_t Orders(const TPair& pair) const;  // of every triple (x, y, z ≥ y)

  static constexpr std::uint64_t kStep = 16;
  struct TMark {
    TPair Pair;
    std::uint64_t Before;
  };

  std::uint64_t most_;
  std::vector<TMark> marks_;
  TWideCount ordered_;
};

}  // namespace kousuan
