#include "column_sums.h"

#include <stdexcept>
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
  // Every number of a shape is at most the sum of the bounded ones, so that many digits hold them all.
  std::uint64_t most = 0;
  for (const TColumnNumber& number : shape_.Numbers)
    if (number.Bounded) most = number.Most > ~std::uint64_t{0} - most ? ~std::uint64_t{0} : most + number.Most;
  columns_ = DigitsOf(most);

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

  // A step reads and changes only its own sum's bits and those of the two numbers it writes, so its choices are
  // worked out once for every value of those few bits and grouped by where they lead.
  const auto bit = [](int at) { return at >= 0 ? TState{1} << at : TState{0}; };
  ownBits_.resize(sums_);
  localOf_.assign(sums_, std::vector<std::uint32_t>(states_, 0));
  locals_.assign(sums_, 0);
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
    locals_[j] = static_cast<std::uint32_t>(localValue_[j].size());
    groupTable_.push_back(groupTableStride_);
    groupTableStride_ += locals_[j] * 10;
  }
  groupSpan_.assign(groupTableStride_ * columns_, {kNotYet, kNotYet});

  // Which states the columns from the left can reach at all: only those are given a place and counted.
  keys_.assign(4096, 0);
  slots_.assign(4096, 0);
  struct TEntry {
    TState State;
    int Shared;
  };
  std::vector<std::vector<std::vector<TEntry>>> reached(columns_, std::vector<std::vector<TEntry>>(sums_ + 1));
  const auto reach = [&](int column, int layer, TState state, int shared) {
    const std::uint64_t key = KeyOf(column, layer, state, shared);
    std::uint32_t* slot = FindSlot(key);
    if (slot != nullptr) return;
    if (2 * (ways_.size() + 1) > keys_.size()) {
      // Twice the room, every key placed again.
      std::vector<std::uint64_t> keys(keys_.size() * 2, 0);
      std::vector<std::uint32_t> slots(keys.size(), 0);
      keys.swap(keys_);
      slots.swap(slots_);
      for (std::size_t i = 0; i < keys.size(); ++i)
        if (keys[i] != 0) {
          std::size_t at = keys[i] * 0x9E3779B97F4A7C15u >> 32 & (keys_.size() - 1);
          while (keys_[at] != 0) at = (at + 1) & (keys_.size() - 1);
          keys_[at] = keys[i];
          slots_[at] = slots[i];
        }
    }
    std::size_t at = key * 0x9E3779B97F4A7C15u >> 32 & (keys_.size() - 1);
    while (keys_[at] != 0) at = (at + 1) & (keys_.size() - 1);
    keys_[at] = key;
    slots_[at] = static_cast<std::uint32_t>(ways_.size());
    ways_.emplace_back();
    reached[column][layer].push_back({state, shared});
  };
  reach(columns_ - 1, 0, start_, 0);
  for (int column = columns_ - 1; column >= 0; --column) {
    for (const TEntry& entry : reached[column][0]) {
      for (int shared = 0; shared < 10; ++shared) {
        const TState next = AfterDigit(entry.State, shape_.Shared, shared, column);
        if (next != kDead) reach(column, 1, next, shared);
      }
    }
    for (int j = 0; j < sums_; ++j) {
      for (const TEntry& entry : reached[column][j + 1]) {
        WorkOutGroups(column, j, entry.State, entry.Shared);
        for (const TGroup& group : Groups(column, j, entry.State, entry.Shared)) {
          const TState next = (entry.State & ~ownBits_[j]) | group.Bits;
          if (j + 1 < sums_) {
            reach(column, j + 2, next, entry.Shared);
          } else if (column > 0) {
            reach(column - 1, 0, next, 0);
          }
        }
      }
    }
  }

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
  for (int column = 0; column < columns_; ++column) {
    for (int j = sums_ - 1; j >= 0; --j) {
      for (const TEntry& entry : reached[column][j + 1]) {
        TWideCount total;
        for (const TGroup& group : Groups(column, j, entry.State, entry.Shared)) {
          const TWideCount& ahead = Ahead(column, j, (entry.State & ~ownBits_[j]) | group.Bits, entry.Shared);
          if (!ahead.IsZero()) total += ahead * TWideCount(group.Choices);
        }
        ways_[SlotOf(KeyOf(column, j + 1, entry.State, entry.Shared))] = total;
      }
    }
    for (const TEntry& entry : reached[column][0]) {
      TWideCount total;
      for (int shared = 0; shared < 10; ++shared) {
        const TState next = AfterDigit(entry.State, shape_.Shared, shared, column);
        if (next != kDead) total += Ways(column, 1, next, shared);
      }
      ways_[SlotOf(KeyOf(column, 0, entry.State, 0))] = total;
    }
  }
  count_ = Ways(columns_ - 1, 0, start_, 0);
}

int TColumnSums::DerivedNumber(int j) const {
  const TColumnSum& sum = shape_.Sums[j];
  for (const int v : {sum.Addend1, sum.Addend2})
    if (v != shape_.Shared && v != sum.Chosen) return v;
  return sum.Sum;
}

std::uint64_t TColumnSums::KeyOf(int column, int layer, TState state, int sharedDigit) const {
  // Never 0, which marks an empty place.
  return ((static_cast<std::uint64_t>(column) * (sums_ + 1) + layer) * states_ + state) * 10 + sharedDigit + 1;
}

std::uint32_t* TColumnSums::FindSlot(std::uint64_t key) {
  for (std::size_t at = key * 0x9E3779B97F4A7C15u >> 32 & (keys_.size() - 1);; at = (at + 1) & (keys_.size() - 1)) {
    if (keys_[at] == key) return &slots_[at];
    if (keys_[at] == 0) return nullptr;
  }
}

const std::uint32_t& TColumnSums::SlotOf(std::uint64_t key) const {
  for (std::size_t at = key * 0x9E3779B97F4A7C15u >> 32 & (keys_.size() - 1);; at = (at + 1) & (keys_.size() - 1)) {
    if (keys_[at] == key) return slots_[at];
    if (keys_[at] == 0) throw std::logic_error("TColumnSums: a state no column reaches");
  }
}

const TWideCount& TColumnSums::Ways(int column, int layer, TState state, int sharedDigit) const {
  return ways_[SlotOf(KeyOf(column, layer, state, sharedDigit))];
}

const TWideCount& TColumnSums::Ahead(int column, int j, TState state, int sharedDigit) const {
  if (j + 1 < sums_) return Ways(column, j + 2, state, sharedDigit);
  if (column > 0) return Ways(column - 1, 0, state, 0);
  return endWays_[state];
}

std::size_t TColumnSums::GroupSpanAt(int column, int j, TState state, int sharedDigit) const {
  return static_cast<std::size_t>(column) * groupTableStride_ + groupTable_[j] +
         static_cast<std::size_t>(localOf_[j][state]) * 10 + sharedDigit;
}

void TColumnSums::WorkOutGroups(int column, int j, TState state, int sharedDigit) {
  std::pair<std::uint32_t, std::uint32_t>& span = groupSpan_[GroupSpanAt(column, j, state, sharedDigit)];
  if (span.first != kNotYet) return;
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
}

TColumnSums::TGroupSpan TColumnSums::Groups(int column, int j, TState state, int sharedDigit) const {
  const std::pair<std::uint32_t, std::uint32_t>& span = groupSpan_[GroupSpanAt(column, j, state, sharedDigit)];
  if (span.first == kNotYet) throw std::logic_error("TColumnSums: a state no column reaches");
  return {groups_.data() + span.first, groups_.data() + span.second};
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

std::vector<std::uint64_t> TColumnSums::At(TWideCount index) const {
  if (index >= count_) throw std::out_of_range("TColumnSums::At: no problem of that index");
  std::vector<std::uint64_t> values(shape_.Numbers.size(), 0);
  std::uint64_t place = 1;
  for (int c = 1; c < columns_; ++c) place *= 10;
  TState state = start_;
  for (int column = columns_ - 1; column >= 0; --column, place /= 10) {
    int shared = 0;
    for (;; ++shared) {
      if (shared == 10) throw std::logic_error("TColumnSums::At: the counts do not add up");
      const TState next = AfterDigit(state, shape_.Shared, shared, column);
      if (next == kDead) continue;
      const TWideCount& ways = Ways(column, 1, next, shared);
      if (index < ways) {
        state = next;
        break;
      }
      index -= ways;
    }
    values[shape_.Shared] += static_cast<std::uint64_t>(shared) * place;
    for (int j = 0; j < sums_; ++j) {
      const TChoice* picked = nullptr;
      for (const TGroup& group : Groups(column, j, state, shared)) {
        const TState next = (state & ~ownBits_[j]) | group.Bits;
        const TWideCount& ahead = Ahead(column, j, next, shared);
        if (ahead.IsZero()) continue;
        const TWideCount block = ahead * TWideCount(group.Choices);
        if (index < block) {
          const TWideCount::TDivision division = index.DivideBy(ahead);
          picked = &choices_[group.FirstChoice + division.Quotient.Low()];
          index = division.Remainder;
          state = next;
          break;
        }
        index -= block;
      }
      if (picked == nullptr) throw std::logic_error("TColumnSums::At: the counts do not add up");
      values[shape_.Sums[j].Chosen] += static_cast<std::uint64_t>(picked->Chosen) * place;
      values[DerivedNumber(j)] += static_cast<std::uint64_t>(picked->Derived) * place;
    }
  }
  return values;
}

}  // namespace kousuan
