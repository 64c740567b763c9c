#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "answer_key.h"
#include "headless_form.h"
#include "option_rules_model.h"
#include "option_sheet_check.h"
#include "option_sheet_reader.h"
#include "text_lines.h"
#include "worksheet_generator.h"

namespace kousuan {
namespace {

using enum TOperationKind;
using model::TOptionCell;
using model::TOptionProblem;

struct KeyCase {
  TOperationKind kind;
  TLimitMode mode;
  std::int32_t range;

  friend void PrintTo(const KeyCase& c, std::ostream* out) { *out << "range " << c.range; }
};

std::string KeyCaseName(const testing::TestParamInfo<KeyCase>& info) {
  static const char* const kKinds[] = {"Add", "Subtract", "AddSubtract", "Multiply", "Divide", "MultiplyDivide"};
  const KeyCase& c = info.param;
  return std::string(kKinds[static_cast<int>(c.kind)]) + (c.mode == TLimitMode::lmResult ? "Result" : "Operands") +
         std::to_string(c.range);
}

std::string Describe(const TProblemOptions& o) {
  return "carry " + std::to_string(static_cast<int>(o.Carry)) + ", table " + std::to_string(static_cast<int>(o.Table)) +
         ", remainder " + std::to_string(static_cast<int>(o.Remainder)) + ", blank " +
         std::to_string(static_cast<int>(o.Blank)) + ", numbers " + std::to_string(o.Numbers) + ", no repeats " +
         std::to_string(o.NoRepeats) + ", not too easy " + std::to_string(o.NotTooEasy);
}

// Every combination of the options that bear on the kind. Those that do not (carry for x and /, the tables for +
// and -, remainders but for /) take each of their values in turn, so that a sheet they changed would show it too.
std::vector<TProblemOptions> EveryCombination(TOperationKind kind) {
  const bool addsOrSubtracts = kind == okAdd || kind == okSubtract || kind == okAddSubtract;
  const bool divides = kind == okDivide || kind == okMultiplyDivide;
  const std::vector<TCarryRule> carries{TCarryRule::crAny, TCarryRule::crAlways, TCarryRule::crNever};
  const std::vector<TTableRule> tables{TTableRule::trAny, TTableRule::trWithinTable};
  const std::vector<TRemainderRule> remainders{TRemainderRule::rrAny, TRemainderRule::rrExact,
                                               TRemainderRule::rrAlways};
  std::vector<TProblemOptions> all;
  for (std::size_t carry = 0; carry < (addsOrSubtracts ? carries.size() : 1); ++carry)
    for (std::size_t table = 0; table < (addsOrSubtracts ? 1 : tables.size()); ++table)
      for (std::size_t remainder = 0; remainder < (divides ? remainders.size() : 1); ++remainder)
        for (const TBlankPlace blank : {TBlankPlace::bpResult, TBlankPlace::bpOperand, TBlankPlace::bpBoth})
          for (const int numbers : {2, 3})
            for (const bool noRepeats : {false, true})
              for (const bool notTooEasy : {false, true}) {
                const std::size_t turn = all.size();
                all.push_back({carries[addsOrSubtracts ? carry : turn % carries.size()],
                               tables[addsOrSubtracts ? turn % tables.size() : table],
                               remainders[divides ? remainder : turn % remainders.size()], blank, numbers, noRepeats,
                               notTooEasy});
              }
  return all;
}

class OptionKeyTest : public testing::TestWithParam<KeyCase> {};

// The key of a sheet drawn under the options, read back cell by cell beside the sheet: each cell keeps its problem
// and its column, a cell asking for its result gets the model's answer after "=", and a blank gets a number that
// makes its problem come out as written and is a problem the options allow, inside the brackets as they were.
TEST_P(OptionKeyTest, EveryAnswerOfEverySheetIsRightAndInItsPlace) {
  const KeyCase& c = GetParam();
  int sheets = 0, blanks = 0;
  for (const TProblemOptions& options : EveryCombination(c.kind)) {
    SCOPED_TRACE(Describe(options));
    THeadlessWorksheetForm form;
    form.SetOperation(c.kind);
    form.SetLimitMode(c.mode);
    form.SetField(TWorksheetField::Edit1, std::to_string(c.range));
    form.SetProblemOptions(options);
    TRandomSource random(static_cast<std::uint64_t>(sheets) + 7);
    try {
      GenerateWorksheet(form, random);
    } catch (const EProblemOptions&) {
      continue;  // settings that allow no problem, shown as an error elsewhere
    }
    ++sheets;
    const std::string key = AnswerKey(form.Text());
    EXPECT_EQ(AnswerKey(key), key) << "the key of the key";
    const std::vector<std::string> rows = LinesOf(form.Text()), keyRows = LinesOf(key);
    ASSERT_EQ(keyRows.size(), rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
      if (rows[i].find('=') == std::string::npos) {
        EXPECT_EQ(keyRows[i], rows[i]);
        continue;
      }
      SCOPED_TRACE(rows[i] + "\n" + keyRows[i]);
      std::vector<TOptionCell> cells, keyCells;
      std::size_t columns = 0, keyColumns = 0;
      ASSERT_TRUE(model::ReadOptionRow(rows[i], cells, columns));
      ASSERT_TRUE(model::ReadOptionRow(keyRows[i], keyCells, keyColumns));
      ASSERT_EQ(keyCells.size(), cells.size());
      for (std::size_t k = 0; k < cells.size(); ++k) {
        const TOptionCell &cell = cells[k], &keyed = keyCells[k];
        ASSERT_EQ(keyed.Problem, cell.Problem);
        ASSERT_EQ(keyed.Blank, cell.Blank);
        // Answers wider than the cells' fill move what follows only at a range past what the cells are sized for.
        if (c.range <= 1000) {
          EXPECT_EQ(keyed.Column, cell.Column);
        }
        if (cell.Blank < 0) {
          const std::string answer = model::ModelAnswer(cell.Problem);
          EXPECT_EQ(keyed.Answer, model::AnswerFitsTheKey(answer) ? answer : "");
          continue;
        }
        ++blanks;
        EXPECT_EQ(keyed.Answer, cell.Answer);
        EXPECT_EQ(keyed.Blanked.size(), cell.Blanked.size());
        // A result past 64 bits leaves its blank empty, as the key leaves any problem it cannot work out.
        if (!model::AnswerFitsTheKey(cell.Answer)) {
          EXPECT_EQ(keyed.Filled, "");
          continue;
        }
        ASSERT_FALSE(keyed.Filled.empty());
        TOptionProblem filled = cell.Problem;
        filled.Numbers[cell.Blank] = std::stoll(keyed.Filled);
        EXPECT_EQ(model::ModelAnswer(filled), cell.Answer);
        EXPECT_TRUE(model::ModelAllows(filled, c.mode, c.range < 10 ? 10 : c.range, options));
      }
    }
  }
  // Most combinations draw, and two in three ask for numbers: a sweep that skipped them would prove nothing.
  EXPECT_GT(sheets, static_cast<int>(EveryCombination(c.kind).size()) / 2);
  EXPECT_GT(blanks, sheets * 20);
}

std::vector<KeyCase> AllCases() {
  std::vector<KeyCase> cases;
  for (const TOperationKind kind : {okAdd, okSubtract, okAddSubtract, okMultiply, okDivide, okMultiplyDivide})
    for (const TLimitMode mode : {TLimitMode::lmResult, TLimitMode::lmOperands})
      for (const std::int32_t range : {10, 20, 100, 1000, 2147483647}) cases.push_back({kind, mode, range});
  return cases;
}

INSTANTIATE_TEST_SUITE_P(EveryKind, OptionKeyTest, testing::ValuesIn(AllCases()), KeyCaseName);

}  // namespace
}  // namespace kousuan
