/*
 * Checks that drawn problems are allowed ones in the right proportions, and that operators are
 * picked evenly. At small ranges a seeded generator feeds DrawProblem, the pairs are tallied, and
 * the tally meets an enumerated distribution in a chi-square test; a hand-written list checks that
 * enumeration in turn. At the largest range the tally is kept by decades of one operand and
 * compared with probabilities computed from partner counts. Seeds are fixed, so a run repeats
 * exactly.
 */
#include "problem_drawing.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>

#include "distribution.h"

namespace kousuan {
namespace {

using testing_support::ChiSquare;
using testing_support::ChiSquareCritical;
using testing_support::ExactDistribution;
using testing_support::TPair;

struct DrawingCase {
  char op;
  TLimitMode mode;
  std::int32_t range;
};

// GoogleTest accepts letters, digits and underscores in a case name, so the operator is spelled
// out: {'/', lmResult, 1000} becomes DivResult1000. Names must also differ within the suite, hence
// all three fields take part.
std::string Name(const testing::TestParamInfo<DrawingCase>& info) {
  const char* op = info.param.op == '+' ? "Add" : info.param.op == '-' ? "Sub" : info.param.op == 'x' ? "Mul" : "Div";
  const char* mode = info.param.mode == TLimitMode::lmResult ? "Result" : "Operands";
  return std::string(op) + mode + std::to_string(info.param.range);
}

class DrawProblemDistributionTest : public testing::TestWithParam<DrawingCase> {};

// Every allowed problem turns up, nothing else does, and the counts fit equal likelihood.
TEST_P(DrawProblemDistributionTest, MatchesTheExactDistribution) {
  const auto [op, mode, range] = GetParam();
  const std::map<TPair, double> expected = ExactDistribution(op, mode, range);
  // Stops before size() - 1 below, which would wrap around for an empty map.
  ASSERT_FALSE(expected.empty());
  // At least 20 draws per problem on average, so under equal likelihood a given one is missed with
  // a chance of about e^-20. Small cases are raised to the floor: 45 problems would need 900 draws
  // but get 20000.
  const std::int64_t draws = std::max<std::int64_t>(20 * static_cast<std::int64_t>(expected.size()), 20000);

  TRandomSource random(0x5eed + static_cast<std::uint64_t>(range));
  std::map<TPair, std::int64_t> observed;
  for (std::int64_t i = 0; i < draws; ++i) {
    const TProblem problem = DrawProblem(op, mode, range, random);
    ASSERT_EQ(problem.Operator, op);
    ++observed[{problem.Left, problem.Right}];
  }

  // A pair outside the map has no probability to be measured against, so the test ends here,
  // before the chi-square.
  for (const auto& [pair, count] : observed)
    ASSERT_TRUE(expected.contains(pair)) << pair.first << op << pair.second << " is not allowed";
  EXPECT_EQ(observed.size(), expected.size()) << "some allowed problems never turned up";
  // The counts must add up to draws, which leaves one fewer of them free: 44 for 45 problems.
  const double df = static_cast<double>(expected.size() - 1);
  EXPECT_LT(ChiSquare(observed, expected, draws), ChiSquareCritical(df));
}

std::vector<DrawingCase> AllCases() {
  std::vector<DrawingCase> cases;
  // 10 is the smallest range DrawProblem accepts; 11 and 37 are odd, so halving them truncates.
  for (const std::int32_t range : {10, 11, 37, 100})
    for (const char op : {'+', '-', 'x', '/'})
      for (const TLimitMode mode : {TLimitMode::lmResult, TLimitMode::lmOperands}) cases.push_back({op, mode, range});
  // Products and divisions have few enough allowed problems at 1000 to enumerate and fill every one.
  cases.push_back({'x', TLimitMode::lmResult, 1000});
  cases.push_back({'/', TLimitMode::lmResult, 1000});
  return cases;
}

INSTANTIATE_TEST_SUITE_P(SmallRanges, DrawProblemDistributionTest, testing::ValuesIn(AllCases()), Name);

TEST(ExactDistributionTest, SmallestRangeAllowsExactlyTheKnownProblems) {
  // Written out by hand, so the enumeration the distribution tests trust is itself checked.
  const auto keys = [](const std::map<TPair, double>& d) {
    // The map iterates in ascending pair order, so the lists below must be written in that order
    // too.
    std::vector<TPair> k;
    for (const auto& [pair, p] : d) k.push_back(pair);
    return k;
  };
  EXPECT_EQ(keys(ExactDistribution('x', TLimitMode::lmResult, 10)),
            (std::vector<TPair>{{2, 2}, {2, 3}, {2, 4}, {2, 5}, {3, 2}, {3, 3}, {4, 2}, {5, 2}}));
  EXPECT_EQ(keys(ExactDistribution('/', TLimitMode::lmResult, 10)),
            (std::vector<TPair>{{4, 2}, {6, 2}, {6, 3}, {8, 2}, {8, 4}, {9, 3}, {10, 2}, {10, 5}}));
  EXPECT_EQ(ExactDistribution('+', TLimitMode::lmResult, 10).size(), 45u);
  EXPECT_EQ(ExactDistribution('-', TLimitMode::lmResult, 10).size(), 45u);
}

// Σ floor(range / d) for d in first … last, a block of equal quotients at a time.
std::int64_t SumOfQuotients(std::int64_t range, std::int64_t first, std::int64_t last) {
  std::int64_t sum = 0;
  for (std::int64_t d = first; d <= last;) {
    const std::int64_t quotient = range / d;
    const std::int64_t blockEnd = std::min(last, range / quotient);
    sum += quotient * (blockEnd - d + 1);
    d = blockEnd + 1;
  }
  return sum;
}

// At the largest range the allowed problems are far too many to enumerate: check every bound on each draw, and
// the first operand's distribution over decades against its exact probability (proportional to the number of
// partners it admits: floor(range / a) − 1 of them).
TEST(DrawProblemTest, LargestRangeKeepsEveryBoundAndTheExactDistribution) {
  constexpr std::int64_t kRange = INT32_MAX;
  constexpr int kDraws = 200000;
  for (const char op : {'x', '/'}) {
    TRandomSource random(op);
    std::vector<std::int64_t> decadeCounts(10);
    for (int i = 0; i < kDraws; ++i) {
      const TProblem p = DrawProblem(op, TLimitMode::lmResult, kRange, random);
      // Widened to 64 bits so that left * right below cannot overflow while it is being checked
      // against the range.
      const std::int64_t left = p.Left, right = p.Right;
      // The factor, or the divisor, whose partner count sets its probability.
      std::int64_t first = left;
      if (op == 'x') {
        ASSERT_GE(left, 2);
        ASSERT_GE(right, 2);
        ASSERT_LE(left * right, kRange);
      } else {
        ASSERT_GE(right, 2);
        ASSERT_EQ(left % right, 0) << left << "/" << right;
        ASSERT_GE(left / right, 2);
        ASSERT_LE(left, kRange);
        // A divisor d admits the quotients 2 to floor(range / d), as many as the partners of a
        // factor d, so one expected distribution serves both operators.
        first = right;
      }
      // Digits less one: 2 to 9 give 0, 10 to 99 give 1. The largest value, kRange / 2 =
      // 1073741823, gives 9, the last of the ten counters.
      int decade = 0;
      for (std::int64_t v = first; v >= 10; v /= 10) ++decade;
      ++decadeCounts[decade];
    }

    // Takes off one partner per value, the factor or quotient 1. At range 10 the sum 12 less 4
    // values leaves 8, the length of the hand-written lists above.
    const auto partners = [](std::int64_t first, std::int64_t last) {
      return SumOfQuotients(kRange, first, last) - (last - first + 1);
    };
    const double total = static_cast<double>(partners(2, kRange / 2));
    double statistic = 0;
    int bins = 0;
    // Low must move before high, as it starts from the old high: 2 to 9, then 10 to 99. The last
    // bin is cut at kRange / 2.
    for (std::int64_t decade = 0, low = 2, high = 9; low <= kRange / 2;
         ++decade, low = high + 1, high = high * 10 + 9) {
      const double expected = kDraws * static_cast<double>(partners(low, std::min(high, kRange / 2))) / total;
      const double observed = static_cast<double>(decadeCounts[decade]);
      statistic += (observed - expected) * (observed - expected) / expected;
      ++bins;
    }
    EXPECT_LT(statistic, ChiSquareCritical(bins - 1)) << op;
  }
}

TEST(DrawProblemTest, OddRangeHalvesTruncatingForProducts) {
  TRandomSource random(11);
  std::int32_t largest = 0;
  for (int i = 0; i < 5000; ++i) {
    const TProblem p = DrawProblem('x', TLimitMode::lmResult, 11, random);
    largest = std::max({largest, p.Left, p.Right});
  }
  // Equality checks both sides: nothing above 5 appears, and 5 itself does.
  EXPECT_EQ(largest, 5);  // 5·2 = 10 ≤ 11, while 6·2 = 12 is not
}

TEST(DrawProblemTest, RefusesRangesBelowTen) {
  TRandomSource random(1);
  EXPECT_THROW(DrawProblem('+', TLimitMode::lmResult, 9, random), std::invalid_argument);
}

struct OperatorCase {
  const char* name;
  TOperationKind kind;
  char first;
  char second;  // the same as `first` for the kinds with one operator
};

class ChooseOperatorTest : public testing::TestWithParam<OperatorCase> {};

TEST_P(ChooseOperatorTest, PicksItsOperatorsEvenly) {
  const auto [name, kind, first, second] = GetParam();
  TRandomSource random(7);
  int firsts = 0;
  constexpr int kDraws = 10000;
  for (int i = 0; i < kDraws; ++i) {
    const char op = ChooseOperator(kind, random);
    ASSERT_TRUE(op == first || op == second) << op;
    firsts += op == first;
  }
  if (first == second) {
    EXPECT_EQ(firsts, kDraws);
  } else {
    EXPECT_NEAR(firsts, kDraws / 2, 250);  // 5 standard deviations
  }
}

INSTANTIATE_TEST_SUITE_P(Kinds, ChooseOperatorTest,
                         testing::Values(OperatorCase{"okAdd", TOperationKind::okAdd, '+', '+'},
                                         OperatorCase{"okSubtract", TOperationKind::okSubtract, '-', '-'},
                                         OperatorCase{"okMultiply", TOperationKind::okMultiply, 'x', 'x'},
                                         OperatorCase{"okDivide", TOperationKind::okDivide, '/', '/'},
                                         OperatorCase{"okAddSubtract", TOperationKind::okAddSubtract, '+', '-'},
                                         OperatorCase{"okMultiplyDivide", TOperationKind::okMultiplyDivide, 'x', '/'}),
                         [](const testing::TestParamInfo<OperatorCase>& info) { return std::string(info.param.name); });

// Both generators start from one seed, so equal next values show that no call advanced the first.
// With 2^30 possible values, a match by chance is very unlikely.
TEST(ChooseOperatorTest, SingleOperatorKindsDrawNothing) {
  TRandomSource used(3), untouched(3);
  for (const auto kind :
       {TOperationKind::okAdd, TOperationKind::okSubtract, TOperationKind::okMultiply, TOperationKind::okDivide})
    ChooseOperator(kind, used);
  EXPECT_EQ(used.Below(1u << 30), untouched.Below(1u << 30));
}

}  // namespace
}  // namespace kousuan
