#include <gtest/gtest.h>

#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "headless_form.h"
#include "option_cells.h"
#include "option_rules_model.h"
#include "option_sheet_reader.h"
#include "problem_drawing.h"
#include "worksheet_generator.h"
#include "worksheet_in_one_piece.h"

namespace kousuan {
namespace {

using enum TOperationKind;
using enum TWorksheetField;
using model::TOptionCell;
using model::TOptionProblem;

constexpr auto R = TLimitMode::lmResult, O = TLimitMode::lmOperands;

// With every option at its default a sheet is the window's own: the same cells from the same random sequence,
// drawn by ChooseOperator and DrawProblem and written by FormatProblemCell.
TEST(OptionWorksheetTest, DefaultOptionsDrawExactlyTheWindowsSheet) {
  for (const TOperationKind kind : {okAddSubtract, okDivide}) {
    THeadlessWorksheetForm form;
    form.SetOperation(kind);
    form.SetProblemOptions(TProblemOptions{});
    TRandomSource random(42);
    GenerateWorksheet(form, random);

    TRandomSource same(42);
    std::vector<std::string> rows;
    for (int row = 0; row < 25; ++row) {
      std::string text;
      for (int column = 0; column < 4; ++column) {
        const char op = ChooseOperator(kind, same);
        text += FormatProblemCell(DrawProblem(op, TLimitMode::lmResult, 100, same), 8);
      }
      rows.push_back(text);
    }
    std::vector<std::string> drawn;
    for (const std::string& line : form.Lines())
      if (line.find('=') != std::string::npos) drawn.push_back(line);
    EXPECT_EQ(drawn, rows);
  }
}

struct SheetCase {
  const char* name;
  TOperationKind kind;
  TLimitMode mode;
  std::int32_t range;
  TProblemOptions options;
};

TProblemOptions Options(TBlankPlace blank, int numbers = 2, TCarryRule carry = TCarryRule::crAny,
                        TTableRule table = TTableRule::trAny, TRemainderRule remainder = TRemainderRule::rrAny,
                        bool noRepeats = false, bool notTooEasy = false) {
  TProblemOptions o;
  o.Blank = blank;
  o.Numbers = numbers;
  o.Carry = carry;
  o.Table = table;
  o.Remainder = remainder;
  o.NoRepeats = noRepeats;
  o.NotTooEasy = notTooEasy;
  return o;
}

constexpr auto bR = TBlankPlace::bpResult, bO = TBlankPlace::bpOperand, bB = TBlankPlace::bpBoth;

// The lessons the options are for, and the forms they write: blanks in each place, chains, remainders, negative
// results, and zeros whose blank could not be answered.
const SheetCase kSheetCases[] = {
    {"CarryingSumsToTwenty", okAdd, R, 20, Options(bR, 2, TCarryRule::crAlways)},
    {"DifferencesWithoutBorrowToHundred", okSubtract, R, 100, Options(bO, 2, TCarryRule::crNever)},
    {"TimesTablesBlankAnywhere", okMultiply, R, 100, Options(bB, 2, TCarryRule::crAny, TTableRule::trWithinTable)},
    {"TableDivisionWithRemainder", okDivide, R, 100,
     Options(bO, 2, TCarryRule::crAny, TTableRule::trWithinTable, TRemainderRule::rrAlways)},
    {"ChainsOfSumsAndDifferences", okAddSubtract, R, 100, Options(bB, 3)},
    {"ChainsOfProductsAndDivisions", okMultiplyDivide, R, 100, Options(bO, 3)},
    {"OperandsWithNegativesAndZeros", okAddSubtract, O, 10, Options(bO)},
    {"OperandDivisionsAnyRemainder", okDivide, O, 20, Options(bB)},
    {"OperandProductsWithZeros", okMultiply, O, 10, Options(bO, 3)},
    {"NoRepeatsNotTooEasy", okAdd, R, 100,
     Options(bB, 2, TCarryRule::crAny, TTableRule::trAny, TRemainderRule::rrAny, true, true)},
};

class OptionSheetTest : public testing::TestWithParam<SheetCase> {};

// A whole sheet read back cell by cell: every problem allowed, every answer written after a blank right and the
// only one that fits, every blank the same and wide enough, every cell as wide as every other.
TEST_P(OptionSheetTest, EveryCellHoldsAnAllowedProblemInLineWithTheOthers) {
  const SheetCase& c = GetParam();
  THeadlessWorksheetForm form;
  form.SetOperation(c.kind);
  form.SetLimitMode(c.mode);
  form.SetField(Edit1, std::to_string(c.range));
  form.SetProblemOptions(c.options);
  TRandomSource random(9);
  GenerateWorksheet(form, random);

  const std::int64_t top = c.mode == R ? c.range : c.range - 1;
  std::set<std::string> blanks;
  std::set<std::size_t> widths;
  std::set<TOptionProblem> seen;
  int cells = 0, blanked = 0;
  for (const std::string& line : form.Lines()) {
    if (line.find('=') == std::string::npos) continue;
    std::vector<TOptionCell> read;
    std::size_t columns = 0;
    ASSERT_TRUE(model::ReadOptionRow(line, read, columns)) << line;
    ASSERT_EQ(read.size(), 4u) << line;
    // Cells start every so many columns, the first after four spaces, and the last is filled out as well.
    const std::size_t width = read[1].Column - read[0].Column;
    EXPECT_EQ(read[0].Column, 4u) << line;
    for (std::size_t i = 0; i < read.size(); ++i) EXPECT_EQ(read[i].Column, 4 + i * width) << line;
    EXPECT_EQ(columns, 4 * width) << line;
    widths.insert(width);

    for (const TOptionCell& cell : read) {
      ++cells;
      ASSERT_EQ(static_cast<int>(cell.Problem.Numbers.size()), c.options.Numbers) << line;
      if (cell.Blank < 0) {
        EXPECT_TRUE(cell.Answer.empty()) << line;
        EXPECT_TRUE(model::ModelAllows(cell.Problem, c.mode, c.range, c.options)) << line;
        if (c.options.NoRepeats) {
          TOptionProblem identity = cell.Problem;
          if (identity.Numbers[0] > identity.Numbers[1]) std::swap(identity.Numbers[0], identity.Numbers[1]);
          EXPECT_TRUE(seen.insert(identity).second) << line;
        }
        continue;
      }
      ++blanked;
      blanks.insert(cell.Blanked);
      // Exactly one number in the blank gives the answer written, and that problem is allowed.
      int fits = 0;
      for (std::int64_t value = 0; value <= 10 * top; ++value) {
        TOptionProblem filled = cell.Problem;
        filled.Numbers[cell.Blank] = value;
        if (model::ModelAnswer(filled) != cell.Answer) continue;
        ++fits;
        EXPECT_TRUE(model::ModelAllows(filled, c.mode, c.range, c.options)) << line;
        EXPECT_GE(cell.Blanked.size(), std::to_string(value).size() + 4) << line;
      }
      EXPECT_EQ(fits, 1) << "the blank of a cell in " << line;
    }
  }
  EXPECT_EQ(cells, 100);
  EXPECT_EQ(widths.size(), 1u) << "cells of different widths";
  EXPECT_LE(blanks.size(), 1u) << "blanks of different widths";
  for (const std::string& blank : blanks) EXPECT_EQ(blank.find_first_not_of(' ', 1), blank.size() - 1) << blank;
  switch (c.options.Blank) {
    case bR:
      EXPECT_EQ(blanked, 0);
      break;
    case bO:
      EXPECT_GT(blanked, 90);  // all but the cells whose numbers could not be told from the answer
      break;
    case bB:
      EXPECT_GT(blanked, 30);
      EXPECT_LT(blanked, 70);
      break;
  }
}

INSTANTIATE_TEST_SUITE_P(Lessons, OptionSheetTest, testing::ValuesIn(kSheetCases),
                         [](const testing::TestParamInfo<SheetCase>& info) { return std::string(info.param.name); });

// The forms a cell takes, written out: the answer key reads exactly these.
TEST(OptionCellsTest, CellsAreWrittenInTheFormsTheKeyReads) {
  const struct {
    TOperationKind kind;
    TLimitMode mode;
    std::int32_t range;
    TProblemOptions options;
    TDrawnProblem drawn;
    const char* text;  // the cell before its fill
    std::size_t columns;
  } cases[] = {
      // The window's own cell: 16 columns and the spacing.
      {okAdd, R, 100, Options(bR, 2, TCarryRule::crAlways), {{2, {'+', '+'}, {7, 25, 0}}, -1}, "    7+25=", 24},
      // A blank of three digits and two spaces for a range of 100, the result after "=".
      {okAdd, R, 100, Options(bO), {{2, {'+', '+'}, {3, 4, 0}}, 1}, "    3+(     )=7", 31},
      // Asking for the result on a sheet that also asks for numbers: filled out to the same width.
      {okAdd, R, 100, Options(bB), {{2, {'+', '+'}, {3, 4, 0}}, -1}, "    3+4=", 31},
      {okDivide,
       R,
       100,
       Options(bO, 2, TCarryRule::crAny, TTableRule::trAny, TRemainderRule::rrAlways),
       {{2, {'/', '+'}, {17, 5, 0}}, 0},
       "    (     )/5=3\u2026\u20262",
       40},
      {okDivide,
       R,
       100,
       Options(bO, 2, TCarryRule::crAny, TTableRule::trAny, TRemainderRule::rrAlways),
       {{2, {'/', '+'}, {17, 5, 0}}, 1},
       "    17/(     )=3\u2026\u20262",
       40},
      {okDivide,
       R,
       100,
       Options(bR, 2, TCarryRule::crAny, TTableRule::trAny, TRemainderRule::rrAlways),
       {{2, {'/', '+'}, {17, 5, 0}}, -1},
       "    17/5=",
       24},
      // Chains take a third number of five columns and an operator.
      {okAdd, O, 100, Options(bR, 3), {{3, {'+', '+'}, {3, 4, 5}}, -1}, "    3+4+5=", 30},
      {okAddSubtract, R, 100, Options(bO, 3), {{3, {'+', '-'}, {30, 40, 5}}, 2}, "    30+40-(     )=65", 37},
      // A negative result of 运算数 mode; a blank sized for 1 … 99.
      {okSubtract, O, 100, Options(bO), {{2, {'-', '+'}, {3, 8, 0}}, 1}, "    3-(    )=-5", 30},
      // A number past five digits widens its cell, as the window's do.
      {okAdd,
       R,
       2000000,
       Options(bR, 2, TCarryRule::crNever),
       {{2, {'+', '+'}, {1000000, 2, 0}}, -1},
       "    1000000+2=",
       26},
  };
  for (const auto& c : cases) {
    const TProblemSet set(c.kind, c.mode, c.range, c.options);
    const TCellLayout layout(set, c.options.Blank);
    const TCellLayout::TCell cell = layout.Cell(c.drawn, 8);
    const std::string written = c.text;
    EXPECT_EQ(cell.Text.substr(0, written.size()), written);
    EXPECT_EQ(cell.Text.find_first_not_of(' ', written.size()), std::string::npos) << cell.Text;
    // Each "…" is three bytes of UTF-8, two columns and one UTF-16 unit.
    std::size_t ellipses = 0;
    for (std::size_t at = cell.Text.find("\u2026"); at != std::string::npos; at = cell.Text.find("\u2026", at + 1))
      ++ellipses;
    EXPECT_EQ(cell.Text.size() - ellipses, c.columns) << cell.Text;
    EXPECT_EQ(cell.Units, cell.Text.size() - 2 * ellipses) << cell.Text;
  }
}

// Settings that allow no problem, or that cannot be counted at the range, stop before the text area changes; the
// range is written back as always.
TEST(OptionWorksheetTest, SettingsThatAllowNoProblemLeaveTheTextAsItWas) {
  const struct {
    TOperationKind kind;
    TLimitMode mode;
    const char* range;
    TProblemOptions options;
    const char* message;
  } cases[] = {
      // Two carries in a chain need a running result of at least 10 and a result above it.
      {okAdd, R, "5", Options(bR, 3, TCarryRule::crAlways), "按现在的设置，一道题也出不了"},
      {okDivide, R, "100", Options(bR, 3, TCarryRule::crAny, TTableRule::trAny, TRemainderRule::rrAlways), "都有余数"},
      {okMultiplyDivide, O, "1000", Options(bO, 3), "300"},
  };
  for (const auto& c : cases) {
    THeadlessWorksheetForm form;
    form.SetText("before\n");
    form.SetOperation(c.kind);
    form.SetLimitMode(c.mode);
    form.SetField(Edit1, c.range);
    form.SetProblemOptions(c.options);
    TRandomSource random(1);
    try {
      GenerateWorksheet(form, random);
      ADD_FAILURE() << "no error for range " << c.range;
    } catch (const EProblemOptions& e) {
      EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
    }
    EXPECT_EQ(form.Text(), "before\n");
    EXPECT_EQ(form.FieldText(Edit1), std::string(c.range) == "5" ? "10" : c.range);
  }
}

// The class set and printing build the text in one piece: the options reach the drawing there too, and the text
// is the one Generate appends line by line from the same random sequence.
TEST(OptionWorksheetTest, InOnePieceDrawsUnderTheSameOptions) {
  THeadlessWorksheetForm lineByLine, inOnePiece;
  for (THeadlessWorksheetForm* form : {&lineByLine, &inOnePiece}) {
    form->SetOperation(okDivide);
    form->SetProblemOptions(Options(bB, 2, TCarryRule::crAny, TTableRule::trWithinTable, TRemainderRule::rrAlways));
  }
  TRandomSource first(5), second(5);
  GenerateWorksheet(lineByLine, first);
  std::string text;
  GenerateWorksheetInOnePiece(
      inOnePiece, 0, true, [&text](const std::string& piece) { text += piece; }, second);
  EXPECT_EQ(text, lineByLine.Text());
  EXPECT_NE(text.find("\u2026\u2026"), std::string::npos);
}

}  // namespace
}  // namespace kousuan
