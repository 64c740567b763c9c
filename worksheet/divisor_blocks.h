#pragma once

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "wide_count.h"

namespace kousuan {

// Divisions counted divisor by divisor: each divisor b of first … last stands for Constant(t) + Slope·b
// problems (its dividends, or its dividends and what follows them), where t = quotientOf / b, truncating, and
// Slope is 0 or −1. The quotient t takes about 2·√quotientOf values, and over each run of divisors sharing one the
// count is a line, so a running total kept at every 16th run (5,793 of them at the largest range) finds the divisor
// of any index: a binary search over those, a walk over at most 16 runs, then a binary search over the run's
// divisors by their closed-form total.
class TDivisorBlocks {
 public:
  using TConstant = std::function<TWideCount(std::uint64_t t)>;

  TDivisorBlocks(std::uint64_t first, std::uint64_t last, std::uint64_t quotientOf, TConstant constant, int slope);

  const TWideCount& Count() const { return count_; }

  struct TPlace {
    std::uint64_t Divisor;
    std::uint64_t Quotient;  // quotientOf / Divisor
    TWideCount Within;       // which of the divisor's problems
  };
  TPlace At(const TWideCount& index) const;

 private:
  struct TRun {
    std::uint64_t First;
    std::uint64_t Last;
    std::uint64_t Quotient;
    TWideCount Constant;
  };
  TRun RunFrom(std::uint64_t first) const;
  // The problems of divisors first … first + k − 1 of a run.
  TWideCount Through(const TRun& run, std::uint64_t k) const;

  static constexpr int kRunsPerMark = 16;
  struct TMark {
    std::uint64_t First;  // the first divisor of the run the mark stands at
    TWideCount Before;    // problems of every divisor before it
  };

  std::uint64_t last_, quotientOf_;
  TConstant constant_;
  int slope_;
  std::vector<TMark> marks_;
  // When the whole count fits in 64 bits, as every count of two numbers does: each mark's Before, searched and
  // walked from in 64-bit arithmetic.
  std::vector<std::uint64_t> before64_;
  TPlace At64(std::uint64_t index) const;
  TWideCount count_;
};

}  // namespace kousuan
