#include "divisor_blocks.h"

#include <algorithm>
#include <stdexcept>

namespace kousuan {

TDivisorBlocks::TDivisorBlocks(std::uint64_t first, std::uint64_t last, std::uint64_t quotientOf,
                               const TConstant& constant, int slope)
    : slope_(slope) {
  if (slope != 0 && slope != -1) throw std::invalid_argument("TDivisorBlocks: the slope is 0 or -1");
  for (std::uint64_t b = first; b <= last && b != 0;) {
    const std::uint64_t t = quotientOf / b;
    const std::uint64_t end = t == 0 ? last : std::min(last, quotientOf / t);
    TRun run{b, end, t, constant(t), count_};
    count_ += Through(run, end - b + 1);
    runs_.push_back(run);
    b = end + 1;
  }
}

TWideCount TDivisorBlocks::Through(const TRun& run, std::uint64_t k) const {
  const TWideCount all = run.Constant * k;
  if (slope_ == 0 || k == 0) return all;
  // Less first + (first + 1) + … + (first + k − 1); of k and 2·first + k − 1 one is even.
  const std::uint64_t ends = 2 * run.First + k - 1;
  const TWideCount less = k % 2 == 0 ? TWideCount(k / 2) * ends : TWideCount(k) * (ends / 2);
  return all - less;
}

TDivisorBlocks::TPlace TDivisorBlocks::At(const TWideCount& index) const {
  if (index >= count_) throw std::out_of_range("TDivisorBlocks::At: no problem of that index");
  const auto next = std::upper_bound(runs_.begin(), runs_.end(), index,
                                     [](const TWideCount& value, const TRun& run) { return value < run.Before; });
  const TRun& run = *(next - 1);
  const TWideCount within = index - run.Before;
  // The most divisors from the run's first whose problems all come before `within`.
  std::uint64_t low = 0, high = run.Last - run.First;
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
