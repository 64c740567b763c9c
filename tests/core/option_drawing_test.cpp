#include "option_drawing.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "distribution.h"
#include "option_rules_model.h"

namespace kousuan {
namespace {

using enum TOperationKind;
using model::TOptionProblem;
using testing_support::ChiSquareCritical;

constexpr auto R = TLimitMode::lmResult, O = TLimitMode::lmOperands;

TOptionProblem AsModel(const TChainProblem& problem) {
  TOptionProblem copy;
  copy.Numbers.assign(problem.Numbers, problem.Numbers + problem.Count);
  copy.Operators.assign(problem.Operators, problem.Operators + problem.Count - 1);
  return copy;
}

std::string Text(const TOptionProblem& problem) {
  std::string text = std::to_string(problem.Numbers[0]);
  for (std::size_t i = 0; i < problem.Operators.size(); ++i)
    text += problem.Operators[i] + std::to_string(problem.Numbers[i + 1]);
  return text;
}

// The same problem under 不重复: 3+4 and 4+3 are one.
TOptionProblem Identity(TOptionProblem problem) {
  if (problem.Numbers.size() == 2 && (problem.Operators == "+" || problem.Operators == "x") &&
      problem.Numbers[0] > problem.Numbers[1])
    std::swap(problem.Numbers[0], problem.Numbers[1]);
  return problem;
}

struct UniformCase {
  const char* name;
  TOperationKind kind;
  TLimitMode mode;
  std::int32_t range;
  TCarryRule carry = TCarryRule::crAny;
  TTableRule table = TTableRule::trAny;
  TRemainderRule remainder = TRemainderRule::rrAny;
  int numbers = 2;
  bool notTooEasy = false;
};

TProblemOptions OptionsOf(const UniformCase& c) {
  TProblemOptions o;
  o.Carry = c.carry;
  o.Table = c.table;
  o.Remainder = c.remainder;
  o.Numbers = c.numbers;
  o.NotTooEasy = c.notTooEasy;
  return o;
}

// Small sets of each way of counting, mixed kinds among them: a uniform draw over two patterns must weigh each by
// its size, not toss a coin between them.
const UniformCase kUniformCases[] = {
    {"CarryingSums", okAdd, R, 20, TCarryRule::crAlways},
    {"SumsWithoutCarry", okAdd, O, 20, TCarryRule::crNever},
    {"BorrowingDifferences", okSubtract, R, 30, TCarryRule::crAlways},
    {"SumsAndDifferencesNotTooEasy", okAddSubtract, O, 12, TCarryRule::crAny, TTableRule::trAny, TRemainderRule::rrAny,
     2, true},
    {"ChainsOfSumsAndDifferences", okAddSubtract, R, 12, TCarryRule::crNever, TTableRule::trAny, TRemainderRule::rrAny,
     3},
    {"TimesTables", okMultiply, R, 100, TCarryRule::crAny, TTableRule::trWithinTable},
    {"ProductsAndExactDivisions", okMultiplyDivide, R, 60},
    {"DivisionsWithRemainder", okDivide, R, 25, TCarryRule::crAny, TTableRule::trAny, TRemainderRule::rrAlways},
    {"MixedProductChains", okMultiplyDivide, R, 40, TCarryRule::crAny, TTableRule::trAny, TRemainderRule::rrAny, 3},
    {"ChainsOfDivisionsOfOperands", okDivide, O, 13, TCarryRule::crAny, TTableRule::trAny, TRemainderRule::rrAny, 3},
};

class UniformDrawingTest : public testing::TestWithParam<UniformCase> {};

// Every allowed problem turns up, nothing else does, and the counts fit equal likelihood (a fixed seed, so the
// outcome is the same on every run; the critical value is passed by chance once in 10,000 seeds).
TEST_P(UniformDrawingTest, EveryAllowedProblemIsEquallyLikely) {
  const UniformCase& c = GetParam();
  const TProblemOptions options = OptionsOf(c);
  const std::vector<TOptionProblem> allowed = model::ModelProblems(c.kind, c.mode, c.range, options);
  ASSERT_GT(allowed.size(), 1u);
  const std::int64_t draws = std::max<std::int64_t>(30 * static_cast<std::int64_t>(allowed.size()), 20000);
  TOptionDrawing drawing(c.kind, c.mode, c.range, options);
  TRandomSource random(0x5eed);
  std::map<TOptionProblem, std::int64_t> observed;
  for (std::int64_t i = 0; i < draws; ++i) ++observed[AsModel(drawing.Next(random).Problem)];

  const std::set<TOptionProblem> expected(allowed.begin(), allowed.end());
  for (const auto& [problem, count] : observed) ASSERT_TRUE(expected.contains(problem)) << Text(problem);
  EXPECT_EQ(observed.size(), expected.size()) << "some allowed problems never turned up";
  const double want = static_cast<double>(draws) / static_cast<double>(allowed.size());
  double statistic = 0;
  for (const TOptionProblem& problem : allowed) {
    const double got = static_cast<double>(observed[problem]);
    statistic += (got - want) * (got - want) / want;
  }
  EXPECT_LT(statistic, ChiSquareCritical(static_cast<double>(allowed.size() - 1)));
}

INSTANTIATE_TEST_SUITE_P(SmallSets, UniformDrawingTest, testing::ValuesIn(kUniformCases),
                         [](const testing::TestParamInfo<UniformCase>& info) { return std::string(info.param.name); });

// 不重复: every problem once before any comes again, however many the sheet asks for; 3+4 and 4+3 are one.
TEST(OptionDrawingTest, NoRepeatsUsesEveryProblemOnceARound) {
  for (const TOperationKind kind : {okAdd, okMultiplyDivide, okSubtract}) {
    TProblemOptions options;
    options.NoRepeats = true;
    options.Carry = kind == okSubtract ? TCarryRule::crAlways : TCarryRule::crAny;
    TOptionDrawing drawing(kind, R, 20, options);
    const std::uint64_t count = drawing.Set().Count().Low();
    ASSERT_EQ(count, model::ModelCount(kind, R, 20, options));
    TRandomSource random(3);
    for (int round = 0; round < 3; ++round) {
      std::set<TOptionProblem> seen;
      for (std::uint64_t i = 0; i < count; ++i) {
        const TOptionProblem problem = AsModel(drawing.Next(random).Problem);
        EXPECT_TRUE(model::ModelAllows(problem, R, 20, options)) << Text(problem);
        EXPECT_TRUE(seen.insert(Identity(problem)).second) << Text(problem) << " again in round " << round;
      }
    }
  }
}

// Past the size where every place is kept, the moved places are kept alone: a round still holds every problem once.
TEST(OptionDrawingTest, NoRepeatsOverALargeSetUsesEveryProblemOnce) {
  TProblemOptions options;
  options.NoRepeats = true;
  TOptionDrawing drawing(okAdd, O, 400, options);
  ASSERT_EQ(drawing.Set().Count(), TWideCount(400 * 401 / 2));  // x ≤ y below 400
  TRandomSource random(8);
  std::set<TOptionProblem> seen;
  for (int i = 0; i < 400 * 401 / 2; ++i)
    ASSERT_TRUE(seen.insert(Identity(AsModel(drawing.Next(random).Problem))).second) << "a repeat at draw " << i;
  EXPECT_EQ(seen.size(), 80200u);
  // The next round starts afresh.
  EXPECT_TRUE(seen.contains(Identity(AsModel(drawing.Next(random).Problem))));
}

// Drawing without replacement is still uniform: the first problem of a sheet is any problem with equal likelihood,
// and a pair of different numbers comes in either order.
TEST(OptionDrawingTest, NoRepeatsStartsUniformlyWithEitherOrder) {
  TProblemOptions options;
  options.NoRepeats = true;
  const std::vector<TOptionProblem> problems = model::ModelProblems(okAdd, R, 12, options);
  ASSERT_EQ(problems.size(), 36u);  // 1+1 … 6+6: 36 pairs with x ≤ y, x + y ≤ 12
  constexpr int kSheets = 36000;
  std::map<TOptionProblem, int> first;
  int smallerFirst = 0, larger = 0;
  TRandomSource random(11);
  for (int sheet = 0; sheet < kSheets; ++sheet) {
    TOptionDrawing drawing(okAdd, R, 12, options);
    const TOptionProblem problem = AsModel(drawing.Next(random).Problem);
    ++first[Identity(problem)];
    if (problem.Numbers[0] != problem.Numbers[1]) (problem.Numbers[0] < problem.Numbers[1] ? smallerFirst : larger)++;
  }
  double statistic = 0;
  const double want = kSheets / 36.0;
  for (const TOptionProblem& problem : problems) {
    const double got = first[problem];
    statistic += (got - want) * (got - want) / want;
  }
  EXPECT_LT(statistic, ChiSquareCritical(35));
  const double pairs = smallerFirst + larger;
  EXPECT_NEAR(smallerFirst / pairs, 0.5, 4 * 0.5 / std::sqrt(pairs));
}

// A blank goes only where its answer follows from the rest of the problem.
TEST(OptionDrawingTest, AnswerablePlacesLeaveOutNumbersAnyValueWouldFit) {
  const struct {
    TChainProblem problem;
    std::vector<int> places;
  } cases[] = {
      {{2, {'+', '+'}, {3, 4, 0}}, {0, 1}},
      {{2, {'x', '+'}, {0, 5, 0}}, {0}},      // 0×( )=0
      {{2, {'x', '+'}, {5, 0, 0}}, {1}},      // ( )×0=0
      {{2, {'x', '+'}, {0, 0, 0}}, {}},       // either could be anything: the result is asked for
      {{2, {'/', '+'}, {0, 5, 0}}, {0}},      // 0÷( )=0
      {{2, {'/', '+'}, {3, 5, 0}}, {0}},      // 3÷( )=0……3: any divisor above 3
      {{2, {'/', '+'}, {17, 5, 0}}, {0, 1}},  // 17÷( )=3……2: only 5
      {{2, {'/', '+'}, {5, 0, 0}}, {}},       // no answer at all
      {{2, {'-', '+'}, {3, 8, 0}}, {0, 1}},
      {{3, {'x', 'x'}, {2, 0, 5}}, {1}},  // 2×( )×5=0 needs 0; the others could be anything
      {{3, {'/', 'x'}, {0, 7, 4}}, {0}},  // 0÷7×( )=0
      {{3, {'x', '/'}, {6, 4, 8}}, {0, 1, 2}},
  };
  for (const auto& c : cases) {
    int places[3];
    const int count = AnswerablePlaces(c.problem, places);
    EXPECT_EQ(std::vector<int>(places, places + count), c.places) << Text(AsModel(c.problem));
  }
}

}  // namespace
}  // namespace kousuan
