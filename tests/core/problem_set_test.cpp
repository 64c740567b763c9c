/*
 * Checks the numbering of problems against a separate model of the option rules. AsModel turns
 * each problem taken by index into the model's form, which can be sorted, compared and printed
 * through Text. Three depths share that path: at small ranges the indexed problems are compared
 * one by one with the model's full list, at 300 the count and a table of flags take the place of
 * the list, and at the largest ranges a sample of indices is checked. The last tests cover the
 * errors past a pattern's limit and totals worked out by hand.
 */
#include "problem_set.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "option_rules_model.h"

namespace kousuan {
namespace {

using enum TOperationKind;
using model::TOptionProblem;

constexpr TOperationKind kKinds[] = {okAdd, okSubtract, okAddSubtract, okMultiply, okDivide, okMultiplyDivide};

// Copies the used part of a chain: Count numbers with Count − 1 operators between them, so 7+2-1
// has a Count of 3 and gives three numbers and two operators. Count must be at least 1, or the
// operators' end would lie before their start.
TOptionProblem AsModel(const TChainProblem& problem) {
  TOptionProblem copy;
  copy.Numbers.assign(problem.Numbers, problem.Numbers + problem.Count);
  copy.Operators.assign(problem.Operators, problem.Operators + problem.Count - 1);
  return copy;
}

// Needs at least one number, as the first is read before the loop. Numbers 7, 2, 1 with operators
// +- give "7+2-1".
std::string Text(const TOptionProblem& problem) {
  std::string text = std::to_string(problem.Numbers[0]);
  for (std::size_t i = 0; i < problem.Operators.size(); ++i)
    text += problem.Operators[i] + std::to_string(problem.Numbers[i + 1]);
  return text;
}

// Enumerations print as their numeric values, the same values that BearingCombinations casts from
// its loop counters, and the two flags as 0 or 1, so a failing combination can be set up again
// from the message.
std::string Describe(TOperationKind kind, TLimitMode mode, std::int32_t range, const TProblemOptions& o) {
  return "kind " + std::to_string(static_cast<int>(kind)) + ", mode " + std::to_string(static_cast<int>(mode)) +
         ", range " + std::to_string(range) + ", carry " + std::to_string(static_cast<int>(o.Carry)) + ", table " +
         std::to_string(static_cast<int>(o.Table)) + ", remainder " + std::to_string(static_cast<int>(o.Remainder)) +
         ", numbers " + std::to_string(o.Numbers) + ", no repeats " + std::to_string(o.NoRepeats) + ", not too easy " +
         std::to_string(o.NotTooEasy);
}

bool AddsOrSubtracts(TOperationKind kind) { return kind == okAdd || kind == okSubtract || kind == okAddSubtract; }

// Every combination of the options that bear on the kind (the count's test shows the others change nothing).
std::vector<TProblemOptions> BearingCombinations(TOperationKind kind) {
  std::vector<TProblemOptions> all;
  const bool sums = AddsOrSubtracts(kind), divides = kind == okDivide || kind == okMultiplyDivide;
  // An option that does not bear on the kind gets a single pass and stays at value 0. Sums and
  // differences give 3 · 2 · 2 · 2 = 24 combinations, multiplication 2 · 8 = 16, and the kinds
  // that divide 2 · 3 · 8 = 48. The casts below rely on the enumerators being numbered from 0
  // without gaps, so a rule added to one of them needs its loop bound raised too.
  for (int carry = 0; carry < (sums ? 3 : 1); ++carry)
    for (int table = 0; table < (sums ? 1 : 2); ++table)
      for (int remainder = 0; remainder < (divides ? 3 : 1); ++remainder)
        for (const int numbers : {2, 3})
          for (const bool noRepeats : {false, true})
            for (const bool notTooEasy : {false, true}) {
              TProblemOptions o;
              o.Carry = static_cast<TCarryRule>(carry);
              o.Table = static_cast<TTableRule>(table);
              o.Remainder = static_cast<TRemainderRule>(remainder);
              o.Numbers = numbers;
              o.NoRepeats = noRepeats;
              o.NotTooEasy = notTooEasy;
              all.push_back(o);
            }
  return all;
}

// Numbering every problem is what makes a uniform number a uniform problem: the numbers 0 … count − 1 must give
// each allowed problem exactly once and nothing else. At ranges small enough to list them all, the problems of
// every index are exactly the model's, for every combination of options.
TEST(ProblemSetTest, EveryIndexGivesADifferentAllowedProblemAndTogetherAllOfThem) {
  // Three kinds with 24 combinations, one with 16 and two with 48 make 184. With two modes and two
  // ranges that is 736 sets, each listed in full, so the running time grows quickly with the
  // ranges.
  for (const TOperationKind kind : kKinds) {
    for (const TLimitMode mode : {TLimitMode::lmResult, TLimitMode::lmOperands}) {
      for (const std::int32_t range : {10, 23}) {
        for (const TProblemOptions& options : BearingCombinations(kind)) {
          SCOPED_TRACE(Describe(kind, mode, range, options));
          const TProblemSet set(kind, mode, range, options);
          // The loop below runs to the low half of the count, which is the whole count only if the
          // high half is zero.
          ASSERT_TRUE(set.Count().FitsIn64());
          std::vector<TOptionProblem> listed;
          for (std::uint64_t i = 0; i < set.Count().Low(); ++i) listed.push_back(AsModel(set.At(i)));
          // The set and the model may list in different orders, so both sides are sorted. Sorting
          // keeps duplicates: a problem given twice while another is left out keeps the sizes
          // equal, but shows up as a mismatch at some position.
          std::sort(listed.begin(), listed.end());
          std::vector<TOptionProblem> expected = model::ModelProblems(kind, mode, range, options);
          std::sort(expected.begin(), expected.end());
          // Must stop the test on a difference, because the loop below indexes both lists by the
          // size of the first.
          ASSERT_EQ(listed.size(), expected.size());
          for (std::size_t i = 0; i < listed.size(); ++i)
            ASSERT_EQ(listed[i], expected[i]) << Text(listed[i]) << " where " << Text(expected[i]) << " belongs";
        }
      }
    }
  }
}

// At the small ranges above a sum is free of its bounds only in the units. At 300 whole runs of lower columns are
// free, some owing a carry to numbers still kept from 0. There each index is one allowed problem and none comes
// twice: with the count the model gives, exactly the allowed ones.
TEST(ProblemSetTest, SumsAndDifferencesFreeOverSeveralColumnsGiveEachAllowedProblemOnce) {
  const struct {
    std::int32_t range;
    TCarryRule carry;
    std::vector<TLimitMode> modes;
    std::vector<bool> notTooEasy;
  } cases[] = {
      {300, TCarryRule::crAlways, {TLimitMode::lmResult, TLimitMode::lmOperands}, {false, true}},
      {300, TCarryRule::crNever, {TLimitMode::lmResult, TLimitMode::lmOperands}, {false, true}},
  };
  // Two carry rules, two kinds, two modes and both settings of the last flag make 16 sets.
  for (const auto& c : cases) {
    for (const TOperationKind kind : {okAdd, okSubtract}) {
      for (const TLimitMode mode : c.modes) {
        for (const bool notTooEasy : c.notTooEasy) {
          // The number of operands stays at its default. The key below tells problems apart by
          // their first two numbers alone, so it suits two-number problems and no longer ones.
          TProblemOptions options;
          options.Carry = c.carry;
          options.NotTooEasy = notTooEasy;
          SCOPED_TRACE(Describe(kind, mode, c.range, options));
          const TProblemSet set(kind, mode, c.range, options);
          // With the count equal to the model's, it is enough that each index gives an allowed
          // problem and none repeats: n different problems out of n allowed ones are all of them,
          // so no sorted lists are needed.
          ASSERT_EQ(set.Count(), TWideCount(model::ModelCount(kind, mode, c.range, options)));
          // Numbers run from 0 to the range, hence one more value than the range: 301 at range
          // 300, and 301 · 301 = 90601 flags.
          const std::size_t side = static_cast<std::size_t>(c.range) + 1;
          std::vector<bool> seen(side * side, false);
          for (std::uint64_t i = 0; i < set.Count().Low(); ++i) {
            const TOptionProblem problem = AsModel(set.At(i));
            // Comes before the key is used, since a number outside 0 … range would index the wrong
            // flag or run past the end of the table.
            ASSERT_TRUE(model::ModelAllows(problem, mode, c.range, options)) << Text(problem);
            // The two numbers are read as digits in base side, so different pairs have different
            // keys: 7+25 gives 7 · 301 + 25 = 2132.
            const std::size_t key =
                static_cast<std::size_t>(problem.Numbers[0]) * side + static_cast<std::size_t>(problem.Numbers[1]);
            ASSERT_FALSE(seen[key]) << Text(problem) << " twice";
            seen[key] = true;
          }
        }
      }
    }
  }
}

// One row of the table below. The name becomes part of a test's name, so it must be unique and
// made of letters, digits and underscores.
struct LargeCase {
  const char* name;
  // Holds one operator for each step, so its length is options.Numbers − 1: "+-" goes with 3
  // numbers and "x" with 2. A new row has to keep the two in step.
  const char* pattern;
  TLimitMode mode;
  std::int32_t range;
  TProblemOptions options;
};

TProblemOptions Options(TCarryRule carry, TTableRule table, TRemainderRule remainder, int numbers, bool noRepeats,
                        bool notTooEasy) {
  TProblemOptions o;
  o.Carry = carry;
  o.Table = table;
  o.Remainder = remainder;
  o.Numbers = numbers;
  o.NoRepeats = noRepeats;
  o.NotTooEasy = notTooEasy;
  return o;
}

constexpr auto cA = TCarryRule::crAny, cY = TCarryRule::crAlways, cN = TCarryRule::crNever;
constexpr auto tA = TTableRule::trAny;
constexpr auto rA = TRemainderRule::rrAny, rE = TRemainderRule::rrExact, rY = TRemainderRule::rrAlways;
// For sums, the hand counts at the end of these tests show the difference: under R the numbers
// start at 1 and the result may equal the range, under O each number lies in 0 … range − 1 and the
// result is free.
constexpr auto R = TLimitMode::lmResult, O = TLimitMode::lmOperands;
// The largest 32-bit signed value. The sum of two numbers just below it no longer fits 32 bits,
// and the product of three such numbers does not fit 64.
constexpr std::int32_t kLargest = 2147483647;

// Each way of counting at the largest range it takes, where 64-bit intermediate values and 128-bit counts matter.
const LargeCase kLargeCases[] = {
    {"SumsCarryingAlways", "+", R, kLargest, Options(cY, tA, rA, 2, false, false)},
    {"SumsNeverCarryingOnePerPair", "+", O, kLargest, Options(cN, tA, rA, 2, true, true)},
    {"FreeSumsOnePerPair", "+", O, kLargest, Options(cA, tA, rA, 2, true, false)},
    {"DifferencesBorrowing", "-", O, kLargest, Options(cY, tA, rA, 2, false, true)},
    {"FreeDifferencesNotEqual", "-", O, kLargest, Options(cA, tA, rA, 2, false, true)},
    {"ChainsOfSums", "++", R, kLargest, Options(cY, tA, rA, 3, false, false)},
    {"FreeChainsOfSums", "++", O, kLargest, Options(cA, tA, rA, 3, false, false)},
    {"ChainsOfDifferences", "--", O, kLargest, Options(cN, tA, rA, 3, false, true)},
    {"SumThenDifferenceBorrowing", "+-", O, kLargest, Options(cY, tA, rA, 3, false, true)},
    {"DifferenceThenSumWithinResult", "-+", R, kLargest, Options(cA, tA, rA, 3, false, false)},
    {"PlainSums", "+", R, kLargest, Options(cA, tA, rA, 2, false, false)},
    {"PlainSumsOnePerPair", "+", R, kLargest, Options(cA, tA, rA, 2, true, false)},
    {"PlainDifferences", "-", R, kLargest, Options(cA, tA, rA, 2, false, true)},
    {"PlainChainsOfSums", "++", R, kLargest, Options(cA, tA, rA, 3, false, false)},
    {"PlainChainsOfDifferences", "--", R, kLargest, Options(cA, tA, rA, 3, false, false)},
    {"Products", "x", R, kLargest, Options(cA, tA, rA, 2, false, false)},
    {"ProductsOnePerPair", "x", R, kLargest, Options(cA, tA, rA, 2, true, false)},
    {"FreeProductsOnePerPair", "x", O, kLargest, Options(cA, tA, rA, 2, true, true)},
    {"FreeChainsOfProducts", "xx", O, kLargest, Options(cA, tA, rA, 3, false, false)},
    {"ChainsOfProducts", "xx", R, 10'000'000, Options(cA, tA, rA, 3, false, false)},
    {"ExactDivisions", "/", R, kLargest, Options(cA, tA, rE, 2, false, false)},
    {"DivisionsWithRemainder", "/", R, kLargest, Options(cA, tA, rY, 2, false, false)},
    {"FreeDivisions", "/", O, kLargest, Options(cA, tA, rA, 2, false, false)},
    {"FreeDivisionsNotTooEasy", "/", O, kLargest, Options(cA, tA, rA, 2, false, true)},
    {"ExactDivisionsOfOperands", "/", O, kLargest, Options(cA, tA, rE, 2, false, false)},
    {"ExactDivisionsOfOperandsNotTooEasy", "/", O, kLargest, Options(cA, tA, rE, 2, false, true)},
    {"DivisionsOfOperandsWithRemainder", "/", O, kLargest, Options(cA, tA, rY, 2, false, false)},
    {"DivisionsOfOperandsWithRemainderNotTooEasy", "/", O, kLargest, Options(cA, tA, rY, 2, false, true)},
    {"ChainsOfDivisions", "//", R, 10'000'000, Options(cA, tA, rA, 3, false, false)},
    {"ChainsOfDivisionsOfOperands", "//", O, 10'000'000, Options(cA, tA, rA, 3, false, false)},
    {"ChainsOfDivisionsOfOperandsNotTooEasy", "//", O, 10'000'000, Options(cA, tA, rA, 3, false, true)},
    {"MultiplyThenDivide", "x/", R, 100'000, Options(cA, tA, rA, 3, false, false)},
    {"MultiplyThenDivideOperands", "x/", O, 300, Options(cA, tA, rA, 3, false, true)},
    {"DivideThenMultiply", "/x", R, kLargest, Options(cA, tA, rA, 3, false, false)},
    {"DivideThenMultiplyOperands", "/x", O, kLargest, Options(cA, tA, rA, 3, false, false)},
    {"DivideThenMultiplyOperandsNotTooEasy", "/x", O, kLargest, Options(cA, tA, rA, 3, false, true)},
};

class LargeRangeTest : public testing::TestWithParam<LargeCase> {};

// Far too many to list: the first, the last and a spread of indices between must each give an allowed problem,
// and different indices different problems.
TEST_P(LargeRangeTest, IndicesAcrossTheWholeCountGiveDifferentAllowedProblems) {
  const LargeCase& c = GetParam();
  // Builds the shape for one operator pattern directly, without going through a kind, so that a
  // failure points at that pattern's own way of counting.
  const auto shape = MakeShape(c.pattern, {c.mode, c.range, c.options, c.options.NoRepeats});
  const TWideCount count = shape->Count();
  // An empty shape has no last index: count − 1 and the random draws below need at least one
  // problem.
  ASSERT_FALSE(count.IsZero());
  // For a count of 100 these are 0, 99, 50, 33 and 100 − 14 = 86. The last one is a valid index
  // only while the count is at least 7, since below that count / 7 is 0 and the index would equal
  // the count.
  std::vector<TWideCount> indices = {0, count - 1, count / 2, count / 3, count - count / 7};
  // The fixed seed makes every run ask for the same indices, so a failure can be repeated.
  TRandomSource random(7);
  for (int i = 0; i < 300; ++i) indices.push_back(RandomBelow(random, count));
  std::set<TOptionProblem> seen;
  std::set<TWideCount> asked;
  for (const TWideCount& index : indices) {
    const TOptionProblem problem = AsModel(shape->At(index));
    EXPECT_EQ(problem.Operators, c.pattern);
    EXPECT_TRUE(model::ModelAllows(problem, c.mode, c.range, c.options)) << Text(problem);
    // The same index may be drawn twice and then rightly gives the same problem again. Only an
    // index asked for the first time has to bring a new problem.
    if (asked.insert(index).second) {
      EXPECT_TRUE(seen.insert(problem).second) << Text(problem) << " twice";
    }
  }
}

INSTANTIATE_TEST_SUITE_P(EveryWayOfCounting, LargeRangeTest, testing::ValuesIn(kLargeCases),
                         [](const testing::TestParamInfo<LargeCase>& info) { return std::string(info.param.name); });

// Past their largest range the hard patterns say so, naming it, rather than take seconds.
TEST(ProblemSetTest, PatternsCountedOnlyUpToARangeNameIt) {
  // Each range is one past the pattern's limit, and the text is that limit in plain digits,
  // without separators.
  const struct {
    TOperationKind kind;
    TLimitMode mode;
    std::int32_t range;
    const char* limit;
  } cases[] = {
      {okMultiply, R, 10'000'001, "10000000"},
      {okDivide, O, 10'000'001, "10000000"},
      {okMultiplyDivide, R, 100'001, "100000"},
      {okMultiplyDivide, O, 301, "300"},
  };
  for (const auto& c : cases) {
    try {
      (void)TProblemSet(c.kind, c.mode, c.range, Options(cA, tA, rA, 3, false, false));
      // Reached only when the constructor returns. It does not end the test, so the check at the
      // limit and the remaining cases still run.
      ADD_FAILURE() << "no error at " << c.range;
    } catch (const EProblemOptions& e) {
      // The range asked for does not contain the limit's digits, as 10000001 does not contain
      // 10000000, so a message that repeats only the rejected range does not pass.
      EXPECT_NE(std::string(e.what()).find(c.limit), std::string::npos) << e.what();
    }
    // The limit itself must still be accepted, which pins the boundary from both sides.
    EXPECT_NO_THROW((void)TProblemSet(c.kind, c.mode, c.range - 1, Options(cA, tA, rA, 3, false, false)));
  }
}

// What the largest ranges count to, worked out by hand: beyond 64 bits for chains.
TEST(ProblemSetTest, CountsAtTheLargestRangeAreExact) {
  // Each product starts from a TWideCount, so every further step is done in 128 bits: n(n − 1)(n −
  // 2) is close to 2^93. The division comes last because only the full product is sure to be
  // divisible, by 2 for two neighbouring numbers and by 6 for three.
  const std::uint64_t n = kLargest;
  // x + y ≤ n, both at least 1: n(n − 1)/2.
  EXPECT_EQ(TProblemSet(okAdd, R, kLargest, Options(cA, tA, rA, 2, false, true)).Count(), TWideCount(n) * (n - 1) / 2);
  // Any three numbers below n: n³.
  EXPECT_EQ(TProblemSet(okAdd, O, kLargest, Options(cA, tA, rA, 3, false, false)).Count().Decimal(),
            "9903520300447984150353281023");
  // a + b + c ≤ n, each at least 1: n(n − 1)(n − 2)/6.
  EXPECT_EQ(TProblemSet(okAdd, R, kLargest, Options(cA, tA, rA, 3, false, false)).Count(),
            TWideCount(n) * (n - 1) * (n - 2) / 6);
}

}  // namespace
}  // namespace kousuan
