#pragma once

#include <cstdint>
#include <utility>

#include "random_source.h"

namespace kousuan {

// A pair (a, b) with a, b ≥ 2 and a·b ≤ range, every such pair equally likely; range ≥ 4.
// Both products and exact divisions are drawn from these pairs: (a, b) as factors, or as divisor and quotient.
std::pair<std::int64_t, std::int64_t> DrawProductPair(std::int64_t range, TRandomSource& random);

}  // namespace kousuan
