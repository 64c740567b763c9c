#include "wide_multiply.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>

namespace kousuan {
namespace {

struct WideCase {
  std::uint64_t a, b, high, low;
};

constexpr std::uint64_t kMax = ~std::uint64_t{0};

// Each carry between the 32-bit halves, and the largest product.
TEST(MultiplyWideTest, KnownProducts) {
  const WideCase cases[] = {
      {0, kMax, 0, 0},
      {1, kMax, 0, kMax},
      {kMax, kMax, kMax - 1, 1},
      {kMax, 2, 1, kMax - 1},
      {std::uint64_t{1} << 32, std::uint64_t{1} << 32, 1, 0},
      {0xFFFFFFFFu, 0xFFFFFFFFu, 0, 0xFFFFFFFE00000001u},
      {0xFFFFFFFFu, kMax, 0xFFFFFFFEu, 0xFFFFFFFF00000001u},
      {0x123456789ABCDEF0u, 0x0FEDCBA987654321u, 0x0121FA00AD77D742u, 0x2236D88FE5618CF0u},
  };
  for (const WideCase& c : cases) {
    const TWideProduct product = MultiplyWide(c.a, c.b);
    EXPECT_EQ(product.High, c.high) << std::hex << c.a << " * " << c.b;
    EXPECT_EQ(product.Low, c.low) << std::hex << c.a << " * " << c.b;
  }
}

#ifdef __SIZEOF_INT128__
// Where the compiler has 128-bit integers (every 64-bit build), the long multiplication that 32-bit builds use
// must agree with them everywhere.
TEST(MultiplyWideTest, AgreesWithTheCompilersProduct) {
  std::mt19937_64 engine(7);
  for (int i = 0; i < 100000; ++i) {
    const std::uint64_t a = engine() >> (i % 64), b = engine() >> (i / 64 % 64);
    const unsigned __int128 expected = static_cast<unsigned __int128>(a) * b;
    const TWideProduct product = MultiplyWide(a, b);
    ASSERT_EQ(product.High, static_cast<std::uint64_t>(expected >> 64)) << a << " * " << b;
    ASSERT_EQ(product.Low, static_cast<std::uint64_t>(expected)) << a << " * " << b;
  }
}
#endif

}  // namespace
}  // namespace kousuan
