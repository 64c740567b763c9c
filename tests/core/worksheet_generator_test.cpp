/*
 * Generates worksheets into a headless form and checks them by reading the text back. FormWith
 * types the settings, Generate runs the generator with a seeded source, Shape reduces the lines to
 * one letter each, and CellsOf parses a row back into its problems. The tests go from the default
 * worksheet through layout, copy marks, range handling and errors to the format of a single cell
 * and extreme settings. The generator appends to the form's text, so a second run on the same form
 * follows the first.
 */
#include "worksheet_generator.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <regex>
#include <string>
#include <utility>
#include <vector>

#include "errors.h"
#include "headless_form.h"
#include "text_capacity.h"

namespace kousuan {
namespace {

using enum TWorksheetField;
using TSettings = std::vector<std::pair<TWorksheetField, std::string>>;

const std::string kDefaultHeader = DefaultFieldText(Edit8);

// Fields left out keep their defaults. As the tests below use them, Edit1 is the range, Edit2 the
// rows, Edit3 the columns, Edit4 the column spacing, Edit5 the row spacing, Edit7 the header
// interval and Edit8 the header text.
THeadlessWorksheetForm FormWith(const TSettings& settings) {
  THeadlessWorksheetForm form;
  for (const auto& [field, text] : settings) form.SetField(field, text);
  return form;
}

// The source is new on each call, so equal seeds and settings draw the same problems again; a test
// that needs two different worksheets must pass different seeds.
void Generate(THeadlessWorksheetForm& form, std::uint64_t seed = 1) {
  TRandomSource random(seed);
  GenerateWorksheet(form, random);
}

// The worksheet's shape, a letter a line: E empty, H the header, R a row of problems.
std::string Shape(const THeadlessWorksheetForm& form) {
  // Emptiness is tested first, so an empty header reads as E, as does a row without columns. R is
  // whatever is left, including a header that was cut short and no longer equals the field.
  std::string shape;
  for (const std::string& line : form.Lines()) shape += line.empty() ? 'E' : line == form.FieldText(Edit8) ? 'H' : 'R';
  return shape;
}

// The width takes in the four leading spaces and the fill after the equals sign. The operands are
// 64 bits wide so that the sum of two of the largest 32-bit values can be taken without overflow.
struct Cell {
  std::int64_t left;
  char op;
  std::int64_t right;
  std::size_t width;
};

// "    7+25=" followed by 15 spaces gives 7, '+', 25 and a width of 24. Text that matches no cell
// is skipped without an error, so a caller that wants to know the row holds nothing else must
// check the number of cells and their widths too.
std::vector<Cell> CellsOf(const std::string& row) {
  // A cell's fill ends where the next cell's four spaces and digits begin.
  static const std::regex kCell(R"(    (\d+)([-+x/])(\d+)= *?(?=    \d|$))");
  std::vector<Cell> cells;
  for (std::sregex_iterator it(row.begin(), row.end(), kCell), end; it != end; ++it)
    cells.push_back(
        {std::stoll((*it)[1]), (*it)[2].str()[0], std::stoll((*it)[3]), static_cast<std::size_t>(it->length())});
  return cells;
}

TEST(GenerateWorksheetTest, DefaultSettingsGiveTheFiftyTwoLineWorksheet) {
  THeadlessWorksheetForm form;
  Generate(form);
  const std::vector<std::string> lines = form.Lines();
  // One leading empty line, the header with the empty line under it, 25 rows and the 24 gaps
  // between them: 1 + 2 + 25 + 24 = 52.
  ASSERT_EQ(lines.size(), 52u);
  EXPECT_EQ(
      Shape(form), "EHER" + [] {
        std::string rest;
        for (int i = 1; i < 25; ++i) rest += "ER";
        return rest;
      }());
  EXPECT_EQ(lines[1], kDefaultHeader);
  EXPECT_EQ(form.FieldText(Edit1), "100");
  for (std::size_t i = 3; i < lines.size(); i += 2) {
    // Four cells of 24 characters fill the row exactly, so the checks on count and width below
    // leave no room for anything between cells.
    ASSERT_EQ(lines[i].size(), 96u) << "row [" << lines[i] << "]";
    const std::vector<Cell> cells = CellsOf(lines[i]);
    ASSERT_EQ(cells.size(), 4u) << lines[i];
    for (const Cell& cell : cells) {
      EXPECT_EQ(cell.width, 24u);
      EXPECT_EQ(cell.op, '+');
      EXPECT_GE(cell.left, 1);
      EXPECT_GE(cell.right, 1);
      EXPECT_LE(cell.left + cell.right, 100);
    }
  }
}

// The expected shape starts with the leading E; each header adds HE before its row, and gaps stand
// between rows, before a header if one follows. Five rows with gaps of two and an interval of two
// give E, HE R EE R EE, HE R EE R EE, HE R.
struct ShapeCase {
  const char* name;
  const char* rows;
  const char* rowSpacing;
  const char* headerInterval;
  std::string shape;
};

class WorksheetShapeTest : public testing::TestWithParam<ShapeCase> {};

TEST_P(WorksheetShapeTest, HeadersAndGapsStandWhereTheSettingsSay) {
  const ShapeCase& c = GetParam();
  THeadlessWorksheetForm form =
      FormWith({{Edit2, c.rows}, {Edit3, "1"}, {Edit5, c.rowSpacing}, {Edit7, c.headerInterval}});
  Generate(form);
  EXPECT_EQ(Shape(form), c.shape);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, WorksheetShapeTest,
    testing::Values(ShapeCase{"IntervalBeyondTheRows", "3", "1", "25", "EHERERER"},  // one header
                    ShapeCase{"HeaderBeforeEveryRow", "3", "0", "1", "EHERHERHER"},  // and no gaps
                    ShapeCase{"EveryOtherRowTwoLineGaps", "5", "2", "2", "EHEREEREEHEREEREEHER"},
                    ShapeCase{"NegativeInterval", "4", "1", "-3", "EHEREREREHER"},  // the sign is ignored
                    ShapeCase{"PositiveInterval", "4", "1", "3", "EHEREREREHER"},   //   … and gives the same as 3
                    ShapeCase{"NegativeGapIsNone", "2", "-1", "100", "EHERR"},
                    ShapeCase{"NoGapAfterTheLastRow", "2", "3", "25", "EHEREEER"},
                    ShapeCase{"OneRowNeverReadsTheGap", "1", "abc", "1", "EHER"},
                    ShapeCase{"NoRowsOnlyTheLeadingLine", "0", "abc", "abc", "E"},
                    ShapeCase{"SmallestRowCount", "-2147483648", "abc", "0", "E"}),
    [](const testing::TestParamInfo<ShapeCase>& info) { return std::string(info.param.name); });

TEST(GenerateWorksheetTest, NoRowsReadsNeitherIntervalNorSpacings) {
  // Each "abc" would raise a conversion error if it were read, so a run that ends normally shows
  // that these three fields were left alone.
  THeadlessWorksheetForm form = FormWith({{Edit2, "-1"}, {Edit4, "abc"}, {Edit5, "abc"}, {Edit7, "abc"}});
  Generate(form);
  EXPECT_EQ(form.Text(), "\n");
}

TEST(GenerateWorksheetTest, NoColumnsGivesEmptyRowsAndNeverReadsTheColumnSpacing) {
  for (const char* columns : {"0", "-4"}) {
    THeadlessWorksheetForm form = FormWith({{Edit2, "3"}, {Edit3, columns}, {Edit4, "abc"}});
    Generate(form);
    // Three rows without cells are still appended as empty lines: the leading line, the header and
    // the line under it, three rows and two gaps make eight.
    EXPECT_EQ(form.Lines(), (std::vector<std::string>{"", kDefaultHeader, "", "", "", "", "", ""})) << columns;
  }
}

TEST(GenerateWorksheetTest, EmptyHeaderTextGivesAnEmptyHeaderLine) {
  THeadlessWorksheetForm form = FormWith({{Edit2, "1"}, {Edit8, ""}});
  Generate(form);
  const std::vector<std::string> lines = form.Lines();
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(lines[1], "");
  EXPECT_EQ(lines[2], "");
  EXPECT_EQ(CellsOf(lines[3]).size(), 4u);
}

// A class set's copy mark: where it goes, and that it changes nothing else of the worksheet.
struct MarkCase {
  const char* name;
  std::string header;
  const char* headerInterval;
  // With an interval of 2 the lines run 0 empty, 1 header, 2 empty, 3 row, 4 gap, 5 row, 6 gap, 7
  // header, 8 empty, and so on, which puts the lines under the headers at 2, 8 and 14.
  std::vector<std::size_t> under;   // the empty lines under the headers of five rows with one-line gaps
  // The mark is indented by the header's width less its own, or not at all if the header is
  // narrower. "Name: ______" is 12 columns wide, so 12 − 7 = 5 spaces come first. Under an empty
  // header only the first place is marked.
  std::vector<std::string> marked;  // what they read when marked
};

class CopyMarkTest : public testing::TestWithParam<MarkCase> {};

TEST_P(CopyMarkTest, GoesUnderTheHeaderAndLeavesTheRestAlone) {
  const MarkCase& c = GetParam();
  const TSettings settings{{Edit2, "5"}, {Edit5, "1"}, {Edit7, c.headerInterval}, {Edit8, c.header}};
  THeadlessWorksheetForm plain = FormWith(settings);
  Generate(plain, 7);
  THeadlessWorksheetForm marked = FormWith(settings);
  // Uses the same seed as the plain worksheet. If placing the mark took a draw from the source or
  // added a line, the problems after it would no longer match.
  TRandomSource random(7);
  GenerateWorksheet(marked, random, "第 3 份");

  const std::vector<std::string> plainLines = plain.Lines(), markedLines = marked.Lines();
  ASSERT_EQ(markedLines.size(), plainLines.size());
  std::vector<std::string> markLines;
  for (std::size_t i = 0; i < plainLines.size(); ++i) {
    if (std::find(c.under.begin(), c.under.end(), i) != c.under.end()) {
      EXPECT_EQ(plainLines[i - 1], c.header) << "line " << i;
      EXPECT_EQ(plainLines[i], "") << "line " << i;
      markLines.push_back(markedLines[i]);
    } else {
      EXPECT_EQ(markedLines[i], plainLines[i]) << "line " << i;
    }
  }
  // The lines were collected from top to bottom, so they compare with the expected marks in order,
  // and a header missing its mark shows as an empty string.
  EXPECT_EQ(markLines, c.marked);
}

// "第 3 份" is seven columns wide: 第 and 份 take two each.
INSTANTIATE_TEST_SUITE_P(
    Cases, CopyMarkTest,
    testing::Values(
        MarkCase{"DefaultHeaderEndsAboveIt", kDefaultHeader, "25", {2}, {std::string(80, ' ') + "第 3 份"}},
        MarkCase{"UnderEveryHeader", "Name: ______", "2", {2, 8, 14}, {"     第 3 份", "     第 3 份", "     第 3 份"}},
        MarkCase{"HeaderNarrowerThanTheMark", "姓名", "25", {2}, {"第 3 份"}},
        MarkCase{"EmptyHeaderOnceAtTheTop", "", "2", {2, 8, 14}, {"第 3 份", "", ""}}),
    [](const testing::TestParamInfo<MarkCase>& info) { return std::string(info.param.name); });

// The field accepts leading blanks, a sign and hexadecimal with 0x or $, so "+0x20" becomes 32.
// Values below 10 become 10, and the number used is written back into the field, so the user sees
// what applied.
TEST(GenerateWorksheetTest, RangeIsRaisedToTenAndWrittenBackAsDecimal) {
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"5", "10"}, {"10", "10"}, {"  100", "100"}, {"+0x20", "32"}, {"-2147483648", "10"}, {"$7FFFFFFF", "2147483647"}};
  for (const auto& [typed, written] : cases) {
    THeadlessWorksheetForm form = FormWith({{Edit1, typed}});
    Generate(form);
    EXPECT_EQ(form.FieldText(Edit1), written) << typed;
  }
}

TEST(GenerateWorksheetTest, ARaisedRangeBoundsTheProblems) {
  THeadlessWorksheetForm form = FormWith({{Edit1, "5"}});
  Generate(form);
  std::int64_t largest = 0;
  for (const std::string& line : form.Lines())
    for (const Cell& cell : CellsOf(line)) largest = std::max(largest, cell.left + cell.right);
  // Sums up to 10 with both numbers at least 1 give 10 · 9 / 2 = 45 pairs, nine of which make 10.
  // A hundred draws miss all nine with a chance of about 0.8^100, or 2 in 10^10, and the fixed
  // seed makes the outcome the same on each run.
  EXPECT_EQ(largest, 10);  // 100 sums from 45 pairs: 10 all but surely turns up, and nothing above it
}

TEST(GenerateWorksheetTest, SecondWorksheetFollowsTheFirst) {
  THeadlessWorksheetForm form;
  Generate(form, 1);
  const std::string first = form.Text();
  Generate(form, 2);
  ASSERT_EQ(form.Lines().size(), 104u);
  EXPECT_EQ(form.Text().substr(0, first.size()), first);
  EXPECT_EQ(form.Lines()[52], "");
  EXPECT_EQ(form.Lines()[53], kDefaultHeader);
  EXPECT_NE(form.Text().substr(first.size()), first);
}

TEST(GenerateWorksheetTest, TypedTextWithoutFinalBreakTakesTheLeadingLineAsItsBreak) {
  THeadlessWorksheetForm form;
  form.SetText("abc");
  Generate(form);
  const std::vector<std::string> lines = form.Lines();
  // The empty leading line adds only a break, and that break ends "abc". No blank line appears,
  // and the total stays at 52 rather than 53.
  ASSERT_EQ(lines.size(), 52u);
  EXPECT_EQ(lines[0], "abc");
  EXPECT_EQ(lines[1], kDefaultHeader);
}

TEST(GenerateWorksheetTest, OperationAndLimitModeReachEveryProblem) {
  struct Case {
    TOperationKind kind;
    TLimitMode mode;
    // The expected operators are written in character order, + - / x, because the collected ones
    // are sorted before they are compared.
    std::string operators;
  };
  for (const Case& c : {Case{TOperationKind::okDivide, TLimitMode::lmResult, "/"},
                        Case{TOperationKind::okAddSubtract, TLimitMode::lmResult, "+-"},
                        Case{TOperationKind::okMultiplyDivide, TLimitMode::lmOperands, "/x"}}) {
    THeadlessWorksheetForm form;
    form.SetOperation(c.kind);
    form.SetLimitMode(c.mode);
    Generate(form);
    std::string seen;
    bool operandsOnly = false;  // a problem only the operands mode allows: an operand 0
    for (const std::string& line : form.Lines())
      for (const Cell& cell : CellsOf(line)) {
        if (seen.find(cell.op) == std::string::npos) seen += cell.op;
        // At the default range of 100 the operands mode stays below the range, while the result
        // mode lets an operand equal it.
        EXPECT_LE(std::max(cell.left, cell.right), c.mode == TLimitMode::lmOperands ? 99 : 100);
        operandsOnly |= cell.left == 0 || cell.right == 0;
      }
    std::sort(seen.begin(), seen.end());
    EXPECT_EQ(seen, c.operators);
    EXPECT_EQ(operandsOnly, c.mode == TLimitMode::lmOperands);
  }
}

// The cases together fix the order in which fields are read: columns, rows, then the range, which
// is written back before anything is appended; then the leading line, the header interval, the
// header with its empty line, the column spacing, the row and last the row spacing.
// "HeaderInterval" shows it: the range 5 already reads 10, while the text holds just the leading
// line.
struct FailureCase {
  const char* name;
  TSettings settings;
  std::string message;
  std::string shape;      // what the text holds afterwards
  std::string rangeText;  // Edit1 afterwards
};

class GenerateFailureTest : public testing::TestWithParam<FailureCase> {};

// Each field is converted where it is first needed; what was appended before the error stays.
TEST_P(GenerateFailureTest, StopsWhereTheErrorArisesAndKeepsWhatWasAppended) {
  const FailureCase& c = GetParam();
  THeadlessWorksheetForm form = FormWith(c.settings);
  try {
    Generate(form);
    // Ends the test at once, so the checks on the remaining text apply only after the expected
    // error.
    FAIL() << "no error";
  } catch (const std::runtime_error& e) {
    EXPECT_EQ(std::string(e.what()), c.message);
  }
  EXPECT_EQ(Shape(form), c.shape);
  EXPECT_EQ(form.FieldText(Edit1), c.rangeText);
}

// The message quotes the field's text as typed, with its blanks, as in ' 1 00'.
const auto kInvalid = [](const char* text) { return "'" + std::string(text) + "' is not a valid integer value"; };

INSTANTIATE_TEST_SUITE_P(
    Cases, GenerateFailureTest,
    testing::Values(FailureCase{"Columns", {{Edit3, "4a"}, {Edit2, "x"}, {Edit1, "5"}}, kInvalid("4a"), "", "5"},
                    FailureCase{"RowsAfterColumns", {{Edit2, "1x"}, {Edit1, "?"}}, kInvalid("1x"), "", "?"},
                    FailureCase{"Range", {{Edit1, " 1 00"}}, kInvalid(" 1 00"), "", " 1 00"},
                    FailureCase{"HeaderInterval", {{Edit1, "5"}, {Edit7, ""}}, kInvalid(""), "E", "10"},
                    FailureCase{"HeaderIntervalZero", {{Edit7, "0"}, {Edit4, "abc"}}, "Division by zero", "E", "100"},
                    FailureCase{"ColumnSpacing", {{Edit4, "eight"}}, kInvalid("eight"), "EHE", "100"},
                    FailureCase{"RowSpacing", {{Edit5, "1.0"}}, kInvalid("1.0"), "EHER", "100"}),
    [](const testing::TestParamInfo<FailureCase>& info) { return std::string(info.param.name); });

struct CellCase {
  TProblem problem;
  std::int32_t spacing;
  std::string cell;
};

// At column spacing 8, a cell whose operands have at most five digits each is 24 characters wide: each operand
// takes five columns, its unused ones as fill after the "=".
std::string Cell24(const std::string& problem) {
  // Four spaces, the problem, the equals sign and 19 − size of fill add up to 24. Two operands of
  // five digits and an operator make at most 11 characters, which leaves at least the spacing of
  // 8. A problem longer than 19 characters would wrap the unsigned subtraction.
  return "    " + problem + "=" + std::string(19 - problem.size(), ' ');
}

class FormatProblemCellTest : public testing::TestWithParam<CellCase> {};

TEST_P(FormatProblemCellTest, AlignsOperandsOfUpToFiveDigits) {
  EXPECT_EQ(FormatProblemCell(GetParam().problem, GetParam().spacing), GetParam().cell);
}

// Test names may hold only letters, digits and underscores, so the operator and a minus sign are
// spelled out: 7+25 at spacing 8 is "Add_7_25_Spacing8". The spacing is widened to 64 bits first
// because −(−2147483648) does not fit in 32.
std::string CellName(const testing::TestParamInfo<CellCase>& info) {
  const TProblem& p = info.param.problem;
  const char* op = p.Operator == '+' ? "Add" : p.Operator == '-' ? "Sub" : p.Operator == 'x' ? "Mul" : "Div";
  const std::int64_t spacing = info.param.spacing;
  return std::string(op) + "_" + std::to_string(p.Left) + "_" + std::to_string(p.Right) + "_Spacing" +
         (spacing < 0 ? "Minus" + std::to_string(-spacing) : std::to_string(spacing));
}

// The fill is the columns each operand leaves unused out of five, plus the spacing, with a
// negative spacing counted as 0. 7+25 at 8 gives 4 + 3 + 8 = 15, and 100000-1 at 0 gives 0 + 4 + 0
// = 4, as the sixth digit takes nothing away from the fill.
INSTANTIATE_TEST_SUITE_P(Cases, FormatProblemCellTest,
                         testing::Values(CellCase{{'+', 7, 25}, 8, "    7+25=" + std::string(15, ' ')},
                                         CellCase{{'-', 100, 36}, 8, "    100-36=" + std::string(13, ' ')},
                                         CellCase{{'x', 0, 0}, 0, "    0x0=" + std::string(8, ' ')},
                                         CellCase{{'/', 99999, 10000}, 3, "    99999/10000=   "},
                                         CellCase{{'+', 5, 5}, -2147483647 - 1, "    5+5=" + std::string(8, ' ')},
                                         CellCase{
                                             {'-', 100000, 1}, 0, "    100000-1=    "},  // six digits widen the cell
                                         CellCase{{'+', 2147483647, 2147483647}, 1, "    2147483647+2147483647= "}),
                         CellName);

// Either operand on each side of every digit boundary.
INSTANTIATE_TEST_SUITE_P(
    DigitBoundaries, FormatProblemCellTest,
    testing::Values(CellCase{{'+', 9, 1}, 8, Cell24("9+1")}, CellCase{{'+', 10, 1}, 8, Cell24("10+1")},
                    CellCase{{'+', 99, 1}, 8, Cell24("99+1")}, CellCase{{'+', 100, 1}, 8, Cell24("100+1")},
                    CellCase{{'+', 999, 1}, 8, Cell24("999+1")}, CellCase{{'+', 1000, 1}, 8, Cell24("1000+1")},
                    CellCase{{'+', 9999, 1}, 8, Cell24("9999+1")}, CellCase{{'+', 10000, 1}, 8, Cell24("10000+1")},
                    CellCase{{'+', 99999, 1}, 8, Cell24("99999+1")}, CellCase{{'-', 1, 9}, 8, Cell24("1-9")},
                    CellCase{{'-', 1, 10}, 8, Cell24("1-10")}, CellCase{{'-', 1, 99}, 8, Cell24("1-99")},
                    CellCase{{'-', 1, 100}, 8, Cell24("1-100")}, CellCase{{'-', 1, 999}, 8, Cell24("1-999")},
                    CellCase{{'-', 1, 1000}, 8, Cell24("1-1000")}, CellCase{{'-', 1, 9999}, 8, Cell24("1-9999")},
                    CellCase{{'-', 1, 10000}, 8, Cell24("1-10000")}, CellCase{{'-', 1, 99999}, 8, Cell24("1-99999")},
                    // Beyond five digits nothing is filled and the cell widens by the extra digits.
                    CellCase{{'x', 2147483647, 1}, 8, "    2147483647x1=" + std::string(12, ' ')},
                    CellCase{{'/', 1, 2147483647}, 8, "    1/2147483647=" + std::string(12, ' ')}),
    CellName);

struct ExtremeCase {
  const char* name;
  TSettings settings;
  bool overflows;  // ends with the capacity error, the text area filled to the last unit
  // Only the beginning is compared, since a full text area can hold a great many lines.
  // "HugeHeader" expects ER because the header was cut and no longer equals its field.
  std::string shapePrefix;
};

class ExtremeSettingsTest : public testing::TestWithParam<ExtremeCase> {};

TEST_P(ExtremeSettingsTest, EndsWithAWorksheetOrAFullTextArea) {
  const ExtremeCase& c = GetParam();
  THeadlessWorksheetForm form = FormWith(c.settings);
  if (c.overflows) {
    EXPECT_THROW(Generate(form), ETextCapacityError);
    // Exactly full, not merely close: the append that fails still keeps the part that fits.
    EXPECT_EQ(Utf16Length(form.Text()), kTextCapacity);
  } else {
    EXPECT_NO_THROW(Generate(form));
    EXPECT_LE(Utf16Length(form.Text()), kTextCapacity);
  }
  EXPECT_EQ(Shape(form).substr(0, c.shapePrefix.size()), c.shapePrefix);
}

// The limits of a 32-bit signed integer as typed text, so they pass through the same field
// conversion as any other setting.
constexpr const char* kMax = "2147483647";
constexpr const char* kMin = "-2147483648";

// The cases with a huge row count end because every line takes at least one unit for its break:
// even rows without cells or gaps fill the text area and raise the error long before the count is
// reached. A large interval, range or negative spacing adds no text, so those cases finish
// normally.
INSTANTIATE_TEST_SUITE_P(
    Cases, ExtremeSettingsTest,
    testing::Values(ExtremeCase{"ManyColumns", {{Edit3, kMax}}, true, "EHER"},
                    ExtremeCase{"WideSpacing", {{Edit4, kMax}}, true, "EHER"},
                    ExtremeCase{"ManyRows", {{Edit2, kMax}}, true, "EHERERER"},
                    ExtremeCase{"ManyEmptyRows", {{Edit2, kMax}, {Edit3, "0"}, {Edit5, "0"}}, true, "EHEEEEEE"},
                    ExtremeCase{"TallGap", {{Edit5, kMax}}, true, "EHEREEEE"},
                    ExtremeCase{"HugeHeader", {{Edit8, std::string(70000, '-')}}, true, "ER"},
                    ExtremeCase{"LargestRange", {{Edit1, kMax}}, false, "EHERER"},
                    ExtremeCase{"LargestInterval", {{Edit7, kMax}}, false, "EHERER"},
                    ExtremeCase{"SmallestInterval", {{Edit7, kMin}}, false, "EHERER"},
                    ExtremeCase{"IntervalMinusOne", {{Edit7, "-1"}}, false, "EHEREHER"},
                    ExtremeCase{"NegativeSpacings", {{Edit4, kMin}, {Edit5, kMin}}, false, "EHERRR"},
                    ExtremeCase{"NegativeColumns", {{Edit3, kMin}}, false, "EHEEEE"},
                    ExtremeCase{"NegativeRows", {{Edit2, kMin}}, false, "E"}),
    [](const testing::TestParamInfo<ExtremeCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace kousuan
