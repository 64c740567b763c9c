#include "worksheet_in_one_piece.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "headless_form.h"
#include "text_capacity.h"
#include "worksheet_generator.h"

namespace kousuan {
namespace {

using enum TWorksheetField;

// The units a default worksheet takes: the empty line, the header and the empty line under it, 25 rows of 96
// characters, 24 empty lines between them, each line with its break.
constexpr std::size_t kDefaultWorksheetUnits = 1 + 75 + 1 + 25 * 97 + 24;

struct TOnePieceCase {
  const char* Name;
  std::string Before;  // the text area's text when Generate starts
  std::vector<std::pair<TWorksheetField, std::string>> Settings;
};

// Typed text of `units` units, lines of 99 characters, without a final line break.
std::string Typed(std::size_t units) {
  std::string text;
  while (text.size() < units) text += text.size() % 100 == 99 ? '\n' : 't';
  if (text.back() == '\n') text.back() = 't';
  return text;
}

struct TOutcome {
  std::string Text;
  std::string Range;
  std::string Error;  // empty when the worksheet was completed
};

THeadlessWorksheetForm FormFor(const TOnePieceCase& c) {
  THeadlessWorksheetForm form;
  form.SetText(c.Before);
  for (const auto& [field, text] : c.Settings) form.SetField(field, text);
  return form;
}

template <class Generate>
TOutcome Outcome(THeadlessWorksheetForm& form, Generate&& generate) {
  std::string error;
  try {
    generate();
  } catch (const std::exception& e) {
    error = e.what();
  }
  return {form.Text(), form.FieldText(Edit1), error};
}

class OnePieceTest : public testing::TestWithParam<TOnePieceCase> {};

// Collecting the lines and inserting them once leaves the text, the range field and the error exactly as
// appending line by line does, wherever the generation stops, and inserts at most once.
TEST_P(OnePieceTest, EndsAsAppendingLineByLine) {
  THeadlessWorksheetForm lineByLine = FormFor(GetParam());
  TRandomSource random(7);
  const TOutcome expected = Outcome(lineByLine, [&] { GenerateWorksheet(lineByLine, random); });

  THeadlessWorksheetForm onePiece = FormFor(GetParam());
  TRandomSource sameRandom(7);
  const std::string& before = GetParam().Before;
  std::vector<std::string> inserts;
  const TOutcome actual = Outcome(onePiece, [&] {
    GenerateWorksheetInOnePiece(
        onePiece, Utf16Length(before), before.empty() || before.back() == '\n',
        [&](const std::string& text) {
          inserts.push_back(text);
          onePiece.SetText(onePiece.Text() + text);
        },
        sameRandom);
  });

  EXPECT_EQ(actual.Error, expected.Error);
  EXPECT_EQ(actual.Range, expected.Range);
  EXPECT_EQ(actual.Text, expected.Text);
  ASSERT_LE(inserts.size(), 1u);
  // Nothing to add is no insertion at all.
  EXPECT_EQ(inserts.size(), expected.Text == before ? 0u : 1u);
}

const TOnePieceCase kCases[] = {
    {"Defaults", "", {}},
    {"AfterTypedTextWithoutABreak", "abc", {{Edit2, "3"}}},
    {"AfterABreak", "abc\n", {{Edit2, "3"}}},
    {"ColumnsNotANumber", "kept", {{Edit3, "x"}}},
    {"RangeRaisedThenHeaderIntervalZero", "kept", {{Edit1, "5"}, {Edit7, "0"}}},
    {"ColumnSpacingNotANumber", "", {{Edit4, "x"}}},
    {"RowSpacingNotANumber", "kept", {{Edit5, "x"}}},
    {"FitsExactly", Typed(kTextCapacity - kDefaultWorksheetUnits), {}},
    {"OneUnitShort", Typed(kTextCapacity - kDefaultWorksheetUnits + 1), {}},
    {"FillsTheTextArea", "", {{Edit2, "2000"}}},
    {"AlreadyFull", Typed(kTextCapacity), {}},
    // A header of characters beyond the basic plane, cut between two of them where the room ends.
    {"WideHeaderCutAtTheCapacity", Typed(kTextCapacity - 76), {{Edit8, "😀😀😀😀😀😀😀😀😀😀😀😀😀😀😀😀😀😀😀😀😀😀😀😀😀😀😀😀😀😀😀😀😀😀😀😀😀😀"}}},
};

INSTANTIATE_TEST_SUITE_P(Cases, OnePieceTest, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<TOnePieceCase>& info) { return info.param.Name; });

}  // namespace
}  // namespace kousuan
