#include "wide_count.h"

#include <gtest/gtest.h>

#include <random>

namespace kousuan {
namespace {

TEST(WideCountTest, DecimalOfCountsBeyond64Bits) {
  const struct {
    TWideCount value;
    const char* text;
  } cases[] = {
      {0, "0"},
      {7, "7"},
      {~std::uint64_t{0}, "18446744073709551615"},
      {TWideCount(~std::uint64_t{0}) + 1, "18446744073709551616"},
      // Nineteen-digit pieces with zeros inside them.
      {TWideCount(10'000'000'000'000'000'000u) * 10'000'000'000'000'000'000u,
       "100000000000000000000000000000000000000"},
      {TWideCount(2147483647) * 2147483647 * 2147483647, "9903520300447984150353281023"},
      {TWideCount::FromHalves(~std::uint64_t{0}, ~std::uint64_t{0}), "340282366920938463463374607431768211455"},
  };
  for (const auto& c : cases) EXPECT_EQ(c.value.Decimal(), c.text);
}

// Long division a bit at a time is what 32-bit builds divide with: it must agree with the quotient and remainder
// the count's own arithmetic gives back.
TEST(WideCountTest, BitwiseDivisionAgreesWithMultiplication) {
  std::mt19937_64 engine(5);
  for (int i = 0; i < 2000; ++i) {
    const TWideCount dividend = TWideCount::FromHalves(engine() >> (engine() % 64), engine());
    const TWideCount divisor = i % 3 == 0 ? TWideCount(engine() >> (engine() % 63)) + 1
                                          : TWideCount::FromHalves(engine() >> (engine() % 63 + 1), engine()) + 1;
    const TWideCount::TDivision bits = DivideWideByBits(dividend, divisor);
    EXPECT_LT(bits.Remainder, divisor);
    EXPECT_EQ(bits.Quotient * divisor + bits.Remainder, dividend);
    const TWideCount::TDivision own = dividend.DivideBy(divisor);
    EXPECT_EQ(own.Quotient, bits.Quotient);
    EXPECT_EQ(own.Remainder, bits.Remainder);
  }
}

TEST(WideCountTest, RandomBelowIsUniformAcrossTheHighHalf) {
  TRandomSource random(3);
  const TWideCount n = TWideCount::FromHalves(2, 5);  // 2·2^64 + 5
  int highHalves[3] = {0, 0, 0};
  for (int i = 0; i < 3000; ++i) {
    const TWideCount drawn = RandomBelow(random, n);
    ASSERT_LT(drawn, n);
    ++highHalves[drawn.High()];
  }
  // Half the values have each of the high halves 0 and 1; only 5 have 2.
  EXPECT_GT(highHalves[0], 900);
  EXPECT_GT(highHalves[1], 900);
  EXPECT_LT(highHalves[2], 3);
}

}  // namespace
}  // namespace kousuan
