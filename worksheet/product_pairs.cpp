#include "product_pairs.h"

#include <algorithm>
#include <array>
#include <stdexcept>

namespace kousuan {
namespace {

// The allowed pairs crowd towards the axes of the hyperbola a·b = range, so a uniform draw over the square of
// candidates is refused almost always at large ranges. Instead a is grouped in power-of-two bands
// [2^k, 2^(k+1)): within band k every allowed b lies in 2 … range / 2^k, so the band's rectangle of candidates
// covers every allowed pair of the band and at least about half of it is allowed. A candidate drawn uniformly
// from the union of the rectangles (a band with probability proportional to its area, then a point of it) and
// kept only when a·b ≤ range is therefore uniform over the allowed pairs, after two tries on average, whatever
// the range.
struct TBand {
  std::int64_t firstA = 0;
  std::int64_t countA = 0;
  std::int64_t countB = 0;  // b runs over 2 … countB + 1
};

struct TBands {
  std::array<TBand, 64> band{};
  std::array<std::uint64_t, 64> cumulativeArea{};
  int count = 0;
};

TBands BandsFor(std::int64_t range) {
  TBands bands;
  const std::int64_t largestA = range / 2;  // b ≥ 2
  for (int k = 1; (std::int64_t{1} << k) <= largestA; ++k) {
    const std::int64_t first = std::int64_t{1} << k;
    const std::int64_t last = std::min(2 * first - 1, largestA);
    const TBand band{first, last - first + 1, (range >> k) - 1};
    const std::uint64_t before = bands.count == 0 ? 0 : bands.cumulativeArea[bands.count - 1];
    bands.band[bands.count] = band;
    bands.cumulativeArea[bands.count] = before + static_cast<std::uint64_t>(band.countA * band.countB);
    ++bands.count;
  }
  return bands;
}

// The bands depend on the range alone; a worksheet draws all its problems under one range.
const TBands& CachedBandsFor(std::int64_t range) {
  thread_local std::int64_t cachedRange = -1;
  thread_local TBands cached;
  if (range != cachedRange) {
    cached = BandsFor(range);
    cachedRange = range;
  }
  return cached;
}

}  // namespace

std::pair<std::int64_t, std::int64_t> DrawProductPair(std::int64_t range, TRandomSource& random) {
  if (range < 4) throw std::invalid_argument("DrawProductPair: no pair fits below 4");
  const TBands& bands = CachedBandsFor(range);
  const std::uint64_t totalArea = bands.cumulativeArea[bands.count - 1];
  for (;;) {
    const std::uint64_t spot = random.Below(totalArea);
    int k = 0;
    while (spot >= bands.cumulativeArea[k]) ++k;
    const TBand& band = bands.band[k];
    const std::int64_t a =
        band.firstA + static_cast<std::int64_t>(random.Below(static_cast<std::uint64_t>(band.countA)));
    const std::int64_t b = 2 + static_cast<std::int64_t>(random.Below(static_cast<std::uint64_t>(band.countB)));
    if (a * b <= range) return {a, b};
  }
}

}  // namespace kousuan
