#pragma once

#include <array>
#include <cstdint>
#include <utility>
#include <vector>

#include "wide_count.h"

namespace kousuan {

// Pairs (u, v) with u, v ≥ 2 and u·v ≤ most, counted and indexed exactly: the factors of a product, or the
// divisor and quotient of an exact division. A pair is either on the diagonal (u = v, u·u ≤ most) or one of the
// two orders of a pair u < v, and for each u ≤ √most there are most / u − u partners above it, so a table of
// √most running totals (46,341 at the largest range) finds the pair of any index by a binary search.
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
  std::vector<std::uint64_t> before_;  // [u − 2]: strict pairs whose smaller number is below u
};

// Ordered triples (u, v, w), each at least `least` (1 or 2), with u·v·w ≤ most: chains of products, and the
// divisors and last quotient of a chain of exact divisions. Each sorted triple x ≤ y ≤ z stands for its 1, 3 or 6
// orders; the pairs (x, y) with x·y·y ≤ most are tabulated with the orders they stand for over every z, about
// 2·most^(2/3) of them, and a binary search finds the pair of an index, the rest following by arithmetic.
class TProductTriples {
 public:
  TProductTriples(std::uint64_t most, std::uint64_t least);

  const TWideCount& Ordered() const { return ordered_; }
  std::array<std::uint64_t, 3> OrderedAt(std::uint64_t index) const;

  // How many pairs (x, y) the table would hold, without building it: what decides whether a range is too large.
  static std::uint64_t TableSize(std::uint64_t most, std::uint64_t least);

 private:
  std::uint64_t most_;
  std::vector<std::pair<std::uint32_t, std::uint32_t>> pairs_;  // (x, y), x ≤ y
  std::vector<std::uint64_t> before_;                           // orders of the pairs before each
  TWideCount ordered_;
};

}  // namespace kousuan
