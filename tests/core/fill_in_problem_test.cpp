/*
 * Checks MissingNumber, which works out the number standing at one blank place of an arithmetic
 * problem, or gives an empty optional when no single number can be settled on. Hand-worked
 * problems go through Problem into tables of FillInCase, and one parameterised test compares the
 * solver's answer with the table's. The sweep at the end needs no table: it makes small problems
 * with TProblemArithmetic, counts by trial how many numbers fit each blank, and expects an answer
 * only where exactly one does.
 */
#include "fill_in_problem.h"

#include <gtest/gtest.h>

#include <optional>

#include "problem_arithmetic.h"

namespace kousuan {
namespace {

// One row of the tables below; an empty missing is itself the expected outcome, that the blank
// stays unfilled.
struct FillInCase {
  const char* name;
  TFillInProblem problem;
  std::optional<std::int64_t> missing;

  // GoogleTest finds this friend through the argument's type and prints the case's name in a
  // failure, not the raw bytes of the struct.
  friend void PrintTo(const FillInCase& c, std::ostream* out) { *out << c.name; }
};

// GoogleTest takes these as test name suffixes, so a name must be unique within its suite and hold
// only letters, digits and underscores.
std::string CaseName(const testing::TestParamInfo<FillInCase>& info) { return info.param.name; }

class MissingNumberTest : public testing::TestWithParam<FillInCase> {};

TEST_P(MissingNumberTest, FindsTheOneNumberThatMakesTheProblemTrue) {
  // Both sides are optionals: two empty ones are equal, and an empty one never equals a number,
  // not even 0. One line therefore covers solved and refused problems alike.
  EXPECT_EQ(MissingNumber(GetParam().problem), GetParam().missing);
}

// Only a filler for the place asked for. The blank index says which number is missing, as real
// zeros occur too: in {kBlank, 0} with "x" the second 0 is a written factor.
constexpr std::int64_t kBlank = 0;

// Operators holds one character fewer than there are numbers, operators[i] standing between
// numbers[i] and numbers[i + 1], and blank counts from 0. Leaving out remainder means that the
// problem writes none.
TFillInProblem Problem(std::vector<std::int64_t> numbers, std::string operators, std::size_t blank, std::int64_t result,
                       std::optional<std::int64_t> remainder = std::nullopt) {
  return {std::move(numbers), std::move(operators), blank, result, remainder};
}
// Pushes an answer out of range: kLargest-( )=-2 would need kLargest + 2, which a 64-bit integer
// cannot hold.
constexpr std::int64_t kLargest = INT64_MAX;

// Each blank is found by undoing the operation from the side it stands on. With a remainder the
// dividend is 3x2+1=7, and the divisor is (7-1)/3=2, which holds because the remainder 1 is below
// 2. ( )/4=0 has the one answer 0, since 1 to 3 would leave a remainder that the problem does not
// write.
INSTANTIATE_TEST_SUITE_P(TwoNumbers, MissingNumberTest,
                         testing::Values(FillInCase{"SecondAddend", Problem({3, kBlank}, "+", 1, 7), 4},
                                         FillInCase{"FirstAddend", Problem({kBlank, 5}, "+", 0, 8), 3},
                                         FillInCase{"Minuend", Problem({kBlank, 5}, "-", 0, 8), 13},
                                         FillInCase{"Subtrahend", Problem({13, kBlank}, "-", 1, 8), 5},
                                         FillInCase{"Factor", Problem({kBlank, 7}, "x", 0, 56), 8},
                                         FillInCase{"Dividend", Problem({kBlank, 5}, "/", 0, 3), 15},
                                         FillInCase{"Divisor", Problem({56, kBlank}, "/", 1, 7), 8},
                                         FillInCase{"DividendWithRemainder", Problem({kBlank, 2}, "/", 0, 3, 1), 7},
                                         FillInCase{"DivisorWithRemainder", Problem({7, kBlank}, "/", 1, 3, 1), 2},
                                         FillInCase{"ZeroAddend", Problem({6, kBlank}, "+", 1, 6), 0},
                                         FillInCase{"ZeroDividend", Problem({kBlank, 4}, "/", 0, 0), 0},
                                         FillInCase{"WholeProductOfZero", Problem({kBlank, 9}, "x", 0, 0), 0}),
                         CaseName);

// Chains follow the usual precedence: x and / before + and -, equals from left to right. 20-(
// )-3=9 gives 8, where grouping from the right would give 14, and 3+( )x2=11 gives 4 because the
// product is worked out first.
INSTANTIATE_TEST_SUITE_P(Chains, MissingNumberTest,
                         testing::Values(FillInCase{"FirstOfThree", Problem({kBlank, 4, 2}, "+-", 0, 5), 3},
                                         FillInCase{"MiddleOfThree", Problem({3, kBlank, 2}, "+-", 1, 5), 4},
                                         FillInCase{"LastOfThree", Problem({3, 4, kBlank}, "+-", 2, 5), 2},
                                         FillInCase{"SubtractedTwice", Problem({20, kBlank, 3}, "--", 1, 9), 8},
                                         FillInCase{"TimesThenDivide", Problem({2, kBlank, 3}, "x/", 1, 4), 6},
                                         FillInCase{"DivideThenTimes", Problem({12, kBlank, 2}, "/x", 1, 8), 3},
                                         FillInCase{"DivisorAfterATimes", Problem({kBlank, 3, 6}, "x/", 0, 2), 4},
                                         FillInCase{"TimesBeforePlus", Problem({3, kBlank, 2}, "+x", 1, 11), 4},
                                         FillInCase{"PlusAfterTimes", Problem({2, 3, kBlank}, "x+", 2, 10), 4},
                                         FillInCase{"SubtractedProduct", Problem({20, 3, kBlank}, "-x", 2, 8), 4},
                                         FillInCase{"EvenDivisionInsideAChain", Problem({kBlank, 2, 1}, "/+", 0, 4), 6},
                                         FillInCase{"FourNumbers", Problem({1, 2, kBlank, 4}, "+++", 2, 10), 3}),
                         CaseName);

// What stays as typed: any number would do, none does, or the problem reads a remainder it cannot have.
INSTANTIATE_TEST_SUITE_P(
    NoPlainAnswer, MissingNumberTest,
    testing::Values(FillInCase{"TimesZeroAnyNumber", Problem({0, kBlank}, "x", 1, 0), std::nullopt},
                    FillInCase{"ZeroFactorAnyNumber", Problem({kBlank, 0}, "x", 0, 0), std::nullopt},
                    FillInCase{"ZeroFactorNoNumber", Problem({kBlank, 0}, "x", 0, 5), std::nullopt},
                    FillInCase{"QuotientZeroAnyDivisor", Problem({8, kBlank}, "/", 1, 0), std::nullopt},
                    FillInCase{"QuotientZeroAnyDivisorWithRemainder", Problem({8, kBlank}, "/", 1, 0, 8), std::nullopt},
                    FillInCase{"NotWhole", Problem({2, kBlank}, "x", 1, 7), std::nullopt},
                    FillInCase{"UnevenWithoutRemainder", Problem({7, kBlank}, "/", 1, 3), std::nullopt},
                    FillInCase{"RemainderNotBelowDivisor", Problem({kBlank, 2}, "/", 0, 3, 2), std::nullopt},
                    FillInCase{"DivisorTooSmallForRemainder", Problem({10, kBlank}, "/", 1, 3, 4), std::nullopt},
                    FillInCase{"DivisionByZero", Problem({kBlank, 0}, "/", 0, 3), std::nullopt},
                    FillInCase{"RemainderAfterAddition", Problem({3, kBlank}, "+", 1, 3, 1), std::nullopt},
                    FillInCase{"RemainderAfterAChain", Problem({kBlank, 2, 1}, "/+", 0, 4, 1), std::nullopt},
                    FillInCase{"UnevenStepBeforeTheBlank", Problem({7, 2, kBlank}, "/+", 2, 5), std::nullopt},
                    FillInCase{"TimesZeroInsideAChain", Problem({kBlank, 0, 3}, "x+", 0, 3), std::nullopt},
                    FillInCase{"NegativeOnAWholeNumberSheet", Problem({3, kBlank}, "+", 1, 1), std::nullopt},
                    FillInCase{"BeyondSixtyFourBits", Problem({kLargest, kBlank}, "-", 1, -2), std::nullopt},
                    FillInCase{"ProductBeyondSixtyFourBits", Problem({kBlank, 2}, "x", 0, kLargest), std::nullopt},
                    FillInCase{"MostNegativeOverMinusOne", Problem({kBlank, -1}, "/", 0, INT64_MIN), std::nullopt},
                    FillInCase{"MostNegativeLessARemainder", Problem({INT64_MIN, kBlank}, "/", 1, 3, 1), std::nullopt},
                    FillInCase{"MostNegativeHalved", Problem({INT64_MIN, kBlank}, "/", 1, INT64_MIN / 2), 2}),
    CaseName);

// A negative answer is accepted once the problem itself writes a negative number: ( )+5=-2 gives
// -7, while 3+( )=1 above stays unfilled. Remainders stay positive with negative dividends, so (
// )/2=-4 with remainder 1 is -4x2+1=-7.
INSTANTIATE_TEST_SUITE_P(
    NegativeNumbersWritten, MissingNumberTest,
    testing::Values(FillInCase{"NegativeResult", Problem({kBlank, 5}, "+", 0, -2), -7},
                    FillInCase{"NegativeOperand", Problem({-3, kBlank}, "x", 1, 12), -4},
                    FillInCase{"NegativeDividendWithRemainder", Problem({kBlank, 2}, "/", 0, -4, 1), -7},
                    FillInCase{"WholeAnswerOfANegativeResult", Problem({3, kBlank}, "-", 1, -2), 5}),
    CaseName);

// Every blank the solver fills makes the problem come out as written, and it finds the number a problem was made
// from whenever that number is the only one.
TEST(MissingNumberSweepTest, FindsEveryNumberOfSmallProblemsThatOnlyItFits) {
  const std::string operators = "+-x/";
  for (char op : operators) {
    for (std::int64_t a = 0; a <= 12; ++a) {
      for (std::int64_t b = 0; b <= 12; ++b) {
        TProblemArithmetic arithmetic(a);
        arithmetic.Apply(op, b);
        // Only a pair that comes out as a value becomes a problem, so the result and remainder
        // read below belong to a finished calculation.
        if (arithmetic.Outcome() != TProblemArithmetic::TOutcome::poValue) continue;
        const std::int64_t result = arithmetic.Value();
        std::optional<std::int64_t> remainder;
        // An exact division must leave the optional empty, the way a problem without a written
        // remainder is given: 7/2 stores 1, 6/2 stores nothing.
        if (arithmetic.Remainder() != 0) remainder = arithmetic.Remainder();
        for (std::size_t blank = 0; blank < 2; ++blank) {
          // The blank's own place still holds the number the problem was made from, where the
          // tables hold 0; the index alone marks it as asked for.
          const TFillInProblem problem{{a, b}, std::string(1, op), blank, result, remainder};
          // The numbers from -50 to 200 that fit, tried one by one.
          int fits = 0;
          for (std::int64_t x = -50; x <= 200; ++x) {
            TProblemArithmetic tried(blank == 0 ? x : a);
            tried.Apply(op, blank == 0 ? b : x);
            // Adds 1 when x fits. The remainder is compared even when it is 0, so 7/3 does not
            // count for ( )/3=2. A negative x counts only beside a negative result, the one number
            // here that can be written negative, as a and b start at 0.
            fits += tried.Outcome() == TProblemArithmetic::TOutcome::poValue && tried.Value() == result &&
                    tried.Remainder() == arithmetic.Remainder() && (x >= 0 || result < 0);
          }
          const auto missing = MissingNumber(problem);
          // Names the problem in a failure, such as "7/2 blank 1"; without it the loops would not
          // show which pair went wrong.
          SCOPED_TRACE(std::to_string(a) + op + std::to_string(b) + " blank " + std::to_string(blank));
          if (fits == 1) {
            EXPECT_EQ(missing, blank == 0 ? a : b);
          } else {
            // The original number lies within the range tried and fits, so a count other than 1
            // means several fit. In 0x( )=0 every x from 0 to 200 does, and choosing one would be
            // arbitrary.
            EXPECT_EQ(missing, std::nullopt);
          }
        }
      }
    }
  }
}

}  // namespace
}  // namespace kousuan
