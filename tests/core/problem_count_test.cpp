#include "problem_count.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "option_rules_model.h"
#include "problem_options.h"

namespace kousuan {
namespace {

using enum TOperationKind;

struct CountCase {
  TOperationKind kind;
  TLimitMode mode;
  std::int32_t range;
};

const char* KindName(TOperationKind kind) {
  switch (kind) {
    case okAdd:
      return "Add";
    case okSubtract:
      return "Subtract";
    case okAddSubtract:
      return "AddSubtract";
    case okMultiply:
      return "Multiply";
    case okDivide:
      return "Divide";
    case okMultiplyDivide:
      return "MultiplyDivide";
  }
  return "?";
}

std::string Name(const testing::TestParamInfo<CountCase>& info) {
  return std::string(KindName(info.param.kind)) + (info.param.mode == TLimitMode::lmResult ? "Result" : "Operands") +
         std::to_string(info.param.range);
}

std::string Describe(const TProblemOptions& o) {
  return "carry " + std::to_string(static_cast<int>(o.Carry)) + ", table " + std::to_string(static_cast<int>(o.Table)) +
         ", remainder " + std::to_string(static_cast<int>(o.Remainder)) + ", blank " +
         std::to_string(static_cast<int>(o.Blank)) + ", numbers " + std::to_string(o.Numbers) + ", no repeats " +
         std::to_string(o.NoRepeats) + ", not too easy " + std::to_string(o.NotTooEasy);
}

bool AddsOrSubtracts(TOperationKind kind) { return kind == okAdd || kind == okSubtract || kind == okAddSubtract; }
bool Divides(TOperationKind kind) { return kind == okDivide || kind == okMultiplyDivide; }

// Every combination of the options that bear on the kind; the others must not change the count, which is checked
// with all of them set at once.
std::vector<TProblemOptions> BearingCombinations(TOperationKind kind) {
  std::vector<TProblemOptions> all;
  const std::vector<TCarryRule> carries =
      AddsOrSubtracts(kind) ? std::vector{TCarryRule::crAny, TCarryRule::crAlways, TCarryRule::crNever}
                            : std::vector{TCarryRule::crAny};
  const std::vector<TTableRule> tables = AddsOrSubtracts(kind)
                                             ? std::vector{TTableRule::trAny}
                                             : std::vector{TTableRule::trAny, TTableRule::trWithinTable};
  const std::vector<TRemainderRule> remainders =
      Divides(kind) ? std::vector{TRemainderRule::rrAny, TRemainderRule::rrExact, TRemainderRule::rrAlways}
                    : std::vector{TRemainderRule::rrAny};
  for (const TCarryRule carry : carries)
    for (const TTableRule table : tables)
      for (const TRemainderRule remainder : remainders)
        for (const int numbers : {2, 3})
          for (const bool noRepeats : {false, true})
            for (const bool notTooEasy : {false, true}) {
              TProblemOptions o;
              o.Carry = carry;
              o.Table = table;
              o.Remainder = remainder;
              o.Numbers = numbers;
              o.NoRepeats = noRepeats;
              o.NotTooEasy = notTooEasy;
              all.push_back(o);
            }
  return all;
}

TProblemOptions WithTheOthersSet(TOperationKind kind, TProblemOptions o) {
  if (!AddsOrSubtracts(kind)) o.Carry = TCarryRule::crAlways;
  if (AddsOrSubtracts(kind)) o.Table = TTableRule::trWithinTable;
  if (!Divides(kind)) o.Remainder = TRemainderRule::rrAlways;
  o.Blank = TBlankPlace::bpBoth;
  return o;
}

// a × b ÷ c in 运算数 mode is counted pair by pair, so only up to this range; beyond it the settings say so.
constexpr std::int32_t kOperandProductQuotientLimit = 300;

// 不重复 counts 3+4 and 4+3 once: it changes the count of two numbers added or multiplied, nothing else.
bool PairsCountOnce(TOperationKind kind, const TProblemOptions& options) {
  return options.Numbers == 2 && kind != okSubtract && kind != okDivide;
}

class ProblemCountTest : public testing::TestWithParam<CountCase> {};

// The count the dialog shows is the number of problems the rules allow, found by the model trying every candidate.
TEST_P(ProblemCountTest, EqualsTheModelForEveryCombinationOfOptions) {
  const auto [kind, mode, range] = GetParam();
  std::map<std::string, std::string> modelCounts;
  for (const TProblemOptions& options : BearingCombinations(kind)) {
    SCOPED_TRACE(Describe(options));
    const bool beyondLimit = kind == okMultiplyDivide && mode == TLimitMode::lmOperands && options.Numbers == 3 &&
                             options.Table == TTableRule::trAny && options.Remainder != TRemainderRule::rrAlways &&
                             range > kOperandProductQuotientLimit;
    if (beyondLimit) {
      EXPECT_THROW(CountProblems(kind, mode, range, options), EProblemOptions);
      continue;
    }
    // A chain that divides never leaves a remainder, so 都有余数 allows none of 乘除混合's chains; the model would
    // spend a minute trying the million first steps of 运算数 mode at 1000 to find so.
    if (kind == okMultiplyDivide && options.Numbers == 3 && options.Remainder == TRemainderRule::rrAlways &&
        range >= 1000) {
      EXPECT_TRUE(CountProblems(kind, mode, range, options).IsZero());
      continue;
    }
    // The model takes minutes over the million products a × b of 运算数 mode at 1000, each with its thousand
    // third numbers; the core counts that box by multiplying.
    if (kind == okMultiply && mode == TLimitMode::lmOperands && options.Numbers == 3 &&
        options.Table == TTableRule::trAny && range >= 1000)
      continue;
    // The model's count with 不重复 off stands for it on where it cannot change it.
    TProblemOptions counted = options;
    if (!PairsCountOnce(kind, options)) counted.NoRepeats = false;
    auto [known, fresh] = modelCounts.try_emplace(Describe(counted));
    if (fresh) known->second = std::to_string(model::ModelCount(kind, mode, range, counted));
    const std::string& expected = known->second;
    EXPECT_EQ(CountProblems(kind, mode, range, options).Decimal(), expected);
    EXPECT_EQ(CountProblems(kind, mode, range, WithTheOthersSet(kind, options)).Decimal(), expected)
        << "an option that does not bear on the kind changed the count";
  }
}

std::vector<CountCase> AllCases() {
  std::vector<CountCase> cases;
  for (const TOperationKind kind : {okAdd, okSubtract, okAddSubtract, okMultiply, okDivide, okMultiplyDivide})
    for (const TLimitMode mode : {TLimitMode::lmResult, TLimitMode::lmOperands})
      for (const std::int32_t range : {10, 20, 100, 1000}) {
#ifdef KOUSUAN_EMULATED
        if (range > 100) continue;
#endif
        cases.push_back({kind, mode, range});
      }
  return cases;
}

INSTANTIATE_TEST_SUITE_P(EveryKind, ProblemCountTest, testing::ValuesIn(AllCases()), Name);

}  // namespace
}  // namespace kousuan
