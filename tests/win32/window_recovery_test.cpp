// Every settings field at the values that break naive code, alone and in the pairs where they meet, through the
// real window: each Generate ends in the error box or with a worksheet appended, the text typed before it stays
// as it was, the text area never holds more than its capacity, memory stays bounded, and after Clear the next
// Generate works again.
#include <gtest/gtest.h>
#include <windows.h>
// The headers below need the types of windows.h.
#include <richedit.h>

#include <ostream>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "heap_ceiling.h"
#include "runaway_guard.h"
#include "text_capacity.h"
#include "wide_text.h"
#include "window_test_support.h"
#include "worksheet_model.h"

namespace kousuan {
namespace {

using enum TWorksheetField;
using enum TOperationKind;
using enum TLimitMode;

// Three lines typed by hand, with Chinese and spaces, the last without a line break.
const std::wstring kTyped = L"第一行 口算\r  second line  \rno break";
const std::string kTypedText = "第一行 口算\n  second line  \nno break";

const std::string kHugeHeader(100000, 'H');
const std::string kHugeChineseHeader = [] {
  std::string header;
  for (int i = 0; i < 50000; ++i) header += "口算";
  return header;
}();

// What the rules let a correct run take: a full text area in the control and a few copies of it on the heap.
// A run that builds its rows without bound takes gigabytes, or meets the heap's ceiling.
constexpr long kWorkingSetGrowthKilobytes = 256 * 1024;
constexpr std::size_t kHeapPeak = 64 << 20;

struct TSetting {
  TWorksheetField Field;
  std::string Text;
};

class RecoveryFixture : public testing::Test {
 protected:
  void SetUp() override {
    workingSetBefore_ = PeakResidentKilobytes();
    ResetHeapPeak();
    Type(kTyped);
    ASSERT_EQ(TextArea(form_), kTypedText);
  }

  void TearDown() override {
    const long grown = PeakResidentKilobytes() - workingSetBefore_;
    EXPECT_LT(grown, kWorkingSetGrowthKilobytes) << "the peak working set grew by " << grown << " kB";
    EXPECT_LT(HeapPeakBytes(), kHeapPeak);
  }

  // Types `text` at the end of the text area: "\r" as the Enter key through the message loop, every other
  // character as the input method hands it over.
  void Type(const std::wstring& text) {
    const HWND edit = form_.RichEdit1->Handle();
    SetFocus(edit);
    SendMessageW(edit, EM_SETSEL, -1, -1);
    for (const wchar_t key : text) {
      if (key == L'\r') {
        PostMessageW(edit, WM_KEYDOWN, VK_RETURN, 0x001C0001);
        PostMessageW(edit, WM_KEYUP, VK_RETURN, 0xC01C0001);
        PumpMessages(&form_);
      } else {
        SendMessageW(edit, WM_CHAR, key, 1);
      }
    }
  }

  void Set(const TSetting& setting) {
    SendMessageW(Field(setting.Field), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(Utf8ToWide(setting.Text).c_str()));
  }

  void Choose(TOperationKind operation, TLimitMode limitMode) {
    TRadioButton* const buttons[] = {form_.RadioButton1, form_.RadioButton2, form_.RadioButton3,
                                     form_.RadioButton4, form_.RadioButton5, form_.RadioButton6};
    buttons[static_cast<int>(operation)]->Click();
    form_.RadioGroup2->Item(static_cast<int>(limitMode)).Click();
  }

  // Clicks Generate and holds what it left to the composition rules: the text before it unchanged, every line as
  // the settings make it, nothing past the text area's capacity, and the error box when, and with the message
  // that, the rules name. Returns the box's text, "" when none was shown.
  std::string Generate(const std::vector<TSetting>& settings, TOperationKind operation, TLimitMode limitMode) {
    model::TGenerateSetup setup;
    for (const TWorksheetField field : {Edit1, Edit2, Edit3, Edit4, Edit5, Edit7, Edit8})
      setup.Fields[field] = DefaultFieldText(field);
    for (const TSetting& setting : settings) setup.Fields[setting.Field] = setting.Text;
    for (const auto& [field, text] : setup.Fields) Set({field, text});
    setup.Operation = operation;
    setup.LimitMode = limitMode;
    Choose(operation, limitMode);
    setup.TextBefore = TextArea(form_);

    const std::size_t boxesBefore = shown_.Dialogs.Boxes.size();
    form_.Button1->Click();
    EXPECT_LE(shown_.Dialogs.Boxes.size(), boxesBefore + 1);
    const std::string box =
        shown_.Dialogs.Boxes.size() > boxesBefore ? WideToUtf8(shown_.Dialogs.Boxes.back().Text) : "";

    model::TGenerateOutcome outcome;
    outcome.Text = TextArea(form_);
    outcome.RangeText = WideToUtf8(form_.Edit1->Text());
    // The box shows the message with a full stop; the rules name the message.
    outcome.Error = box.ends_with('.') ? box.substr(0, box.size() - 1) : box;
    EXPECT_EQ(model::CheckGenerateOutcome(setup, outcome), "");
    EXPECT_LE(form_.RichEdit1->TextUnits(), kTextCapacity);
    return box;
  }

  // Clear, then Generate with every setting at its start: a whole worksheet and no box.
  void ExpectClearAndGenerateWork() {
    form_.Button2->Click();
    EXPECT_EQ(TextArea(form_), "");
    EXPECT_EQ(Generate({}, okAdd, lmResult), "");
    EXPECT_NE(TextArea(form_), "");
  }

  HWND Field(TWorksheetField field) const {
    TEdit* const edits[] = {form_.Edit1, form_.Edit2, form_.Edit3, form_.Edit4, form_.Edit5, form_.Edit7, form_.Edit8};
    return edits[static_cast<int>(field)]->Handle();
  }

  TShownForm shown_;
  TForm1& form_ = *shown_.Form;
  long workingSetBefore_ = 0;
};

const std::string kFull = "RichEdit line insertion error.";

std::string NotAnInteger(const std::string& text) { return "'" + text + "' is not a valid integer value."; }

struct TCase {
  const char* Name;
  std::vector<TSetting> Settings;
  std::string Box;  // the error box's text, "" for a worksheet
  TOperationKind Operation = okAdd;
  TLimitMode LimitMode = lmResult;
  // A long line put below the typed text first, as a paste would, so that settings that fill the text area with
  // empty lines need only a few thousand of them: Wine's rich edit control takes minutes to append 65,536 lines
  // one by one, each a paragraph of its own.
  std::size_t Filled = 0;
};

// Each field alone at its extremes and at junk, then the pairs where one field decides whether, or when, the
// other is read, or where both together fill the text area.
const std::vector<TCase>& Cases() {
  static const std::vector<TCase> cases = {
      {"RangeLargest", {{Edit1, "2147483647"}}, "", okDivide},
      {"RangeSmallest", {{Edit1, "-2147483648"}}, "", okMultiplyDivide, lmOperands},
      {"RangeZero", {{Edit1, "0"}}, "", okSubtract},
      {"RangeAllBitsSet", {{Edit1, "$FFFFFFFF"}}, "", okMultiply},
      {"RangePastTheLargest", {{Edit1, "2147483648"}}, NotAnInteger("2147483648")},
      {"RangeEmpty", {{Edit1, ""}}, NotAnInteger("")},
      {"RangeBlank", {{Edit1, " "}}, NotAnInteger(" ")},
      {"RangeChinese", {{Edit1, "一百"}}, NotAnInteger("一百")},
      {"RowsLargest", {{Edit2, "2147483647"}}, kFull, okAddSubtract, lmOperands},
      {"RowsSmallest", {{Edit2, "-2147483648"}}, ""},
      {"RowsZero", {{Edit2, "0"}}, ""},
      {"RowsMinusOne", {{Edit2, "-1"}}, ""},
      {"RowsPastTheSmallest", {{Edit2, "-2147483649"}}, NotAnInteger("-2147483649")},
      {"RowsJunk", {{Edit2, "abc"}}, NotAnInteger("abc")},
      {"ColumnsLargest", {{Edit3, "2147483647"}}, kFull, okMultiply, lmOperands},
      {"ColumnsLargestInHex", {{Edit3, "$7FFFFFFF"}}, kFull, okSubtract},
      {"ColumnsSmallest", {{Edit3, "-2147483648"}}, ""},
      {"ColumnsZero", {{Edit3, "0"}}, ""},
      {"ColumnsEmpty", {{Edit3, ""}}, NotAnInteger("")},
      {"ColumnsPastTheLargestInHex", {{Edit3, "$100000000"}}, NotAnInteger("$100000000")},
      {"ColumnSpacingLargest", {{Edit4, "2147483647"}}, kFull},
      {"ColumnSpacingSmallest", {{Edit4, "-2147483648"}}, "", okDivide, lmOperands},
      {"ColumnSpacingAllBitsSet", {{Edit4, "$FFFFFFFF"}}, ""},
      {"ColumnSpacingJunk", {{Edit4, "abc"}}, NotAnInteger("abc")},
      {"RowSpacingLargest", {{Edit5, "2147483647"}}, kFull, okAdd, lmResult, 63500},
      {"RowSpacingSmallest", {{Edit5, "-2147483648"}}, ""},
      {"RowSpacingMinusOne", {{Edit5, "-1"}}, ""},
      {"RowSpacingBlank", {{Edit5, " "}}, NotAnInteger(" ")},
      {"HeaderIntervalZero", {{Edit7, "0"}}, "Division by zero."},
      {"HeaderIntervalLargest", {{Edit7, "2147483647"}}, ""},
      {"HeaderIntervalSmallest", {{Edit7, "-2147483648"}}, ""},
      {"HeaderIntervalMinusOne", {{Edit7, "-1"}}, ""},
      {"HeaderIntervalAllBitsSet", {{Edit7, "$FFFFFFFF"}}, ""},
      {"HeaderIntervalEmpty", {{Edit7, ""}}, NotAnInteger("")},
      {"HeaderEmpty", {{Edit8, ""}}, ""},
      {"HeaderChinese", {{Edit8, "  姓名：口算练习  "}}, ""},
      {"HeaderHuge", {{Edit8, kHugeHeader}}, kFull},
      {"HeaderHugeChinese", {{Edit8, kHugeChineseHeader}}, kFull},
      // Pairs: the first invalid field in reading order is the one reported.
      {"ColumnsBeforeRows", {{Edit3, "abc"}, {Edit2, "def"}}, NotAnInteger("abc")},
      {"RowsBeforeRange", {{Edit2, "-"}, {Edit1, "+"}}, NotAnInteger("-")},
      {"HeaderIntervalBeforeColumnSpacing", {{Edit7, "0"}, {Edit4, "abc"}}, "Division by zero."},
      {"ColumnSpacingBeforeRowSpacing", {{Edit4, "x"}, {Edit5, "y"}}, NotAnInteger("x")},
      // Pairs: a field never reached is never read.
      {"NoRowsReadNoHeaderInterval", {{Edit2, "0"}, {Edit7, "0"}}, ""},
      {"NoRowsReadNoColumnSpacing", {{Edit2, "-2147483648"}, {Edit4, "abc"}}, ""},
      {"OneRowReadsNoRowSpacing", {{Edit2, "1"}, {Edit5, "abc"}}, ""},
      {"NoColumnsReadNoColumnSpacing", {{Edit3, "0"}, {Edit4, ""}}, ""},
      // Pairs that fill the text area.
      {"MostRowsOfNoColumns", {{Edit2, "2147483647"}, {Edit3, "0"}}, kFull, okAdd, lmResult, 63500},
      {"MostRowsAndRowSpacing", {{Edit2, "2147483647"}, {Edit5, "2147483647"}}, kFull, okAdd, lmResult, 63500},
      {"MostColumnsAndColumnSpacing", {{Edit3, "2147483647"}, {Edit4, "2147483647"}}, kFull, okDivide},
      {"MostColumnsOfTheLargestRange", {{Edit3, "2147483647"}, {Edit1, "2147483647"}}, kFull, okMultiplyDivide},
      {"MostRowsOfTheSmallestRange", {{Edit2, "2147483647"}, {Edit1, "-2147483648"}}, kFull, okAdd, lmOperands},
      {"MostRowsEachWithAChineseHeader", {{Edit2, "2147483647"}, {Edit7, "1"}, {Edit8, "口算"}}, kFull},
      {"HugeHeaderBeforeEveryRow", {{Edit7, "1"}, {Edit8, std::string(20000, 'h')}}, kFull},
  };
  return cases;
}

// A failure names its case rather than dumping its bytes.
void PrintTo(const TCase& c, std::ostream* out) { *out << c.Name; }

class ExtremeSettings : public RecoveryFixture, public testing::WithParamInterface<TCase> {};

TEST_P(ExtremeSettings, EndInTheErrorBoxOrAWorksheetAndKeepTheTypedText) {
  const TCase& c = GetParam();
  if (c.Filled > 0) {
    SendMessageW(form_.RichEdit1->Handle(), EM_SETSEL, -1, -1);
    const std::wstring line = L"\r" + std::wstring(c.Filled, L'p');
    SendMessageW(form_.RichEdit1->Handle(), EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>(line.c_str()));
  }
  EXPECT_EQ(Generate(c.Settings, c.Operation, c.LimitMode), c.Box);
  EXPECT_TRUE(TextArea(form_).starts_with(kTypedText));
  if (c.Box == kFull) {
    EXPECT_EQ(form_.RichEdit1->TextUnits(), kTextCapacity);
  }
  ExpectClearAndGenerateWork();
}

INSTANTIATE_TEST_SUITE_P(Fields, ExtremeSettings, testing::ValuesIn(Cases()),
                         [](const testing::TestParamInfo<TCase>& info) { return info.param.Name; });

struct TRange {
  const char* Name;
  std::string Text;
};

void PrintTo(const TRange& range, std::ostream* out) { *out << range.Name; }

class RangeExtreme : public RecoveryFixture, public testing::WithParamInterface<TRange> {};

// The range bounds every problem, so its extremes meet each operation in both limit modes; each worksheet
// follows the last, below the typed text.
TEST_P(RangeExtreme, GivesAWorksheetUnderEveryOperationInBothLimitModes) {
  for (const TLimitMode limitMode : {lmResult, lmOperands})
    for (const TOperationKind operation : {okAdd, okSubtract, okAddSubtract, okMultiply, okDivide, okMultiplyDivide})
      EXPECT_EQ(Generate({{Edit1, GetParam().Text}, {Edit2, "5"}}, operation, limitMode), "")
          << "range '" << GetParam().Text << "', operation " << static_cast<int>(operation) << ", limit mode "
          << static_cast<int>(limitMode);
  EXPECT_TRUE(TextArea(form_).starts_with(kTypedText));
}

INSTANTIATE_TEST_SUITE_P(Ranges, RangeExtreme,
                         testing::Values(TRange{"Largest", "2147483647"}, TRange{"Smallest", "-2147483648"},
                                         TRange{"Ten", "10"}, TRange{"LargestInHex", "$7FFFFFFF"},
                                         TRange{"SmallestInHex", "0x80000000"}),
                         [](const testing::TestParamInfo<TRange>& info) { return info.param.Name; });

struct TCopiesCase {
  const char* Name;
  std::string Copies;
  std::vector<TSetting> Settings;  // the worksheet's, besides the copies
  std::string Box;                 // the error box's text, "" for none
  bool DialogShown;
  int Jobs;
};

// The printer fails on this job, so that the most copies end in bounded time, as a failing spooler ends them.
constexpr int kFailingJob = 3;

// Repeat generate converts its copies field before anything else; a count of none or fewer still shows the dialog.
// Once copies run, each starts by clearing the text area, so the typed text goes with the first of them.
void PrintTo(const TCopiesCase& c, std::ostream* out) { *out << c.Name; }

class RepeatGenerateExtreme : public RecoveryFixture, public testing::WithParamInterface<TCopiesCase> {};

TEST_P(RepeatGenerateExtreme, EndsInTheErrorBoxOrPrintsTheCopies) {
  const TCopiesCase& c = GetParam();
  for (const TSetting& setting : c.Settings) Set(setting);
  SendMessageW(form_.Edit6->Handle(), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(Utf8ToWide(c.Copies).c_str()));
  shown_.Dialogs.AnswerPrintDialog = [](TPrinterSettings& settings) {
    settings = MakePrinterSettings(L"Printer A", 1);
    return true;
  };
  shown_.Printer.BeforeJob = [](int job) {
    if (job == kFailingJob) throw std::runtime_error("Printing failed");
  };
  form_.Button5->Click();

  ASSERT_LE(shown_.Dialogs.Boxes.size(), 1u);
  EXPECT_EQ(shown_.Dialogs.Boxes.empty() ? "" : WideToUtf8(shown_.Dialogs.Boxes[0].Text), c.Box);
  EXPECT_EQ(shown_.Dialogs.PrintDialogsShown, c.DialogShown ? 1 : 0);
  ASSERT_EQ(static_cast<int>(shown_.Printer.Jobs.size()), c.Jobs);
  EXPECT_LE(form_.RichEdit1->TextUnits(), kTextCapacity);

  model::TGenerateSetup setup;
  for (const TWorksheetField field : {Edit1, Edit2, Edit3, Edit4, Edit5, Edit7, Edit8})
    setup.Fields[field] = DefaultFieldText(field);
  for (const TSetting& setting : c.Settings) setup.Fields[setting.Field] = setting.Text;
  const std::string range = WideToUtf8(form_.Edit1->Text());
  for (const TFakePrinter::TJob& job : shown_.Printer.Jobs)
    EXPECT_EQ(model::CheckGenerateOutcome(setup, {job.Text, range, ""}), "");
  const bool copiesRan = c.Jobs > 0 || (c.DialogShown && !c.Box.empty());
  if (copiesRan) {
    // The text area holds the last copy's worksheet, whole or as far as its generation got.
    const bool generationFailed = c.Jobs < kFailingJob;
    const std::string error = generationFailed ? c.Box.substr(0, c.Box.size() - 1) : "";
    EXPECT_EQ(model::CheckGenerateOutcome(setup, {TextArea(form_), range, error}), "");
  } else {
    EXPECT_EQ(TextArea(form_), kTypedText);
  }
  ExpectClearAndGenerateWork();
}

INSTANTIATE_TEST_SUITE_P(
    Copies, RepeatGenerateExtreme,
    testing::Values(TCopiesCase{"Junk", "abc", {}, NotAnInteger("abc"), false, 0},
                    TCopiesCase{"Empty", "", {}, NotAnInteger(""), false, 0},
                    TCopiesCase{"PastTheLargest", "2147483648", {}, NotAnInteger("2147483648"), false, 0},
                    TCopiesCase{"Chinese", "十", {}, NotAnInteger("十"), false, 0},
                    TCopiesCase{"JunkBeforeJunkRows", " ", {{Edit2, "abc"}}, NotAnInteger(" "), false, 0},
                    TCopiesCase{"Smallest", "-2147483648", {}, "", true, 0},
                    TCopiesCase{"AllBitsSet", "$FFFFFFFF", {}, "", true, 0}, TCopiesCase{"Zero", "0", {}, "", true, 0},
                    TCopiesCase{"LargestUntilThePrinterFails", "2147483647", {}, "Printing failed.", true, kFailingJob},
                    TCopiesCase{"TwoOfMostRows", "2", {{Edit2, "2147483647"}}, kFull, true, 0},
                    TCopiesCase{"TwoWithHeaderIntervalZero", "2", {{Edit7, "0"}}, "Division by zero.", true, 0}),
    [](const testing::TestParamInfo<TCopiesCase>& info) { return info.param.Name; });

// Full, the text area takes nothing more and says so again without losing anything; typing adds nothing either.
TEST_F(RecoveryFixture, AFullTextAreaTakesNothingMoreUntilCleared) {
  ASSERT_EQ(Generate({{Edit3, "2147483647"}}, okAdd, lmResult), kFull);
  const std::string full = TextArea(form_);
  ASSERT_EQ(form_.RichEdit1->TextUnits(), kTextCapacity);
  EXPECT_EQ(Generate({{Edit2, "0"}}, okAdd, lmResult), kFull);
  EXPECT_EQ(Generate({}, okDivide, lmOperands), kFull);
  Type(L"口算");
  EXPECT_EQ(TextArea(form_), full);
  ExpectClearAndGenerateWork();
  Type(L"\r再来");
  EXPECT_EQ(Generate({}, okMultiply, lmResult), "");
}

}  // namespace
}  // namespace kousuan
