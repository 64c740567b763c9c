#pragma once

#include <cstdint>
#include <random>

namespace kousuan {

// A uniform integer source. The program uses one per process (ProcessRandom); tests construct their own
// with a fixed seed and hand it to the drawing functions.
class TRandomSource {
 public:
  explicit TRandomSource(std::uint64_t seed = 0) : engine_(seed) {}

  void Seed(std::uint64_t seed) { engine_.seed(seed); }

  // Exactly uniform over 0 … n − 1 (no modulo bias); n ≥ 1.
  std::uint64_t Below(std::uint64_t n);

 private:
  std::mt19937_64 engine_;
};

TRandomSource& ProcessRandom();

// Seeds the process source from the clock; called once at start-up.
void SeedRandom();

// An integer drawn uniformly from 0 to n − 1 of the process source; n ≥ 1.
std::int32_t RandomInt(std::int32_t n);

}  // namespace kousuan
