#include "divisor_blocks.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <utility>

namespace kousuan {

TDivisorBlocks::TDivisorBlocks(std::uint64_t first, std::uint64_t last, std::uint64_t quotientOf, TConstant constant,
                               int slope)
    : last_(last), quotientOf_(quotientOf), constant_(std::move(constant)), slope_(slope) {
  if (slope != 0 && slope != -1) throw std::invalid_argument("TDivisorBlocks: the slope is 0 or -1");
  for (std::uint64_t b = first, runs = 0; b <= last && b != 0; ++runs) {
    if (runs % kRunsPerMark == 0) marks_.push_back({b, count_});
    const TRun run = RunFrom(b);
    count_ += Through(run, run.Last - run.First + 1);
    b = run.Last + 1;
  }
  if (count_.FitsIn64()) {
    before64_.reserve(marks_.size());
    for (const TMark& mark : marks_) before64_.push_back(mark.Before.Low());
  }
}

TDivisorBlocks::TRun TDivisorBlocks::RunFrom(std::uint64_t first) const {
  const std::uint64_t t = quotientOf_ / first;
  const std::uint64_t end = t == 0 ? last_ : std::min(last_, quotientOf_ / t);
  return {first, end, t, constant_(t)};
}

TWideCount TDivisorBlocks::Through(const TRun& run, std::uint64_t k) const {
  const TWideCount all = run.Constant * k;
  if (slope_ == 0 || k == 0) return all;
  // Less first + (first + 1) + … + (first + k − 1); of k and 2·first + k − 1 one is even.
  const std::uint64_t ends = 2 * run.First + k - 1;
  const TWideCount less = k % 2 == 0 ? TWideCount(k / 2) * ends : TWideCount(k) * (ends / 2);
  return all - less;
}

TDivisorBlocks::TPlace TDivisorBlocks::At64(std::uint64_t index) const {
  const std::size_t mark =
      static_cast<std::size_t>(std::upper_bound(before64_.begin(), before64_.end(), index) - before64_.begin()) - 1;
  std::uint64_t target = index - before64_[mark];
  // The problems of divisors first … first + k − 1 of a run whose divisors each have `constant` + slope·b.
  const auto through = [this](std::uint64_t constant, std::uint64_t first, std::uint64_t k) {
    if (slope_ == 0) return constant * k;
    const std::uint64_t ends = 2 * first + k - 1;
    return constant * k - (k % 2 == 0 ? k / 2 * ends : k * (ends / 2));
  };
  std::uint64_t first = marks_[mark].First, t = 0, end = 0, constant = 0;
  for (;;) {
    t = quotientOf_ / first;
    end = t == 0 ? last_ : std::min(last_, quotientOf_ / t);
    constant = constant_(t).Low();
    const std::uint64_t all = through(constant, first, end - first + 1);
    if (target < all) break;
    target -= all;
    first = end + 1;
  }
  // A line's running total is a quadratic in k: solved, then corrected exactly.
  const std::uint64_t high = end - first;
  long double guess = static_cast<long double>(target) / static_cast<long double>(constant);
  if (slope_ != 0) {
    // c·k − k(2p + k − 1)/2 = target: k² − (2c − 2p + 1)k + 2·target = 0, the smaller root.
    const long double b = 2.0L * constant - 2.0L * first + 1;
    guess = (b - std::sqrt(std::max(0.0L, b * b - 8.0L * target))) / 2;
  }
  std::uint64_t k = std::min<std::uint64_t>(high, static_cast<std::uint64_t>(std::max(0.0L, guess)));
  while (k > 0 && through(constant, first, k) > target) --k;
  while (k < high && through(constant, first, k + 1) <= target) ++k;
  return {first + k, t, target - through(constant, first, k)};
}

TDivisorBlocks::TPlace TDivisorBlocks::At(const TWideCount& index) const {
  if (index >= count_) throw std::out_of_range("TDivisorBlocks::At: no problem of that index");
  if (!before64_.empty()) return At64(index.Low());
  const auto mark = std::upper_bound(marks_.begin(), marks_.end(), index,
                                     [](const TWideCount& value, const TMark& m) { return value < m.Before; }) -
                    1;
  TWideCount within = index - mark->Before;
  TRun run = RunFrom(mark->First);
  for (;;) {
    const TWideCount all = Through(run, run.Last - run.First + 1);
    if (within < all) break;
    within -= all;
    run = RunFrom(run.Last + 1);
  }
  // The most divisors from the run's first whose problems all come before `within`; in 64 bits when the whole
  // count fits, as every count of two numbers does.
  std::uint64_t low = 0, high = run.Last - run.First;
  if (count_.FitsIn64()) {
    const std::uint64_t constant = run.Constant.Low(), target = within.Low();
    const auto through = [&](std::uint64_t k) {
      return constant * k -
             (slope_ == 0 ? 0 : (k % 2 == 0 ? k / 2 * (2 * run.First + k - 1) : k * ((2 * run.First + k - 1) / 2)));
    };
    // A line's running total is a quadratic in k: solved, then corrected exactly.
    long double guess = static_cast<long double>(target) / static_cast<long double>(constant);
    if (slope_ != 0) {
      // c·k − k(2p + k − 1)/2 = target: k² − (2c − 2p + 1)k + 2·target = 0, the smaller root.
      const long double b = 2.0L * constant - 2.0L * run.First + 1;
      guess = (b - std::sqrt(std::max(0.0L, b * b - 8.0L * target))) / 2;
    }
    std::uint64_t k = std::min<std::uint64_t>(high, static_cast<std::uint64_t>(std::max(0.0L, guess)));
    while (k > 0 && through(k) > target) --k;
    while (k < high && through(k + 1) <= target) ++k;
    return {run.First + k, run.Quotient, target - through(k)};
  }
  while (low < high) {
    const std::uint64_t middle = low + (high - low + 1) / 2;
    if (Through(run, middle) <= within) {
      low = middle;
    } else {
      high = middle - 1;
    }
  }
  return {run.First + low, run.Quotient, within - Through(run, low)};
}

}  // namespace kousuan
