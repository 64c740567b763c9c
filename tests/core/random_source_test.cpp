#include "random_source.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <vector>

namespace kousuan {
namespace {

TEST(RandomSourceTest, SmallIntervalsAreCoveredEvenly) {
  TRandomSource random(1);
  std::array<int, 7> counts{};
  constexpr int kDraws = 70000;
  for (int i = 0; i < kDraws; ++i) {
    const std::uint64_t value = random.Below(counts.size());
    ASSERT_LT(value, counts.size());
    ++counts[value];
  }
  for (const int count : counts) EXPECT_NEAR(count, kDraws / 7, 400);  // ~4.5 standard deviations
}

TEST(RandomSourceTest, LargeIntervalsHaveNoModuloBias) {
  // With n = 3·2^62, reducing a 64-bit draw modulo n would make the lowest third of the results twice as
  // likely as the rest: half of the draws instead of a third.
  const std::uint64_t n = 3ull << 62;
  TRandomSource random(2);
  int lowThird = 0;
  constexpr int kDraws = 30000;
  for (int i = 0; i < kDraws; ++i) {
    const std::uint64_t value = random.Below(n);
    ASSERT_LT(value, n);
    lowThird += value < (1ull << 62);
  }
  EXPECT_NEAR(lowThird, kDraws / 3, 400);
}

TEST(RandomSourceTest, RandomIntStaysInItsIntervalAtTheLargestRange) {
  SeedRandom();
  for (int i = 0; i < 1000; ++i) {
    const std::int32_t value = RandomInt(INT32_MAX);
    ASSERT_GE(value, 0);
    ASSERT_LT(value, INT32_MAX);
  }
  EXPECT_EQ(RandomInt(1), 0);
}

// Every start of the program begins from the same state and seeds it from the clock: two starts, a moment apart,
// must draw different worksheets.
TEST(RandomSourceTest, SeedingFromTheClockDiffersBetweenStarts) {
  const auto drawsOfAStart = [] {
    ProcessRandom().Seed(0);
    SeedRandom();
    std::vector<std::int32_t> draws;
    for (int i = 0; i < 8; ++i) draws.push_back(RandomInt(1000000));
    return draws;
  };
  const std::vector<std::int32_t> first = drawsOfAStart();
  EXPECT_NE(drawsOfAStart(), first);
}

TEST(RandomSourceTest, SameSeedSameSequenceOtherSeedOtherSequence) {
  TRandomSource a(42), b(42), c(43);
  int sameAsB = 0, sameAsC = 0;
  for (int i = 0; i < 100; ++i) {
    const std::uint64_t value = a.Below(1000000);
    sameAsB += value == b.Below(1000000);
    sameAsC += value == c.Below(1000000);
  }
  EXPECT_EQ(sameAsB, 100);
  EXPECT_LT(sameAsC, 3);
}

}  // namespace
}  // namespace kousuan
