/*
 * Counts and numbers the factor pairs and triples whose product stays within a limit, without
 * storing them all. The constructors walk groups sharing their smallest factors and save a running
 * total at every kStep-th group. A lookup finds the last saved total not above its index, then
 * walks on, subtracting group sizes until the remainder falls inside one. Both walks must
 * therefore use the same order and sizes, and an index must be below the matching count.
 */
#include "product_counts.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace kousuan {
namespace {

// The largest r with r·r ≤ most, most below 2^62.
std::uint64_t RootOf(std::uint64_t most) {
  // The double is only an estimate, since large values lose low bits in the conversion; the two
  // loops correct it to the exact integer root.
  auto root = static_cast<std::uint64_t>(std::sqrt(static_cast<double>(most)));
  while (root * root > most) --root;
  while ((root + 1) * (root + 1) <= most) ++root;
  return root;
}

// The last entry whose running total is at most `index`: the entry that holds it. A binary search without branches,
// as a random index sends each step either way.
std::size_t EntryHolding(const std::vector<std::uint64_t>& before, std::uint64_t index) {
  // Needs a non-empty, non-decreasing table whose first entry is at most `index`; the answer stays
  // within [entry, entry + size).
  std::size_t entry = 0;
  for (std::size_t size = before.size(); size > 1;) {
    const std::size_t half = size / 2;
    entry = before[entry + half] <= index ? entry + half : entry;
    size -= half;
  }
  return entry;
}

}  // namespace

TProductPairs::TProductPairs(std::uint64_t most) : most_(most) {
  root_ = most < 4 ? 1 : RootOf(most);
  diagonal_ = root_ >= 2 ? root_ - 1 : 0;
  for (std::uint64_t u = 2; u <= root_; ++u) {
    if ((u - 2) % kStep == 0) before_.push_back(strict_);
    // For this u, v runs from u + 1 to most / u. With most = 12, u = 2 gives 4 pairs and u = 3
    // gives 1, so strict_ is 5.
    strict_ += most / u - u;
  }
}

std::pair<std::uint64_t, std::uint64_t> TProductPairs::StrictAt(std::uint64_t index) const {
  const std::size_t entry = EntryHolding(before_, index);
  std::uint64_t u = 2 + kStep * entry, rest = index - before_[entry];
  for (; rest >= most_ / u - u; ++u) rest -= most_ / u - u;
  return {u, u + 1 + rest};
}

std::pair<std::uint64_t, std::uint64_t> TProductPairs::OrderedAt(std::uint64_t index) const {
  // Squares come first because they have one order; after them each strict pair takes two
  // consecutive numbers, so parity picks the order. With most = 12, index 11 gives strict pair 4,
  // (3, 4), returned as (4, 3).
  if (index < diagonal_) return {2 + index, 2 + index};
  const auto [u, v] = StrictAt((index - diagonal_) / 2);
  return (index - diagonal_) % 2 == 0 ? std::pair{u, v} : std::pair{v, u};
}

std::pair<std::uint64_t, std::uint64_t> TProductPairs::UnorderedAt(std::uint64_t index) const {
  if (index < diagonal_) return {2 + index, 2 + index};
  return StrictAt(index - diagonal_);
}

std::uint64_t TProductTriples::Pairs(std::uint64_t most, std::uint64_t least) {
  std::uint64_t size = 0;
  for (std::uint64_t x = least; x * x * x <= most; ++x) {
    const std::uint64_t root = RootOf(most / x);
    if (root >= x) size += root - x + 1;
  }
  return size;
}

TProductTriples::TProductTriples(std::uint64_t most, std::uint64_t least) : most_(most) {
  if (least < 1) throw std::invalid_argument("TProductTriples: numbers start at 1 or more");
  TPair pair{least, least};
  if (least * least * least > most) return;
  std::uint64_t total = 0;
  for (std::uint64_t i = 0;; ++i) {
    if (i % kStep == 0) marks_.push_back({pair, total});
    total += Orders(pair);
    if (!Next(pair)) break;
  }
  ordered_ = total;
}

bool TProductTriples::Next(TPair& pair) const {
  // While x·y·y ≤ most_ holds, z = y fits, so the subtraction in Orders cannot wrap.
  if (pair.X * (pair.Y + 1) * (pair.Y + 1) <= most_) {
    ++pair.Y;
    return true;
  }
  ++pair.X;
  pair.Y = pair.X;
  return pair.X * pair.X * pair.X <= most_;
}

std::uint64_t TProductTriples::Orders(const TPair& pair) const {
  // z = y, then each z above y.
  const std::uint64_t atY = pair.X == pair.Y ? 1 : 3, aboveY = pair.X == pair.Y ? 3 : 6;
  return atY + aboveY * (most_ / (pair.X * pair.Y) - pair.Y);
}

std::array<std::uint64_t, 3> TProductTriples::OrderedAt(std::uint64_t index) const {
  const auto mark = std::upper_bound(marks_.begin(), marks_.end(), index,
                                     [](std::uint64_t value, const TMark& m) { return value < m.Before; }) -
                    1;
  TPair pair = mark->Pair;
  std::uint64_t rest = index - mark->Before;
  // Next's result can be ignored: an index below ordered_ stops the loop before the pairs run out.
  for (; rest >= Orders(pair); Next(pair)) rest -= Orders(pair);
  const std::uint64_t x = pair.X, y = pair.Y;
  const std::uint64_t atY = x == y ? 1 : 3, aboveY = x == y ? 3 : 6;
  std::uint64_t z = y, order = rest;
  if (rest >= atY) {
    rest -= atY;
    z = y + 1 + rest / aboveY;
    order = rest % aboveY;
  }
  // The distinct orders of (x, y, z), in a fixed sequence.
  const std::uint64_t sorted[3] = {x, y, z};
  static constexpr int kOrders[6][3] = {{0, 1, 2}, {0, 2, 1}, {1, 0, 2}, {1, 2, 0}, {2, 0, 1}, {2, 1, 0}};
  std::array<std::array<std::uint64_t, 3>, 6> distinct{};
  int count = 0;
  for (const auto& orderOf : kOrders) {
    const std::array<std::uint64_t, 3> triple{sorted[orderOf[0]], sorted[orderOf[1]], sorted[orderOf[2]]};
    // Equal factors make some permutations coincide; skipping repeats leaves 1, 3 or 6, matching
    // Orders. With most_ = 12 and least 2, index 3 gives z = 3, order = 2, hence (3, 2, 2).
    if (std::find(distinct.begin(), distinct.begin() + count, triple) == distinct.begin() + count)
      distinct[count++] = triple;
  }
  return distinct[order];
}

}  // namespace kousuan
