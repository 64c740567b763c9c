#pragma once

#include <cstdint>

namespace kousuan {

// The full 128-bit product of two 64-bit numbers, in two halves.
struct TWideProduct {
  std::uint64_t High;
  std::uint64_t Low;
};

// Long multiplication in 32-bit halves, for targets whose compiler has no 128-bit integer (32-bit x86 among
// them). No partial sum overflows: the middle one is at most (2^32 - 1)^2 + 2·(2^32 - 1) = 2^64 - 1.
constexpr TWideProduct MultiplyWide(std::uint64_t a, std::uint64_t b) {
  const std::uint64_t aLow = a & 0xFFFFFFFFu, aHigh = a >> 32;
  const std::uint64_t bLow = b & 0xFFFFFFFFu, bHigh = b >> 32;
  const std::uint64_t lowLow = aLow * bLow;
  const std::uint64_t highLow = aHigh * bLow;
  const std::uint64_t middle = (lowLow >> 32) + (highLow & 0xFFFFFFFFu) + aLow * bHigh;
  return {aHigh * bHigh + (highLow >> 32) + (middle >> 32), (middle << 32) | (lowLow & 0xFFFFFFFFu)};
}

}  // namespace kousuan
