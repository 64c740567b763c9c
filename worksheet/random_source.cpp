#include "random_source.h"

#include <chrono>
#include <stdexcept>

#include "wide_multiply.h"

namespace kousuan {
namespace {

TWideProduct Multiply(std::uint64_t a, std::uint64_t b) {
#ifdef __SIZEOF_INT128__
  const unsigned __int128 product = static_cast<unsigned __int128>(a) * b;
  return {static_cast<std::uint64_t>(product >> 64), static_cast<std::uint64_t>(product)};
#else
  return MultiplyWide(a, b);
#endif
}

}  // namespace

std::uint64_t TRandomSource::Below(std::uint64_t n) {
  if (n == 0) throw std::invalid_argument("TRandomSource::Below: empty interval");
  // Lemire's multiply-and-reject: the high half of x·n is uniform once the few low values that would
  // favour some results are redrawn.
  TWideProduct product = Multiply(engine_(), n);
  if (product.Low < n) {
    const std::uint64_t threshold = (0 - n) % n;
    while (product.Low < threshold) product = Multiply(engine_(), n);
  }
  return product.High;
}

TRandomSource& ProcessRandom() {
  static TRandomSource source;
  return source;
}

void SeedRandom() {
  const auto ticks = std::chrono::steady_clock::now().time_since_epoch().count();
  const auto wall = std::chrono::system_clock::now().time_since_epoch().count();
  // Both clocks, so two programs started in the same tick of one clock still differ.
  std::seed_seq seq{static_cast<std::uint32_t>(ticks), static_cast<std::uint32_t>(ticks >> 32),
                    static_cast<std::uint32_t>(wall), static_cast<std::uint32_t>(wall >> 32)};
  std::uint32_t words[2];
  seq.generate(words, words + 2);
  ProcessRandom().Seed(static_cast<std::uint64_t>(words[0]) << 32 | words[1]);
}

std::int32_t RandomInt(std::int32_t n) {
  if (n < 1) throw std::invalid_argument("RandomInt: n must be at least 1");
  return static_cast<std::int32_t>(ProcessRandom().Below(static_cast<std::uint64_t>(n)));
}

}  // namespace kousuan
