// The checker the print tests of both editions read their printed sheets and keys with: it must find each kind of
// fault, or a printed sheet that passes proves nothing.
#include "option_sheet_check.h"

#include <gtest/gtest.h>

namespace kousuan::model {
namespace {

// The expectation makes a misspelt settings word fail the test by name, where a case would
// otherwise run on half-read settings.
TSheetSettings Settings(std::string_view words) {
  TSheetSettings settings;
  EXPECT_TRUE(ParseSheetSettings(words, settings)) << words;
  return settings;
}

// 20以内进位加法 with blanks in both places, as pdftotext reads a page: a header, a row broken where paper broke it.
constexpr std::string_view kSettings = "add result 20 carry=always blank=both no-repeats";
// A valid sheet for kSettings: each sum carries and stays within 20, no pair comes twice, and
// there is one blank in each place besides two problems asking for their result.
constexpr std::string_view kSheet =
    "    姓名：        日期：\n\n    9+(    )=15    (    )+8=16\n    7+5=      \n    6+6=\n";
// Answers take up the sheet's own spaces, so the columns stay put: "(    )" and "( 6  )" are both
// six characters wide.
constexpr std::string_view kKey =
    "    姓名：        日期：\n\n    9+( 6  )=15    ( 8  )+8=16\n    7+5=12    \n    6+6=12\n";

TEST(OptionSheetCheckTest, ARightSheetAndKeyPass) {
  const TSheetCheck check = CheckPrintedSheet(Settings(kSettings), kSheet, kKey);
  EXPECT_EQ(check.Faults, "");
  // The counts matter as much as the empty fault text, which a checker that read no problems at
  // all could also give.
  EXPECT_EQ(check.Problems, 4);
  EXPECT_EQ(check.Blanks, 2);
}

// One damaged sheet or key, and a piece of the message the checker must give for it. The strings
// are owned because Replaced builds them.
struct FaultCase {
  const char* name;
  std::string settings;
  std::string sheet;
  std::string key;
  const char* finding;
};

class OptionSheetFaultTest : public testing::TestWithParam<FaultCase> {};

TEST_P(OptionSheetFaultTest, IsFound) {
  const FaultCase& c = GetParam();
  const TSheetCheck check = CheckPrintedSheet(Settings(c.settings), c.sheet, c.key);
  // Looks for the piece anywhere in the text, so other findings beside it do not matter.
  EXPECT_NE(check.Faults.find(c.finding), std::string::npos) << check.Faults;
}

// Changes the first occurrence only. If the text is not there, replace throws std::out_of_range,
// so a mistyped case cannot pass on as an undamaged sheet.
std::string Replaced(std::string_view text, std::string_view what, std::string_view with) {
  std::string replaced(text);
  replaced.replace(replaced.find(what), what.size(), with);
  return replaced;
}

// FaultCase holds std::string, to which a string_view does not convert implicitly.
const std::string kS(kSettings), kT(kSheet), kK(kKey);

// A case that alters a problem alters sheet and key alike, so that only the rule meant is broken:
// 2+5=7 is right but does not carry, 17+5=22 carries but passes 20, and 5+7 repeats 7+5 in the
// other order.
INSTANTIATE_TEST_SUITE_P(
    Faults, OptionSheetFaultTest,
    testing::Values(
        FaultCase{"WrongResult", kS, kT, Replaced(kK, "7+5=12", "7+5=13"), "the key's answer is wrong"},
        FaultCase{"WrongBlank", kS, kT, Replaced(kK, "( 6  )", "( 5  )"), "does not give the result"},
        FaultCase{"EmptyBlank", kS, kT, Replaced(kK, "( 6  )", "(    )"), "leaves the blank empty"},
        FaultCase{"ResultChanged", kS, kT, Replaced(kK, "=15", "=14"), "the key changed the result"},
        FaultCase{"NoCarry", kS, Replaced(kT, "7+5=", "2+5="), Replaced(kK, "7+5=12", "2+5=7"), "not allowed"},
        FaultCase{"BeyondTheRange", kS, Replaced(kT, "7+5=", "17+5="), Replaced(kK, "7+5=12", "17+5=22"),
                  "not allowed"},
        FaultCase{"Repeated", kS, Replaced(kT, "6+6=", "5+7="), Replaced(kK, "6+6=12", "5+7=12"), "comes twice"},
        FaultCase{"OtherOperator", kS, Replaced(kT, "6+6=", "16-6="), Replaced(kK, "6+6=12", "16-6=10"),
                  "operators not of the kind"},
        FaultCase{"UnreadCell", kS, Replaced(kT, "6+6=", "6＋6="), Replaced(kK, "6+6=12", "6＋6=12"),
                  "not read as a problem"},
        FaultCase{"ProblemLostInTheKey", kS, kT, Replaced(kK, "    6+6=12", ""), "its key 3"},
        FaultCase{"BlankNotAskedFor", "add result 20 carry=always", kT, kK, "a blank the options do not ask for"},
        FaultCase{"BlanksInOnePlaceOnly", kS, Replaced(Replaced(kT, "7+5=", "7+(    )=12"), "6+6=", "6+(    )=12"),
                  Replaced(Replaced(kK, "7+5=12", "7+( 5  )=12"), "6+6=12", "6+( 6  )=12"),
                  "blanks in one place only"}),
    [](const testing::TestParamInfo<FaultCase>& info) { return std::string(info.param.name); });

// Kind, limit and range come first; the option words follow in free order, and carry=never is
// taken even for divisions.
TEST(OptionSheetCheckTest, SettingsAreReadWordByWord) {
  TSheetSettings settings;
  ASSERT_TRUE(
      ParseSheetSettings("divide operands 100 table remainder=always blank=operand three no-repeats "
                         "not-too-easy carry=never",
                         settings));
  EXPECT_EQ(settings.Kind, TOperationKind::okDivide);
  EXPECT_EQ(settings.Mode, TLimitMode::lmOperands);
  EXPECT_EQ(settings.Range, 100);
  const TProblemOptions expected{
      TCarryRule::crNever, TTableRule::trWithinTable, TRemainderRule::rrAlways, TBlankPlace::bpOperand, 3, true, true};
  EXPECT_EQ(settings.Options, expected);
  // Refused in turn: no range, an unknown kind, an option without its value, an unknown limit, a
  // range that is not plain digits, and a value that blank does not take.
  for (const char* wrong : {"divide result", "times result 10", "add result 10 carry", "add sideways 10",
                            "add result 1e3", "add result 10 blank=result"})
    EXPECT_FALSE(ParseSheetSettings(wrong, settings)) << wrong;
}

}  // namespace
}  // namespace kousuan::model
