#include "column_sums.h"

#include <stdexcept>
#include <tuple>
#include <utility>

namespace kousuan {
namespace {

int DigitsOf(std::uint64_t value) {
  int digits = 1;
  for (; value >= 10; value /= 10) ++digits;
  return digits;
}

bool Has(std::uint32_t state, int bit) { return bit >= 0 && (state >> bit & 1) != 0; }
std::uint32_t Without(std::uint32_t state, int bit) { return bit >= 0 ? state & ~(std::uint32_t{1} << bit) : state; }
std::uint32_t With(std::uint32_t state, int bit) { return bit >= 0 ? state | std::uint32_t{1} << bit : state; }

}  // namespace

TColumnSums::TColumnSums(const TColumnShape& shape) : shape_(shape), sums_(static_cast<int>(shape.Sums.size())) {
  const int numbers = static_cast<int>(shape_.Numbers.size());
  if (numbers > kMostNumbers) throw std::invalid_argument("TColumnSums: too many numbers");
  // Every number of a shape is at most the sum of the bounded ones, so that many digits hold them all.
  std::uint64_t most = 0;
  for (const TColumnNumber& number : shape_.Numbers)
    if (number.Bounded) most = number.Most > ~std::uint64_t{0} - most ? ~std::uint64_t{0} : most + number.Most;
  columns_ = DigitsOf(most);
  for (std::uint64_t c = 0, place = 1; c < static_cast<std::uint64_t>(columns_); ++c, place *= 10)
    place_.push_back(place);

  int bits = 0;
  const auto allot = [&bits](bool wanted) { return wanted ? bits++ : -1; };
  for (int j = 0; j < sums_; ++j) {
    oweBit_.push_back(allot(shape_.Carry != TCarryRule::crNever));
    carriedBit_.push_back(allot(shape_.Carry == TCarryRule::crAlways));
  }
  boundDigits_.resize(numbers);
  for (int v = 0; v < numbers; ++v) {
    const TColumnNumber& number = shape_.Numbers[v];
    tightBit_.push_back(allot(number.Bounded));
    zeroBit_.push_back(allot(number.Positive));
    std::uint64_t rest = number.Most;
    for (int c = 0; c < columns_; ++c, rest /= 10) boundDigits_[v].push_back(static_cast<int>(rest % 10));
    if (number.Bounded) start_ = With(start_, tightBit_[v]);
    if (number.Positive) start_ = With(start_, zeroBit_[v]);
  }
  equalBit_ = allot(shape_.AddendsInOrder);
  start_ = With(start_, equalBit_);
  states_ = TState{1} << bits;

  const auto bit = [](int at) { return at >= 0 ? TState{1} << at : TState{0}; };
  ownBits_.resize(sums_);
  localOf_.assign(sums_, std::vector<std::uint32_t>(states_, 0));
  localValue_.resize(sums_);
  for (int j = 0; j < sums_; ++j) {
    TState own = bit(oweBit_[j]) | bit(carriedBit_[j]) | (j == 0 ? bit(equalBit_) : 0);
    for (const int v : {shape_.Sums[j].Chosen, DerivedNumber(j)}) own |= bit(tightBit_[v]) | bit(zeroBit_[v]);
    ownBits_[j] = own;
    for (TState state = 0; state < states_; ++state) {
      if ((state & ~own) != 0) continue;
      localOf_[j][state] = static_cast<std::uint32_t>(localValue_[j].size());
      localValue_[j].push_back(state);
    }
    for (TState state = 0; state < states_; ++state) localOf_[j][state] = localOf_[j][state & own];
    groupTable_.push_back(groupTableStride_);
    groupTableStride_ += localValue_[j].size() * 10;
  }
  groupSpan_.assign(groupTableStride_ * columns_, {kNotYet, kNotYet});

  // The graph, from the start down: each node reached for the first time gets the next number, and as the layers
  // are gone through in order, the nodes are gone through in the order of their numbers.
  // An open hash of (column, layer, state, shared digit) + 1, and each node's state: working space kept from one
  // automaton to the next, as fresh memory costs more than the counting.
  thread_local std::vector<std::uint64_t> keys;
  thread_local std::vector<std::uint32_t> ids;
  thread_local std::vector<TState> stateOf;
  thread_local std::vector<TNode> nodes;
  thread_local std::vector<TEdge> edges;
  keys.assign(std::max<std::size_t>(keys.size(), 1024), 0);
  ids.resize(keys.size());
  stateOf.clear();
  nodes.clear();
  edges.clear();
  const auto place = [&](std::uint64_t key) {
    std::size_t at = key * 0x9E3779B97F4A7C15u >> 32 & (keys.size() - 1);
    while (keys[at] != 0 && keys[at] != key) at = (at + 1) & (keys.size() - 1);
    return at;
  };
  const auto node = [&](int column, int layer, TState state, int shared) {
    const std::uint64_t key =
        ((static_cast<std::uint64_t>(column) * (sums_ + 1) + layer) * states_ + state) * 10 + shared + 1;
    std::size_t at = place(key);
    if (keys[at] == key) return ids[at];
    if (2 * (nodes.size() + 1) > keys.size()) {
      std::vector<std::uint64_t> oldKeys(keys.size() * 2, 0);
      std::vector<std::uint32_t> oldIds(oldKeys.size(), 0);
      oldKeys.swap(keys);
      oldIds.swap(ids);
      for (std::size_t i = 0; i < oldKeys.size(); ++i) {
        if (oldKeys[i] == 0) continue;
        const std::size_t again = place(oldKeys[i]);
        keys[again] = oldKeys[i];
        ids[again] = oldIds[i];
      }
      at = place(key);
    }
    keys[at] = key;
    ids[at] = static_cast<std::uint32_t>(nodes.size());
    nodes.push_back(
        {0, 0, static_cast<std::uint8_t>(column), static_cast<std::uint8_t>(layer), static_cast<std::uint8_t>(shared)});
    stateOf.push_back(state);
    return ids[at];
  };
  node(columns_ - 1, 0, start_, 0);
  for (std::uint32_t id = 0; id < nodes.size(); ++id) {
    const TNode here = nodes[id];
    const TState state = stateOf[id];
    nodes[id].FirstEdge = static_cast<std::uint32_t>(edges.size());
    if (here.Layer == 0) {
      for (int shared = 0; shared < 10; ++shared) {
        const TState next = AfterDigit(state, shape_.Shared, shared, here.Column);
        if (next != kDead)
          edges.push_back({node(here.Column, 1, next, shared), static_cast<std::uint32_t>(shared), 1u});
      }
    } else {
      const int j = here.Layer - 1;
      const auto [first, last] = Groups(here.Column, j, state, here.Shared);
      for (std::uint32_t g = first; g < last; ++g) {
        const TState next = (state & ~ownBits_[j]) | groups_[g].Bits;
        const std::uint32_t target = j + 1 < sums_     ? node(here.Column, j + 2, next, here.Shared)
                                     : here.Column > 0 ? node(here.Column - 1, 0, next, 0)
                                                       : kEnd | next;
        edges.push_back({target, g, groups_[g].Choices});
      }
    }
    nodes[id].Edges = static_cast<std::uint32_t>(edges.size()) - nodes[id].FirstEdge;
  }

  nodes_.assign(nodes.begin(), nodes.end());
  edges_.assign(edges.begin(), edges.end());

  // The end: every carry paid, every sum carried when it must, no positive number left at 0.
  endWays_.assign(states_, 0);
  for (TState state = 0; state < states_; ++state) {
    bool done = true;
    for (int j = 0; j < sums_; ++j) done = done && !Has(state, oweBit_[j]);
    if (shape_.Carry == TCarryRule::crAlways)
      for (int j = 0; j < sums_; ++j) done = done && Has(state, carriedBit_[j]);
    for (int v = 0; v < numbers; ++v) done = done && !Has(state, zeroBit_[v]);
    if (done) endWays_[state] = 1;
  }
  // Counted from the end back: every edge leads to a node of a higher number or to the end.
  ways_.assign(nodes_.size(), 0);
  for (std::size_t id = nodes_.size(); id-- > 0;) {
    TWideCount total;
    for (std::uint32_t e = nodes_[id].FirstEdge; e < nodes_[id].FirstEdge + nodes_[id].Edges; ++e) {
      const TEdge& edge = edges_[e];
      const TWideCount& ahead = (edge.Target & kEnd) != 0 ? endWays_[edge.Target & ~kEnd] : ways_[edge.Target];
      if (!ahead.IsZero()) total += edge.Times == 1 ? ahead : ahead * edge.Times;
    }
    ways_[id] = total;
  }
  count_ = ways_[0];
  // What only the building needed.
  groupSpan_ = {};
  localOf_ = {};
  localValue_ = {};
  for (int j = 0; j < sums_; ++j) derived_.push_back(DerivedNumber(j));
  if (count_.FitsIn64()) {
    ways64_.reserve(ways_.size());
    for (const TWideCount& ways : ways_) ways64_.push_back(ways.Low());
    ways_ = {};
    // Where each edge's problems start among its node's: the walk finds its edge without a branch per edge.
    before64_.resize(edges_.size());
    for (const TNode& node : nodes_) {
      std::uint64_t total = 0;
      for (std::uint32_t e = node.FirstEdge; e < node.FirstEdge + node.Edges; ++e) {
        before64_[e] = total;
        const TEdge& edge = edges_[e];
        total += ((edge.Target & kEnd) != 0 ? endWays_[edge.Target & ~kEnd].Low() : ways64_[edge.Target]) * edge.Times;
      }
    }
    // Where nothing but the carry owed binds the columns left, the walk stops; the closed form must count what the
    // automaton counted, or the node is walked as any other.
    free_.assign(nodes_.size(), 0);
    if (sums_ == 1) {
      const TColumnSum& sum = shape_.Sums[0];
      for (std::uint32_t id = 0; id < nodes_.size(); ++id) {
        const TState state = stateOf[id];
        bool free = nodes_[id].Layer == 0 && nodes_[id].Column < kFreeColumnsMost && !Has(state, equalBit_) &&
                    (carriedBit_[0] < 0 || Has(state, carriedBit_[0]));
        for (int v = 0; v < numbers && free; ++v) free = !Has(state, tightBit_[v]);
        const int code = (Has(state, oweBit_[0]) ? kOwes : 0) |
                         (Has(state, zeroBit_[sum.Addend1]) ? kFirstPositive : 0) |
                         (Has(state, zeroBit_[sum.Addend2]) ? kSecondPositive : 0) |
                         (Has(state, zeroBit_[sum.Sum]) ? kSumPositive : 0);
        // An addend still at 0 is at least 1 in columns that owe a carry, as a carry needs; anywhere else a number
        // kept from 0 would tie the columns together.
        if ((code & ~kOwes) != 0 && ((code & kOwes) == 0 || (code & kSumPositive) != 0)) free = false;
        if (free && FreeCount(nodes_[id].Column, code) == TWideCount(ways64_[id]))
          free_[id] = static_cast<std::uint8_t>(1 + code);
      }
    }
  }
}

namespace {

// The 55 pairs of digits that add to at most 9: a column of a sum that never carries.
struct TDigitPairs {
  std::uint8_t First[55], Second[55];
  constexpr TDigitPairs() : First(), Second() {
    int i = 0;
    for (int a = 0; a < 10; ++a)
      for (int b = 0; a + b < 10; ++b, ++i) {
        First[i] = static_cast<std::uint8_t>(a);
        Second[i] = static_cast<std::uint8_t>(b);
      }
  }
};
constexpr TDigitPairs kNoCarryPairs;

}  // namespace

namespace {

// The points x, y ≥ 0 with x + y < m, a triangle, folded into a rectangle: row i of the rectangle is the triangle's
// row i followed by its row m − 1 − i (m even, m/2 rows of m + 1) or m − i (m odd, (m + 1)/2 rows of m). Point 0
// is (0, 0).
std::pair<std::uint64_t, std::uint64_t> TrianglePoint(std::uint64_t m, std::uint64_t index) {
  const bool even = m % 2 == 0;
  const std::uint64_t width = even ? m + 1 : m;
  const std::uint64_t row = index / width, at = index % width;
  if (at < m - row) return {row, at};
  return {even ? m - 1 - row : m - row, at - (m - row)};
}

}  // namespace

// The free columns 0 … column, as numbers p + q = r below t = 10^(column + 1). With no carry at all, a pair of digits
// adding to at most 9 in each column. Otherwise the pairs p, q below t whose sum carries out of them exactly when
// owed: without a carry out, p and q are a point of the triangle below t; with one, t − 1 − p and t − 1 − q are a
// point of the triangle below t − 1 (p and q are at least 1 then).
TWideCount TColumnSums::FreeCount(int column, int code) const {
  if (shape_.Carry == TCarryRule::crNever) {
    TWideCount count = 1;
    for (int c = 0; c <= column; ++c) count *= 55;
    return count;
  }
  const std::uint64_t t = place_[column] * 10;
  const std::uint64_t m = (code & kOwes) != 0 ? t - 1 : t;
  return TWideCount(m) * (m + 1) / 2;
}

void TColumnSums::FreeAt(std::uint64_t index, int column, int code, TValues& values) const {
  const TColumnSum& sum = shape_.Sums[0];
  std::uint64_t p = 0, q = 0, r = 0;
  if (shape_.Carry == TCarryRule::crNever) {
    for (int c = 0; c <= column; ++c) {
      const std::uint64_t pair = index % 55;
      index /= 55;
      p += kNoCarryPairs.First[pair] * place_[c];
      q += kNoCarryPairs.Second[pair] * place_[c];
    }
    r = p + q;
  } else {
    const std::uint64_t t = place_[column] * 10;
    if ((code & kOwes) != 0) {
      const auto [x, y] = TrianglePoint(t - 1, index);
      p = t - 1 - x;
      q = t - 1 - y;
      r = p + q - t;
    } else {
      std::tie(p, q) = TrianglePoint(t, index);
      r = p + q;
    }
  }
  values[sum.Addend1] += p;
  values[sum.Addend2] += q;
  values[sum.Sum] += r;
}

int TColumnSums::DerivedNumber(int j) const {
  const TColumnSum& sum = shape_.Sums[j];
  for (const int v : {sum.Addend1, sum.Addend2})
    if (v != shape_.Shared && v != sum.Chosen) return v;
  return sum.Sum;
}

std::pair<std::uint32_t, std::uint32_t> TColumnSums::Groups(int column, int j, TState state, int sharedDigit) {
  std::pair<std::uint32_t, std::uint32_t>& span =
      groupSpan_[static_cast<std::size_t>(column) * groupTableStride_ + groupTable_[j] +
                 static_cast<std::size_t>(localOf_[j][state]) * 10 + sharedDigit];
  if (span.first != kNotYet) return span;
  const std::size_t first = groups_.size();
  TChoice found[20];
  TState leads[20];
  int count = 0;
  for (int chosen = 0; chosen < 10; ++chosen) {
    for (int carryIn = 0; carryIn < 2; ++carryIn) {
      // Nothing carries into the units, and nothing at all when no step may carry.
      if (carryIn == 1 && (column == 0 || shape_.Carry == TCarryRule::crNever)) continue;
      TChoice choice{static_cast<std::uint8_t>(chosen), static_cast<std::uint8_t>(carryIn), 0};
      const TState next = AfterSum(localValue_[j][localOf_[j][state]], j, sharedDigit, choice, column);
      if (next == kDead) continue;
      found[count] = choice;
      leads[count++] = next;
    }
  }
  for (int i = 0; i < count; ++i) {
    std::size_t g = first;
    while (g < groups_.size() && groups_[g].Bits != leads[i]) ++g;
    if (g == groups_.size()) groups_.push_back({leads[i], 0, 0});
  }
  for (std::size_t g = first; g < groups_.size(); ++g) {
    groups_[g].FirstChoice = static_cast<std::uint32_t>(choices_.size());
    for (int i = 0; i < count; ++i)
      if (leads[i] == groups_[g].Bits) choices_.push_back(found[i]);
    groups_[g].Choices = static_cast<std::uint32_t>(choices_.size()) - groups_[g].FirstChoice;
  }
  span = {static_cast<std::uint32_t>(first), static_cast<std::uint32_t>(groups_.size())};
  return span;
}

TColumnSums::TState TColumnSums::AfterDigit(TState state, int number, int digit, int column) const {
  if (Has(state, tightBit_[number])) {
    const int bound = boundDigits_[number][column];
    if (digit > bound) return kDead;
    if (digit < bound) state = Without(state, tightBit_[number]);
  }
  if (digit != 0) state = Without(state, zeroBit_[number]);
  return state;
}

TColumnSums::TState TColumnSums::AfterSum(TState state, int j, int sharedDigit, TChoice& choice, int column) const {
  const TColumnSum& sum = shape_.Sums[j];
  const int owe = Has(state, oweBit_[j]) ? 1 : 0;
  const int roles[3] = {sum.Addend1, sum.Addend2, sum.Sum};
  int digit[3];
  int derived = 0;
  for (int role = 0; role < 3; ++role) {
    if (roles[role] == shape_.Shared) {
      digit[role] = sharedDigit;
    } else if (roles[role] == sum.Chosen) {
      digit[role] = choice.Chosen;
    } else {
      derived = role;
    }
  }
  const int value = derived == 2 ? digit[0] + digit[1] + choice.CarryIn - 10 * owe
                                 : digit[2] + 10 * owe - digit[1 - derived] - choice.CarryIn;
  if (value < 0 || value > 9) return kDead;
  digit[derived] = value;
  choice.Derived = static_cast<std::uint8_t>(value);

  state = AfterDigit(state, sum.Chosen, choice.Chosen, column);
  if (state == kDead) return kDead;
  state = AfterDigit(state, roles[derived], value, column);
  if (state == kDead) return kDead;
  if (j == 0 && Has(state, equalBit_)) {
    if (digit[0] > digit[1]) return kDead;
    if (digit[0] < digit[1]) state = Without(state, equalBit_);
  }
  state = choice.CarryIn != 0 ? With(state, oweBit_[j]) : Without(state, oweBit_[j]);
  if (choice.CarryIn != 0) state = With(state, carriedBit_[j]);
  return state;
}

TColumnSums::TValues TColumnSums::WalkWide(TWideCount index) const {
  TValues values{};
  std::uint32_t at = 0;
  while ((at & kEnd) == 0) {
    const TNode& here = nodes_[at];
    const std::uint64_t place = place_[here.Column];
    const TEdge* edge = edges_.data() + here.FirstEdge;
    const TEdge* const last = edge + here.Edges;
    const auto aheadOf = [this](const TEdge& e) -> const TWideCount& {
      return (e.Target & kEnd) != 0 ? endWays_[e.Target & ~kEnd] : ways_[e.Target];
    };
    for (;; ++edge) {
      if (edge == last) throw std::logic_error("TColumnSums::At: the counts do not add up");
      const TWideCount block = aheadOf(*edge) * edge->Times;
      if (index < block) break;
      index -= block;
    }
    if (here.Layer == 0) {
      values[shape_.Shared] += edge->What * place;
    } else {
      const TWideCount::TDivision division = index.DivideBy(aheadOf(*edge));
      const std::uint32_t choice =
          groups_[edge->What].FirstChoice + static_cast<std::uint32_t>(division.Quotient.Low());
      index = division.Remainder;
      const int j = here.Layer - 1;
      values[shape_.Sums[j].Chosen] += choices_[choice].Chosen * place;
      values[derived_[j]] += choices_[choice].Derived * place;
    }
    at = edge->Target;
  }
  return values;
}

TColumnSums::TValues TColumnSums::Walk64(std::uint64_t index) const {
  TValues values{};
  std::uint32_t at = 0;
  while ((at & kEnd) == 0) {
    if (free_[at] != 0) {
      FreeAt(index, nodes_[at].Column, free_[at] - 1, values);
      break;
    }
    const TNode& here = nodes_[at];
    const std::uint64_t* const before = before64_.data() + here.FirstEdge;
    std::uint32_t k = 0;
    for (std::uint32_t e = 1; e < here.Edges; ++e) k += before[e] <= index ? 1 : 0;
    const TEdge& edge = edges_[here.FirstEdge + k];
    index -= before[k];
    const std::uint64_t place = place_[here.Column];
    if (here.Layer == 0) {
      values[shape_.Shared] += edge.What * place;
    } else {
      std::uint32_t choice = groups_[edge.What].FirstChoice;
      if (edge.Times > 1) {
        const std::uint64_t ahead = (edge.Target & kEnd) != 0 ? 1 : ways64_[edge.Target];
        choice += static_cast<std::uint32_t>(index / ahead);
        index %= ahead;
      }
      const int j = here.Layer - 1;
      values[shape_.Sums[j].Chosen] += choices_[choice].Chosen * place;
      values[derived_[j]] += choices_[choice].Derived * place;
    }
    at = edge.Target;
  }
  return values;
}

TColumnSums::TValues TColumnSums::At(const TWideCount& index) const {
  if (index >= count_) throw std::out_of_range("TColumnSums::At: no problem of that index");
  if (!ways64_.empty()) return Walk64(index.Low());
  return WalkWide(index);
}

}  // namespace kousuan
