#pragma once

// The exact distribution of drawn problems, enumerated straight from the rules of what each operator and
// limit mode accept, and a chi-square comparison of observed draws against it.

#include <cmath>
#include <cstdint>
#include <map>
#include <utility>

#include "worksheet_types.h"

namespace kousuan::testing_support {

using TPair = std::pair<std::int32_t, std::int32_t>;  // (Left, Right)

// Every problem the rules allow, each with its probability.
inline std::map<TPair, double> ExactDistribution(char op, TLimitMode mode, std::int32_t range) {
  std::map<TPair, double> allowed;
  const auto allow = [&](std::int64_t left, std::int64_t right) {
    allowed[{static_cast<std::int32_t>(left), static_cast<std::int32_t>(right)}] = 1;
  };
  if (mode == TLimitMode::lmOperands) {
    for (std::int64_t a = 0; a < range; ++a)
      for (std::int64_t b = 0; b < range; ++b) allow(a, b);
  } else if (op == '+') {
    for (std::int64_t a = 1; a < range; ++a)
      for (std::int64_t b = 1; a + b <= range; ++b) allow(a, b);
  } else if (op == '-') {
    for (std::int64_t a = 2; a <= range; ++a)
      for (std::int64_t b = 1; b < a; ++b) allow(a, b);
  } else if (op == 'x') {
    for (std::int64_t a = 2; 2 * a <= range; ++a)
      for (std::int64_t b = 2; a * b <= range; ++b) allow(a, b);
  } else if (op == '/') {
    for (std::int64_t divisor = 2; 2 * divisor <= range; ++divisor)
      for (std::int64_t quotient = 2; divisor * quotient <= range; ++quotient) allow(divisor * quotient, divisor);
  }
  for (auto& [pair, probability] : allowed) probability = 1.0 / static_cast<double>(allowed.size());
  return allowed;
}

// Pearson's statistic of `observed` counts against `expected` probabilities; counts outside the support
// make it infinite.
inline double ChiSquare(const std::map<TPair, std::int64_t>& observed, const std::map<TPair, double>& expected,
                        std::int64_t total) {
  double statistic = 0;
  for (const auto& [pair, probability] : expected) {
    const auto found = observed.find(pair);
    const double count = found == observed.end() ? 0.0 : static_cast<double>(found->second);
    const double want = probability * static_cast<double>(total);
    statistic += (count - want) * (count - want) / want;
  }
  for (const auto& [pair, count] : observed)
    if (!expected.contains(pair)) return INFINITY;
  return statistic;
}

// The value a chi-square variable with `df` degrees of freedom exceeds with probability 10^-4
// (Wilson–Hilferty).
inline double ChiSquareCritical(double df) {
  constexpr double z = 3.719;
  const double term = 2.0 / (9.0 * df);
  return df * std::pow(1.0 - term + z * std::sqrt(term), 3.0);
}

}  // namespace kousuan::testing_support
