#pragma once

#include <compare>
#include <cstdint>
#include <string>

#include "random_source.h"
#include "wide_multiply.h"

namespace kousuan {

// An unsigned count of 128 bits, for the number of problems a sheet can draw from: three numbers below
// 2147483647 allow far more than 64 bits hold. Built from two 64-bit halves so that 32-bit x86, whose compiler
// has no 128-bit integer, counts exactly as 64-bit builds do. Nothing the program counts comes near 2^128, so the
// operations wrap silently like the built-in unsigned types.
class TWideCount {
 public:
  constexpr TWideCount() = default;
  constexpr TWideCount(std::uint64_t value) : low_(value) {}  // NOLINT: a count from any smaller count
  static constexpr TWideCount FromHalves(std::uint64_t high, std::uint64_t low) {
    TWideCount count;
    count.high_ = high;
    count.low_ = low;
    return count;
  }

  constexpr std::uint64_t High() const { return high_; }
  constexpr std::uint64_t Low() const { return low_; }
  constexpr bool FitsIn64() const { return high_ == 0; }
  constexpr bool IsZero() const { return high_ == 0 && low_ == 0; }

  friend constexpr bool operator==(const TWideCount&, const TWideCount&) = default;
  friend constexpr std::strong_ordering operator<=>(const TWideCount& a, const TWideCount& b) {
    if (a.high_ != b.high_) return a.high_ <=> b.high_;
    return a.low_ <=> b.low_;
  }

  friend constexpr TWideCount operator+(const TWideCount& a, const TWideCount& b) {
    const std::uint64_t low = a.low_ + b.low_;
    return FromHalves(a.high_ + b.high_ + (low < a.low_ ? 1 : 0), low);
  }
  friend constexpr TWideCount operator-(const TWideCount& a, const TWideCount& b) {
    return FromHalves(a.high_ - b.high_ - (a.low_ < b.low_ ? 1 : 0), a.low_ - b.low_);
  }
  friend constexpr TWideCount operator*(const TWideCount& a, const TWideCount& b) {
    const TWideProduct low = MultiplyWide(a.low_, b.low_);
    return FromHalves(low.High + a.high_ * b.low_ + a.low_ * b.high_, low.Low);
  }
  TWideCount& operator+=(const TWideCount& b) { return *this = *this + b; }
  TWideCount& operator-=(const TWideCount& b) { return *this = *this - b; }
  TWideCount& operator*=(const TWideCount& b) { return *this = *this * b; }

  // Quotient and remainder by a divisor that is not zero.
  struct TDivision;
  TDivision DivideBy(const TWideCount& divisor) const;
  friend TWideCount operator/(const TWideCount& a, const TWideCount& b);
  friend TWideCount operator%(const TWideCount& a, const TWideCount& b);

  std::string Decimal() const;  // "0", "45", "1237940039285380274899124224"

 private:
  std::uint64_t high_ = 0;
  std::uint64_t low_ = 0;
};

struct TWideCount::TDivision {
  TWideCount Quotient;
  TWideCount Remainder;
};

// Long division a bit at a time: what 32-bit builds use, and what 64-bit builds check against their own 128-bit
// division in the tests.
TWideCount::TDivision DivideWideByBits(const TWideCount& dividend, const TWideCount& divisor);

// Uniform over 0 … n − 1, n ≥ 1.
TWideCount RandomBelow(TRandomSource& random, const TWideCount& n);

}  // namespace kousuan
