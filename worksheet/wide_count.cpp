/*
 * Division, decimal output and uniform drawing for 128-bit counts held as two 64-bit halves. The
 * operators and Decimal rest on DivideBy, which uses the compiler's 128-bit integer where there is
 * one and bitwise long division elsewhere. Values that fit in 64 bits take a shorter path
 * throughout.
 */
#include "wide_count.h"

#include <stdexcept>

namespace kousuan {

TWideCount::TDivision DivideWideByBits(const TWideCount& dividend, const TWideCount& divisor) {
  if (divisor.IsZero()) throw std::invalid_argument("TWideCount: division by zero");
  if (dividend.FitsIn64() && divisor.FitsIn64())
    return {dividend.Low() / divisor.Low(), dividend.Low() % divisor.Low()};
  TWideCount quotient, remainder;
  // From the top bit down, the next dividend bit is shifted into the remainder, and where the
  // divisor fits it is subtracted and that quotient bit set. For 2^64 / 3 the remainder runs 1, 2,
  // 4: bit 62 is set, 1 is left, and so on at every second bit.
  for (int bit = 127; bit >= 0; --bit) {
    const std::uint64_t next = bit >= 64 ? dividend.High() >> (bit - 64) & 1 : dividend.Low() >> bit & 1;
    remainder = TWideCount::FromHalves(remainder.High() << 1 | remainder.Low() >> 63, remainder.Low() << 1 | next);
    if (remainder >= divisor) {
      remainder -= divisor;
      quotient = bit >= 64 ? TWideCount::FromHalves(quotient.High() | std::uint64_t{1} << (bit - 64), quotient.Low())
                           : TWideCount::FromHalves(quotient.High(), quotient.Low() | std::uint64_t{1} << bit);
    }
  }
  return {quotient, remainder};
}

TWideCount::TDivision TWideCount::DivideBy(const TWideCount& divisor) const {
  if (divisor.IsZero()) throw std::invalid_argument("TWideCount: division by zero");
  if (FitsIn64() && divisor.FitsIn64()) return {low_ / divisor.low_, low_ % divisor.low_};
#ifdef __SIZEOF_INT128__
  const unsigned __int128 a = static_cast<unsigned __int128>(high_) << 64 | low_;
  const unsigned __int128 b = static_cast<unsigned __int128>(divisor.high_) << 64 | divisor.low_;
  const unsigned __int128 q = a / b, r = a % b;
  return {FromHalves(static_cast<std::uint64_t>(q >> 64), static_cast<std::uint64_t>(q)),
          FromHalves(static_cast<std::uint64_t>(r >> 64), static_cast<std::uint64_t>(r))};
#else
  return DivideWideByBits(*this, divisor);
#endif
}

// Each operator does a full division and drops half of it; call DivideBy when both results are
// needed.
TWideCount operator/(const TWideCount& a, const TWideCount& b) { return a.DivideBy(b).Quotient; }
TWideCount operator%(const TWideCount& a, const TWideCount& b) { return a.DivideBy(b).Remainder; }

std::string TWideCount::Decimal() const {
  // Also covers zero, for which the loop below would write no digit.
  if (high_ == 0) return std::to_string(low_);
  // Nineteen digits at a time, the most a 64-bit remainder holds, written from the end of a buffer.
  constexpr std::uint64_t kChunk = 10'000'000'000'000'000'000u;
  // Enough for 2^128 − 1, which has 39 digits.
  char digits[40];
  char* first = digits + sizeof digits;
  TWideCount rest = *this;
  do {
    const TDivision division = rest.DivideBy(kChunk);
    std::uint64_t chunk = division.Remainder.Low();
    rest = division.Quotient;
    // While something is left in `rest`, all nineteen digits are written, zeros included; the
    // topmost chunk stops at its leading digit. For 2·10^19 the first pass writes nineteen zeros,
    // the second "2".
    for (int i = 0; i < 19 && (chunk != 0 || !rest.IsZero()); ++i, chunk /= 10)
      *--first = static_cast<char>('0' + chunk % 10);
  } while (!rest.IsZero());
  return std::string(first, digits + sizeof digits);
}

TWideCount RandomBelow(TRandomSource& random, const TWideCount& n) {
  if (n.IsZero()) throw std::invalid_argument("RandomBelow: empty interval");
  if (n.FitsIn64()) return random.Below(n.Low());
  // The high half uniform over 0 … n's high half, the low half over all 64 bits; a value at n or past it is drawn
  // again. At least half of what is drawn is kept, as n's high half is not zero.
  constexpr std::uint64_t kHalf = std::uint64_t{1} << 32;
  // Two draws of 32 bits, because Below takes its bound in 64 bits and 2^64 does not fit.
  const auto any64 = [&random] { return random.Below(kHalf) << 32 | random.Below(kHalf); };
  for (;;) {
    // With a high half of all ones, High() + 1 would wrap to 0, which Below rejects by throwing.
    const std::uint64_t high = n.High() == ~std::uint64_t{0} ? any64() : random.Below(n.High() + 1);
    const std::uint64_t low = any64();
    const TWideCount candidate = TWideCount::FromHalves(high, low);
    if (candidate < n) return candidate;
  }
}

}  // namespace kousuan
