#pragma once

// The plain try-test-try-again drawing kept as the baseline the benchmarks compare against: every try is
// uniform over the whole square of candidates, so products and divisions are refused almost always at large
// ranges.

#include <cstdint>

#include "random_source.h"
#include "worksheet_types.h"

namespace kousuan::bench {

inline TProblem DrawLiterally(char op, std::int64_t range, TRandomSource& random) {
  const auto draw = [&random](std::int64_t n) { return static_cast<std::int64_t>(random.Below(n)); };
  for (;;) {
    std::int64_t left = 0, right = 0;
    bool accepted = false;
    if (op == '+' || op == '-') {
      left = draw(range) + 1;
      right = draw(range) + 1;
      accepted = op == '+' ? left + right <= range : left - right > 0;
    } else if (op == 'x') {
      left = draw(range / 2) + 2;
      right = draw(range / 2) + 2;
      accepted = left * right <= range;
    } else {
      right = draw(range) + 2;
      left = right * (draw(range) + 1);
      accepted = left <= range && left != right;
    }
    if (accepted) return {op, static_cast<std::int32_t>(left), static_cast<std::int32_t>(right)};
  }
}

}  // namespace kousuan::bench
