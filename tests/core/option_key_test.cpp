#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "answer_key.h"
#include "headless_form.h"
#include "option_rules_model.h"
#include "option_sheet_check.h"
#include "option_sheet_reader.h"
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

// Every combination of every option, those that do not bear on the kind included.
std::vector<TProblemOptions> EveryCombination() {
  std::vector<TProblemOptions> all;
  for (const TCarryRule carry : {TCarryRule::crAny, TCarryRule::crAlways, TCarryRule::crNever})
    for (const TTableRule table : {TTableRule::trAny, TTableRule::trWithinTable})
      for (const TRemainderRule remainder : {TRemainderRule::rrAny, TRemainderRule::rrExact, TRemainderRule::rrAlways})
        for (const TBlankPlace blank : {TBlankPlace::bpResult, TBlankPlace::bpOperand, TBlankPlace::bpBoth})
          for (const int numbers : {2, 3})
            for (const bool noRepeats : {false, true})
              for (const bool notTooEasy : {false, true})
                all.push_back({carry, table, remainder, blank, numbers, noRepeats, notTooEasy});
  return all;
}

std::vector<std::string> LinesOf(const std::string& text) {
  std::vector<std::string> lines(1);
  for (const char c : text) {
    if (c == '\n') {
      lines.emplace_back();
    } else {
      lines.back() += c;
    }
  }
  return lines;
}

class OptionKeyTest : public testing::TestWithParam<KeyCase> {};

// The key of a sheet drawn under the options, read back cell by cell beside the sheet: each cell keeps its problem
// and its column, a cell asking for its result gets the model's answer after "=", and a blank gets a number that
// makes its problem come out as written and is a problem the options allow, inside the brackets as they were.
TEST_P(OptionKeyTest, EveryAnswerOfEverySheetIsRightAndInItsPlace) {
  const KeyCase& c = GetParam();
  int sheets = 0, blanks = 0;
  for (const TProblemOptions& options : EveryCombination()) {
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
  // Most combinations draw: a sweep that skipped them all would prove nothing.
  EXPECT_GT(sheets, 100);
  EXPECT_GT(blanks, 1000);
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
