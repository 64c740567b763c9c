#include "problem_shapes.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <stdexcept>
#include <string>
#include <vector>

#include "column_sums.h"
#include "divisor_blocks.h"
#include "product_counts.h"

namespace kousuan {
namespace {

TChainProblem Problem(std::string_view operators, std::uint64_t a, std::uint64_t b, std::uint64_t c = 0) {
  TChainProblem problem;
  problem.Count = static_cast<int>(operators.size()) + 1;
  problem.Operators[0] = operators[0];
  problem.Operators[1] = operators.size() > 1 ? operators[1] : '+';
  problem.Numbers[0] = static_cast<std::int64_t>(a);
  problem.Numbers[1] = static_cast<std::int64_t>(b);
  problem.Numbers[2] = operators.size() > 1 ? static_cast<std::int64_t>(c) : 0;
  return problem;
}

// The largest number a problem writes: the range in 结果 mode, one less in 运算数 mode.
std::uint64_t MostOf(const TShapeSettings& settings) {
  return static_cast<std::uint64_t>(settings.Mode == TLimitMode::lmResult ? settings.Range : settings.Range - 1);
}

// ---- Sums and differences, column by column.

// A pattern of sums drawn by the column automaton; `written` are the automaton's numbers the problem writes, in order.
class TSumShape final : public TProblemShape {
 public:
  TSumShape(std::string_view operators, const TColumnShape& columns, std::vector<int> written, std::uint64_t most)
      : operators_(operators), sums_(columns), written_(std::move(written)), most_(most) {}

  TWideCount Count() const override { return sums_.Count(); }
  TChainProblem At(const TWideCount& index) const override {
    const TColumnSums::TValues values = sums_.At(index);
    return Problem(operators_, values[written_[0]], values[written_[1]], written_.size() > 2 ? values[written_[2]] : 0);
  }
  std::uint64_t MostWritten() const override { return most_; }

 private:
  std::string operators_;
  TColumnSums sums_;
  std::vector<int> written_;
  std::uint64_t most_;
};

// Each pattern of sums as the automaton's numbers: every number written and every running result, with the bounds
// and the "not 0" the mode and the options put on them. In 结果 mode the range bounds the result, the minuend and
// every running result, and each number and result is at least 1; in 运算数 mode each written number is below the
// range and nothing below 0 is drawn once a carry rule is set or in a chain. 不出太简单的题 keeps every number and
// result from 0.
std::unique_ptr<TProblemShape> SumShape(std::string_view operators, const TShapeSettings& settings) {
  const bool result = settings.Mode == TLimitMode::lmResult;
  const bool easyBanned = settings.Options.NotTooEasy;
  const std::uint64_t range = static_cast<std::uint64_t>(settings.Range);
  // A written number: below the range in 运算数 mode.
  const TColumnNumber written{!result, range - 1, result || easyBanned};
  // A difference: bounded through the sum it is part of, kept from 0 as a written number is.
  const TColumnNumber free{false, 0, result || easyBanned};
  // A running result bounded only through the numbers it is made of, and never 0 when they are not.
  const TColumnNumber loose{false, 0, false};
  const auto bounded = [&](bool positive) { return TColumnNumber{true, result ? range : range - 1, positive}; };

  TColumnShape shape;
  shape.Carry = settings.Options.Carry;
  std::vector<int> writes;
  if (operators == "+") {
    // x + y = s
    shape.Numbers = {written, written, result ? bounded(false) : loose};
    shape.Sums = {{0, 1, 2, 1}};
    shape.AddendsInOrder = settings.OnePerPair;
    writes = {0, 1};
  } else if (operators == "-") {
    // d + b = a: a − b
    shape.Numbers = {free, written, bounded(false)};
    shape.Sums = {{0, 1, 2, 1}};
    writes = {2, 1};
  } else if (operators == "++") {
    // a + b = s1, s1 + c = s2
    shape.Numbers = {written, written, loose, written, result ? bounded(false) : loose};
    shape.Shared = 2;
    shape.Sums = {{0, 1, 2, 0}, {2, 3, 4, 3}};
    writes = {0, 1, 3};
  } else if (operators == "--") {
    // d + c = s1, s1 + b = a: a − b − c
    shape.Numbers = {free, written, loose, written, bounded(false)};
    shape.Shared = 2;
    shape.Sums = {{0, 1, 2, 1}, {2, 3, 4, 3}};
    writes = {4, 3, 1};
  } else if (operators == "+-") {
    // a + b = s1, d + c = s1: a + b − c
    shape.Numbers = {written, written, result ? bounded(false) : loose, free, written};
    shape.Shared = 2;
    shape.Sums = {{0, 1, 2, 0}, {3, 4, 2, 4}};
    writes = {0, 1, 4};
  } else if (operators == "-+") {
    // s1 + b = a, s1 + c = r: a − b + c
    shape.Numbers = {free, written, bounded(false), written, result ? bounded(false) : loose};
    shape.Sums = {{0, 1, 2, 1}, {0, 3, 4, 3}};
    writes = {2, 1, 3};
  } else {
    throw std::invalid_argument("SumShape: not a pattern of sums");
  }
  return std::make_unique<TSumShape>(operators, shape, std::move(writes), MostOf(settings));
}

// ---- Sums of numbers of at least 1 up to the range, with no carry rule: closed forms.

// The pairs (x, y), x, y ≥ 1, x + y ≤ most, numbered by their sum and then x; or one per pair, x ≤ y, numbered by
// x and then y. The triples (a, b, c), each at least 1, a + b + c ≤ most, numbered by their sum and then as the
// pairs of that sum less 1. Each first number comes from a square or cube root, corrected exactly.
class TSimplexShape final : public TProblemShape {
 public:
  TSimplexShape(std::string_view operators, std::uint64_t most, bool onePerPair)
      : operators_(operators), most_(most), onePerPair_(onePerPair) {}

  TWideCount Count() const override {
    if (operators_.size() > 1) return TWideCount(most_) * (most_ - 1) * (most_ - 2) / 6;
    if (onePerPair_) return Before(most_ / 2 + 1);
    return TWideCount(most_) * (most_ - 1) / 2;
  }
  TChainProblem At(const TWideCount& index) const override {
    if (operators_.size() == 1) {
      const auto [x, y] = onePerPair_ ? PairInOrder(index.Low()) : Pair(index.Low());
      // "+": x + y; "-": (x + y) − y.
      return operators_ == "+" ? Problem("+", x, y) : Problem("-", x + y, y);
    }
    // The sum s: C(s − 1, 3) triples come before it; in 64 bits when they all fit.
    if (most_ < 2'000'000) {
      const std::uint64_t i = index.Low();
      const auto before = [](std::uint64_t s) { return (s - 1) * (s - 2) * (s - 3) / 6; };
      auto sum = std::max<std::uint64_t>(3, static_cast<std::uint64_t>(std::cbrt(6.0 * static_cast<double>(i))) + 1);
      while (sum > 3 && before(sum) > i) --sum;
      while (before(sum + 1) <= i) ++sum;
      const auto [a, b] = Pair(i - before(sum));
      const std::uint64_t c = sum - a - b;
      return operators_ == "++" ? Problem("++", a, b, c) : Problem("--", sum, c, b);
    }
    // C(s − 1, 3) with the 6 divided out of its factors first: no 128-bit division.
    const auto before = [](std::uint64_t s) {
      std::uint64_t factors[3] = {s - 1, s - 2, s - 3};
      for (std::uint64_t& f : factors)
        if (f % 3 == 0) {
          f /= 3;
          break;
        }
      for (std::uint64_t& f : factors)
        if (f % 2 == 0) {
          f /= 2;
          break;
        }
      return TWideCount(factors[0]) * factors[1] * factors[2];
    };
    // A double's cube root is within one of the sum at every range; the loops settle it exactly.
    auto sum = static_cast<std::uint64_t>(std::cbrt(6.0 * (static_cast<double>(index.High()) * 18446744073709551616.0 +
                                                           static_cast<double>(index.Low())))) +
               1;
    sum = std::max<std::uint64_t>(sum, 3);
    while (sum > 3 && before(sum) > index) --sum;
    while (before(sum + 1) <= index) ++sum;
    const auto [a, b] = Pair((index - before(sum)).Low());
    const std::uint64_t c = sum - a - b;
    // "++": a + b + c; "--": (a + b + c) − c − b.
    return operators_ == "++" ? Problem("++", a, b, c) : Problem("--", sum, c, b);
  }
  std::uint64_t MostWritten() const override { return most_; }

 private:
  // m(m + 1)/2 pairs come before the sum m + 2.
  static std::pair<std::uint64_t, std::uint64_t> Pair(std::uint64_t i) {
    auto m = static_cast<std::uint64_t>((std::sqrt(8.0 * static_cast<double>(i) + 1) - 1) / 2);
    while (m > 0 && m * (m + 1) / 2 > i) --m;
    while ((m + 1) * (m + 2) / 2 <= i) ++m;
    const std::uint64_t x = 1 + (i - m * (m + 1) / 2);
    return {x, m + 2 - x};
  }
  // (x − 1)(most + 1 − x) pairs x ≤ y come before x.
  std::uint64_t Before(std::uint64_t x) const { return (x - 1) * (most_ + 1 - x); }
  std::pair<std::uint64_t, std::uint64_t> PairInOrder(std::uint64_t i) const {
    const long double n = static_cast<long double>(most_);
    auto x = 1 + static_cast<std::uint64_t>((n - std::sqrt(std::max(0.0L, n * n - 4.0L * i))) / 2);
    x = std::min(x, most_ / 2);
    while (x > 1 && Before(x) > i) --x;
    while (x < most_ / 2 && Before(x + 1) <= i) ++x;
    return {x, x + (i - Before(x))};
  }

  std::string operators_;
  std::uint64_t most_;
  bool onePerPair_;
};

// ---- Free numbers: each over a range of its own, or a pair once in either order.

class TBoxShape final : public TProblemShape {
 public:
  // `first` … `last` for every number; `unequal`: the two numbers differ; `ordered`: the first ≤ the second.
  TBoxShape(std::string_view operators, std::uint64_t first, std::uint64_t last, bool unequal, bool ordered)
      : operators_(operators),
        first_(first),
        side_(last >= first ? last - first + 1 : 0),
        unequal_(unequal),
        ordered_(ordered) {}

  TWideCount Count() const override {
    if (operators_.size() > 1) return TWideCount(side_) * side_ * side_;
    if (ordered_) return TWideCount(side_) * (side_ + 1) / 2;
    return TWideCount(side_) * (unequal_ ? side_ - 1 : side_);
  }
  TChainProblem At(const TWideCount& index) const override {
    const std::uint64_t i = index.Low();  // a box below the largest range has fewer than 2^64 pairs
    if (operators_.size() > 1) {
      const TWideCount::TDivision last = index.DivideBy(side_);
      const TWideCount::TDivision middle = last.Quotient.DivideBy(side_);
      return Problem(operators_, first_ + middle.Quotient.Low(), first_ + middle.Remainder.Low(),
                     first_ + last.Remainder.Low());
    }
    if (ordered_) {
      // Pairs (x, y), x ≤ y, numbered by y and then x: y's pairs start at y·(y + 1)/2.
      std::uint64_t y = static_cast<std::uint64_t>((std::sqrt(8.0 * static_cast<double>(i) + 1) - 1) / 2);
      while (y * (y + 1) / 2 > i) --y;
      while ((y + 1) * (y + 2) / 2 <= i) ++y;
      return Problem(operators_, first_ + (i - y * (y + 1) / 2), first_ + y);
    }
    const std::uint64_t across = unequal_ ? side_ - 1 : side_;
    const std::uint64_t x = i / across, rest = i % across;
    const std::uint64_t y = unequal_ && rest >= x ? rest + 1 : rest;
    return Problem(operators_, first_ + x, first_ + y);
  }
  std::uint64_t MostWritten() const override { return first_ + side_ - 1; }
  bool MayLeaveRemainder() const override { return operators_ == "/"; }

 private:
  std::string operators_;
  std::uint64_t first_, side_;
  bool unequal_, ordered_;
};

// ---- The small sets: every problem listed.

class TListShape final : public TProblemShape {
 public:
  explicit TListShape(std::vector<TChainProblem> problems) : problems_(std::move(problems)) {
    for (const TChainProblem& problem : problems_) {
      for (int i = 0; i < problem.Count; ++i) most_ = std::max(most_, static_cast<std::uint64_t>(problem.Numbers[i]));
      if (problem.Count == 2 && problem.Operators[0] == '/' && problem.Numbers[1] != 0 &&
          problem.Numbers[0] % problem.Numbers[1] != 0)
        remainder_ = true;
    }
  }

  TWideCount Count() const override { return problems_.size(); }
  TChainProblem At(const TWideCount& index) const override { return problems_[index.Low()]; }
  std::uint64_t MostWritten() const override { return most_; }
  bool MayLeaveRemainder() const override { return remainder_; }

 private:
  std::vector<TChainProblem> problems_;
  std::uint64_t most_ = 0;
  bool remainder_ = false;
};

// 表内: every factor, divisor and quotient 1 … 9, so a dividend is at most 9·9 + 8 and every other number at most
// 9; trying each candidate against the rules is quicker than anything cleverer.
std::unique_ptr<TProblemShape> TableShape(std::string_view operators, const TShapeSettings& settings) {
  const std::int64_t firstMost = std::min<std::int64_t>(99, static_cast<std::int64_t>(MostOf(settings)));
  std::vector<TChainProblem> problems;
  const bool chain = operators.size() > 1;
  for (std::int64_t a = 0; a <= firstMost; ++a) {
    for (std::int64_t b = 0; b <= 9; ++b) {
      for (std::int64_t c = 0; c <= (chain ? 9 : 0); ++c) {
        const TChainProblem problem = Problem(operators, a, b, c);
        if (settings.OnePerPair && operators == "x" && a > b) continue;
        if (Allowed(problem, settings.Mode, settings.Range, settings.Options)) problems.push_back(problem);
      }
    }
  }
  return std::make_unique<TListShape>(std::move(problems));
}

// ---- Products and exact divisions in 结果 mode: factor pairs of at least 2 under the range.

class TProductPairShape final : public TProblemShape {
 public:
  TProductPairShape(char op, std::uint64_t most, bool onePerPair)
      : op_(op), pairs_(most), onePerPair_(onePerPair), most_(most) {}

  TWideCount Count() const override { return onePerPair_ ? pairs_.Unordered() : pairs_.Ordered(); }
  TChainProblem At(const TWideCount& index) const override {
    const auto [u, v] = onePerPair_ ? pairs_.UnorderedAt(index.Low()) : pairs_.OrderedAt(index.Low());
    // A division: u the divisor, v the quotient.
    return op_ == 'x' ? Problem("x", u, v) : Problem("/", u * v, u);
  }
  std::uint64_t MostWritten() const override { return most_; }

 private:
  char op_;
  TProductPairs pairs_;
  bool onePerPair_;
  std::uint64_t most_;
};

// ---- Divisions counted divisor by divisor.

// A divisor's problems, numbered from 0: the dividend (and for "/x" the factor) of each.
using TDivisorProblem = TChainProblem (*)(std::uint64_t divisor, std::uint64_t quotient, std::uint64_t within,
                                          std::uint64_t range);

class TDivisorShape final : public TProblemShape {
 public:
  TDivisorShape(TDivisorBlocks blocks, TDivisorProblem problem, std::uint64_t range, std::uint64_t most, bool remainder)
      : blocks_(std::move(blocks)), problem_(problem), range_(range), most_(most), remainder_(remainder) {}

  TWideCount Count() const override { return blocks_.Count(); }
  TChainProblem At(const TWideCount& index) const override {
    const TDivisorBlocks::TPlace place = blocks_.At(index);
    return problem_(place.Divisor, place.Quotient, place.Within.Low(), range_);
  }
  std::uint64_t MostWritten() const override { return most_; }
  bool MayLeaveRemainder() const override { return remainder_; }

 private:
  TDivisorBlocks blocks_;
  TDivisorProblem problem_;
  std::uint64_t range_, most_;
  bool remainder_;
};

// The `within`-th number from `first` on that b does not divide.
std::uint64_t NonMultiple(std::uint64_t first, std::uint64_t b, std::uint64_t within) {
  // From a multiple of b, each b − 1 numbers that b does not divide are followed by one it does.
  return first + within + within / (b - 1);
}

std::unique_ptr<TProblemShape> DivisionShape(const TShapeSettings& settings) {
  const std::uint64_t n = static_cast<std::uint64_t>(settings.Range);
  const bool easyBanned = settings.Options.NotTooEasy;
  const auto make = [&](std::uint64_t first, std::uint64_t last, std::uint64_t quotientOf,
                        TDivisorBlocks::TConstant constant, int slope, TDivisorProblem problem, bool remainder) {
    return std::make_unique<TDivisorShape>(TDivisorBlocks(first, last, quotientOf, constant, slope), problem, n,
                                           MostOf(settings), remainder);
  };
  const TRemainderRule rule = settings.Options.Remainder;
  if (settings.Mode == TLimitMode::lmResult) {
    if (rule != TRemainderRule::rrAlways) return std::make_unique<TProductPairShape>('/', n, false);
    // Dividends b + 1 … n that b does not divide: n − b of them less the n / b − 1 multiples.
    return make(
        2, n - 1, n, [n](std::uint64_t t) { return TWideCount(n + 1 - t); }, -1,
        [](std::uint64_t b, std::uint64_t, std::uint64_t within, std::uint64_t) {
          return Problem("/", NonMultiple(b + 1, b, within), b);
        },
        true);
  }
  // 运算数 mode: dividend and divisor below the range; t = (n − 1) / b multiples of b above 0 among them.
  switch (rule) {
    case TRemainderRule::rrAny:
      if (!easyBanned) return std::make_unique<TBoxShape>("/", 0, n - 1, false, false);
      // Divisor at least 2, quotient at least 1: dividends b … n − 1.
      return make(
          2, n - 1, n - 1, [n](std::uint64_t) { return TWideCount(n); }, -1,
          [](std::uint64_t b, std::uint64_t, std::uint64_t within, std::uint64_t) {
            return Problem("/", b + within, b);
          },
          true);
    case TRemainderRule::rrExact:
      if (!easyBanned)
        return make(
            1, n - 1, n - 1, [](std::uint64_t t) { return TWideCount(t + 1); }, 0,
            [](std::uint64_t b, std::uint64_t, std::uint64_t within, std::uint64_t) {
              return Problem("/", b * within, b);
            },
            false);
      return make(
          2, n - 1, n - 1, [](std::uint64_t t) { return TWideCount(t); }, 0,
          [](std::uint64_t b, std::uint64_t, std::uint64_t within, std::uint64_t) {
            return Problem("/", b * (within + 1), b);
          },
          false);
    case TRemainderRule::rrAlways:
      if (!easyBanned)
        return make(
            2, n - 1, n - 1, [n](std::uint64_t t) { return TWideCount(n - 1 - t); }, 0,
            [](std::uint64_t b, std::uint64_t, std::uint64_t within, std::uint64_t) {
              return Problem("/", NonMultiple(1, b, within), b);
            },
            true);
      return make(
          2, n - 1, n - 1, [n](std::uint64_t t) { return TWideCount(n - t); }, -1,
          [](std::uint64_t b, std::uint64_t, std::uint64_t within, std::uint64_t) {
            return Problem("/", NonMultiple(b + 1, b, within), b);
          },
          true);
  }
  throw std::invalid_argument("DivisionShape: unknown remainder rule");
}

// a ÷ b × c: counted by the first quotient in 结果 mode, by the divisor in 运算数 mode.
std::unique_ptr<TProblemShape> DivideMultiplyShape(const TShapeSettings& settings) {
  const std::uint64_t n = static_cast<std::uint64_t>(settings.Range);
  if (settings.Mode == TLimitMode::lmResult) {
    // Quotient q ≥ 2; divisor b and factor c each 2 … n / q.
    return std::make_unique<TDivisorShape>(
        TDivisorBlocks(
            2, n / 2, n, [](std::uint64_t t) { return TWideCount(t - 1) * (t - 1); }, 0),
        [](std::uint64_t q, std::uint64_t t, std::uint64_t within, std::uint64_t) {
          const std::uint64_t b = 2 + within / (t - 1), c = 2 + within % (t - 1);
          return Problem("/x", b * q, b, c);
        },
        n, MostOf(settings), false);
  }
  if (!settings.Options.NotTooEasy) {
    // Divisor b ≥ 1, quotient 0 … (n − 1) / b, factor 0 … n − 1.
    return std::make_unique<TDivisorShape>(
        TDivisorBlocks(
            1, n - 1, n - 1, [n](std::uint64_t t) { return TWideCount(t + 1) * n; }, 0),
        [](std::uint64_t b, std::uint64_t, std::uint64_t within, std::uint64_t range) {
          return Problem("/x", b * (within / range), b, within % range);
        },
        n, MostOf(settings), false);
  }
  // No 0 and no factor 1: divisor ≥ 2, quotient 2 … (n − 1) / b, factor 2 … n − 1.
  return std::make_unique<TDivisorShape>(
      TDivisorBlocks(
          2, n - 1, n - 1, [n](std::uint64_t t) { return t < 2 ? TWideCount(0) : TWideCount(t - 1) * (n - 2); }, 0),
      [](std::uint64_t b, std::uint64_t, std::uint64_t within, std::uint64_t range) {
        return Problem("/x", b * (2 + within / (range - 2)), b, 2 + within % (range - 2));
      },
      n, MostOf(settings), false);
}

// ---- Chains of products and exact divisions.

class TTripleShape final : public TProblemShape {
 public:
  TTripleShape(char op, std::uint64_t most, std::uint64_t least, std::uint64_t written)
      : op_(op), triples_(most, least), written_(written) {}

  TWideCount Count() const override { return triples_.Ordered(); }
  TChainProblem At(const TWideCount& index) const override {
    const auto [u, v, w] = triples_.OrderedAt(index.Low());
    // A chain of divisions: u and v the divisors, w the last quotient.
    return op_ == 'x' ? Problem("xx", u, v, w) : Problem("//", u * v * w, u, v);
  }
  std::uint64_t MostWritten() const override { return written_; }

 private:
  char op_;
  TProductTriples triples_;
  std::uint64_t written_;
};

// 0 ÷ b ÷ c in 运算数 mode: every pair of divisors 1 … range − 1.
class TZeroDividendShape final : public TProblemShape {
 public:
  explicit TZeroDividendShape(std::uint64_t range) : divisors_(range - 1) {}

  TWideCount Count() const override { return TWideCount(divisors_) * divisors_; }
  TChainProblem At(const TWideCount& index) const override {
    const std::uint64_t i = index.Low();
    return Problem("//", 0, 1 + i / divisors_, 1 + i % divisors_);
  }
  std::uint64_t MostWritten() const override { return divisors_; }

 private:
  std::uint64_t divisors_;
};

// a ÷ b ÷ c with a last quotient of 1: the pairs of divisors, each at least 2.
class TPairOfDivisorsShape final : public TProblemShape {
 public:
  TPairOfDivisorsShape(std::uint64_t most, std::uint64_t written) : pairs_(most), written_(written) {}

  TWideCount Count() const override { return pairs_.Ordered(); }
  TChainProblem At(const TWideCount& index) const override {
    const auto [b, c] = pairs_.OrderedAt(index.Low());
    return Problem("//", b * c, b, c);
  }
  std::uint64_t MostWritten() const override { return written_; }

 private:
  TProductPairs pairs_;
  std::uint64_t written_;
};

// a × b ÷ c in 结果 mode: a product m = a·b ≤ range stands for (d(m) − 2)² problems, d(m) its number of
// divisors: a and c each any divisor of m but 1 and m. Counted over every m, so only up to a range.
class TProductQuotientShape final : public TProblemShape {
 public:
  explicit TProductQuotientShape(std::uint64_t range) : divisors_(range + 1, 0), before_(range + 2, 0) {
    for (std::uint64_t d = 1; d <= range; ++d)
      for (std::uint64_t m = d; m <= range; m += d) ++divisors_[m];
    for (std::uint64_t m = 0; m <= range; ++m) {
      const std::uint64_t ways = divisors_[m] > 2 ? divisors_[m] - 2 : 0;
      before_[m + 1] = before_[m] + ways * ways;
    }
  }

  TWideCount Count() const override { return before_.back(); }
  TChainProblem At(const TWideCount& index) const override {
    const std::uint64_t i = index.Low();
    const std::uint64_t m =
        static_cast<std::uint64_t>(std::upper_bound(before_.begin(), before_.end(), i) - before_.begin()) - 1;
    const std::uint64_t ways = divisors_[m] - 2, within = i - before_[m];
    return Problem("x/", NthDivisor(m, within / ways), m / NthDivisor(m, within / ways), NthDivisor(m, within % ways));
  }
  std::uint64_t MostWritten() const override { return before_.size() - 2; }

 private:
  // The divisors of m from 2 to m / 2, in increasing order.
  static std::uint64_t NthDivisor(std::uint64_t m, std::uint64_t n) {
    std::vector<std::uint64_t> small, large;
    for (std::uint64_t d = 2; d * d <= m; ++d) {
      if (m % d != 0) continue;
      small.push_back(d);
      if (d * d != m) large.push_back(m / d);
    }
    if (n < small.size()) return small[n];
    return large[large.size() - 1 - (n - small.size())];
  }

  std::vector<std::uint8_t> divisors_;
  std::vector<std::uint64_t> before_;
};

// a × b ÷ c in 运算数 mode: a, b and c below the range, c dividing a·b. For each a and c, b runs over the
// multiples of c / gcd(a, c); counted for every a, so only up to a small range.
class TOperandProductQuotientShape final : public TProblemShape {
 public:
  TOperandProductQuotientShape(std::uint64_t range, bool easyBanned)
      : range_(range), least_(easyBanned ? 2 : 0), leastDivisor_(easyBanned ? 2 : 1), before_(1, 0) {
    for (std::uint64_t a = least_; a < range_; ++a) {
      std::uint64_t total = 0;
      for (std::uint64_t c = leastDivisor_; c < range_; ++c) total += Partners(a, c);
      before_.push_back(before_.back() + total);
    }
  }

  TWideCount Count() const override { return before_.back(); }
  TChainProblem At(const TWideCount& index) const override {
    std::uint64_t i = index.Low();
    const std::size_t entry =
        static_cast<std::size_t>(std::upper_bound(before_.begin(), before_.end(), i) - before_.begin()) - 1;
    const std::uint64_t a = least_ + entry;
    i -= before_[entry];
    for (std::uint64_t c = leastDivisor_;; ++c) {
      const std::uint64_t partners = Partners(a, c);
      if (i < partners) {
        const std::uint64_t step = c / std::gcd(a, c);
        const std::uint64_t first = (least_ + step - 1) / step * step;
        return Problem("x/", a, first + i * step, c);
      }
      i -= partners;
    }
  }
  std::uint64_t MostWritten() const override { return range_ - 1; }

 private:
  // The b of least_ … range − 1 that make c divide a·b: the multiples of c / gcd(a, c).
  std::uint64_t Partners(std::uint64_t a, std::uint64_t c) const {
    const std::uint64_t step = c / std::gcd(a, c);
    const std::uint64_t below = least_ == 0 ? 0 : (least_ - 1) / step + 1;  // multiples below least_, 0 among them
    return (range_ - 1) / step + 1 - below;
  }

  std::uint64_t range_, least_, leastDivisor_;
  std::vector<std::uint64_t> before_;
};

// One shape made of others, one after another.
class TJoinedShape final : public TProblemShape {
 public:
  explicit TJoinedShape(std::vector<std::unique_ptr<TProblemShape>> parts) : parts_(std::move(parts)) {}

  TWideCount Count() const override {
    TWideCount total;
    for (const auto& part : parts_) total += part->Count();
    return total;
  }
  TChainProblem At(const TWideCount& index) const override {
    TWideCount rest = index;
    for (const auto& part : parts_) {
      const TWideCount count = part->Count();
      if (rest < count) return part->At(rest);
      rest -= count;
    }
    throw std::out_of_range("TJoinedShape::At: no problem of that index");
  }
  std::uint64_t MostWritten() const override {
    std::uint64_t most = 0;
    for (const auto& part : parts_) most = std::max(most, part->MostWritten());
    return most;
  }

 private:
  std::vector<std::unique_ptr<TProblemShape>> parts_;
};

std::unique_ptr<TProblemShape> Joined(std::unique_ptr<TProblemShape> first, std::unique_ptr<TProblemShape> second) {
  std::vector<std::unique_ptr<TProblemShape>> parts;
  parts.push_back(std::move(first));
  parts.push_back(std::move(second));
  return std::make_unique<TJoinedShape>(std::move(parts));
}

// ---- How far the hard patterns are counted: each within a few milliseconds, so that the dialog's count stays
// live. Chains of three products or divisions go through about 2·range^(2/3) factor pairs (62,000 at ten million);
// a × b ÷ c counts the divisors of every product up to the range, and in 运算数 mode every pair a, c.

constexpr std::int64_t kTriplesMost = 10'000'000;
constexpr std::int64_t kProductQuotientMost = 100'000;
constexpr std::int64_t kOperandProductQuotientMost = 300;

[[noreturn]] void TooLarge(std::string_view what, std::int64_t most) {
  throw EProblemOptions("按现在的设置，" + std::string(what) + "时范围最大只能到 " + std::to_string(most) +
                        "，请把范围改小一些，或者换一种题型。");
}

}  // namespace

std::unique_ptr<TProblemShape> MakeShape(std::string_view operators, const TShapeSettings& settings) {
  const TProblemOptions& options = settings.Options;
  const bool result = settings.Mode == TLimitMode::lmResult;
  const std::uint64_t n = static_cast<std::uint64_t>(settings.Range);
  const bool easyBanned = options.NotTooEasy;
  const bool products = operators.find_first_of("x/") != std::string_view::npos;
  // A chain's divisions always come out even: none can leave the remainder 都有余数 asks for.
  if (operators.size() > 1 && operators.find('/') != std::string_view::npos &&
      options.Remainder == TRemainderRule::rrAlways)
    return std::make_unique<TListShape>(std::vector<TChainProblem>{});
  if (products && options.Table == TTableRule::trWithinTable) return TableShape(operators, settings);

  // Without a carry rule: in 结果 mode sums and differences of numbers of at least 1 up to the range; in 运算数
  // mode free numbers, 3-8 too, but not 5-5 when it is too easy.
  const bool plainSums = options.Carry == TCarryRule::crAny && !products;
  if (plainSums && result && (operators == "+" || operators == "-" || operators == "++" || operators == "--"))
    return std::make_unique<TSimplexShape>(operators, n, settings.OnePerPair && operators == "+");
  if (plainSums && !result && (operators == "+" || operators == "++"))
    return std::make_unique<TBoxShape>(operators, easyBanned ? 1 : 0, n - 1, false, settings.OnePerPair);
  if (plainSums && !result && operators == "-")
    return std::make_unique<TBoxShape>(operators, easyBanned ? 1 : 0, n - 1, easyBanned, false);
  if (!products) return SumShape(operators, settings);
  if (operators == "x") {
    if (result) return std::make_unique<TProductPairShape>('x', n, settings.OnePerPair);
    return std::make_unique<TBoxShape>(operators, easyBanned ? 2 : 0, n - 1, false, settings.OnePerPair);
  }
  if (operators == "/") return DivisionShape(settings);
  if (operators == "/x") return DivideMultiplyShape(settings);
  if (operators == "xx") {
    if (!result) return std::make_unique<TBoxShape>(operators, easyBanned ? 2 : 0, n - 1, false, false);
    if (settings.Range > kTriplesMost) TooLarge("出三个数的连乘", kTriplesMost);
    return std::make_unique<TTripleShape>('x', n, 2, n);
  }
  if (operators == "//") {
    if (result) {
      if (settings.Range > kTriplesMost) TooLarge("出三个数的连除", kTriplesMost);
      return std::make_unique<TTripleShape>('/', n, 2, n);
    }
    // Dividends up to n − 1: divisors and last quotient each at least 1, or with no 0 and no ÷1 at least 2 and
    // a last quotient of 1 besides.
    const std::uint64_t least = easyBanned ? 2 : 1;
    if (settings.Range > kTriplesMost) TooLarge("出三个数的连除", kTriplesMost);
    auto triples = std::make_unique<TTripleShape>('/', n - 1, least, n - 1);
    if (easyBanned) return Joined(std::move(triples), std::make_unique<TPairOfDivisorsShape>(n - 1, n - 1));
    // 0 ÷ b ÷ c for any divisors.
    return Joined(std::move(triples), std::make_unique<TZeroDividendShape>(n));
  }
  if (operators == "x/") {
    if (result) {
      if (settings.Range > kProductQuotientMost) TooLarge("出三个数的乘除混合", kProductQuotientMost);
      return std::make_unique<TProductQuotientShape>(n);
    }
    if (settings.Range > kOperandProductQuotientMost)
      TooLarge("在“运算数”方式下出三个数的乘除混合", kOperandProductQuotientMost);
    return std::make_unique<TOperandProductQuotientShape>(n, easyBanned);
  }
  throw std::invalid_argument("MakeShape: unknown operators");
}

}  // namespace kousuan
