// The text area's line model and its capacity, whether text is appended, typed or pasted.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>

#include "errors.h"
#include "text_capacity.h"
#include "wide_text.h"
#include "window_test_support.h"

namespace kousuan {
namespace {

// The clipboard belongs to the test's own display, not to any user's.
void PutOnClipboard(const std::wstring& text) {
  ASSERT_TRUE(OpenClipboard(nullptr));
  EmptyClipboard();
  const HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, (text.size() + 1) * sizeof(wchar_t));
  std::memcpy(GlobalLock(block), text.c_str(), (text.size() + 1) * sizeof(wchar_t));
  GlobalUnlock(block);
  SetClipboardData(CF_UNICODETEXT, block);
  CloseClipboard();
}

void Append(TRichEdit& text, const std::string& line) { text.AppendLine(line); }

TEST(TextArea, AppendLineAddsALineAfterABreakOrStartsOneAfterTypedText) {
  TShownForm shown;
  TRichEdit& text = *shown.Form->RichEdit1;
  Append(text, "one");
  Append(text, "二");
  EXPECT_EQ(text.PlainText(), "one\n二\n");
  EXPECT_EQ(text.TextUnits(), 6u);
  SetWindowTextW(text.Handle(), L"typed");
  Append(text, "after");
  EXPECT_EQ(text.PlainText(), "typed\nafter");
  Append(text, "");
  EXPECT_EQ(text.PlainText(), "typed\nafter\n");
}

TEST(TextArea, CountsACharacterBeyondTheBasicPlaneAsTwoUnits) {
  TShownForm shown;
  TRichEdit& text = *shown.Form->RichEdit1;
  Append(text, "😀");
  EXPECT_EQ(text.TextUnits(), 3u);
  EXPECT_EQ(text.PlainText(), "😀\n");
}

// Fills the text area to a line break short of `room` units before its capacity.
void FillLeaving(TRichEdit& text, std::size_t room) {
  const std::string line(999, '7');
  while (text.TextUnits() + 2 * (line.size() + 1) + room <= kTextCapacity) Append(text, line);
  const std::size_t rest = kTextCapacity - room - text.TextUnits();
  Append(text, std::string(rest - 1, '8'));
  ASSERT_EQ(text.TextUnits(), kTextCapacity - room);
}

TEST(TextArea, AnAppendThatDoesNotFitKeepsWhatFittedAndFails) {
  TShownForm shown;
  TRichEdit& text = *shown.Form->RichEdit1;
  FillLeaving(text, 3);
  EXPECT_THROW(Append(text, "abcdef"), ETextCapacityError);
  EXPECT_EQ(text.TextUnits(), kTextCapacity);
  const std::string all = text.PlainText();
  EXPECT_EQ(all.substr(all.size() - 4), "\nabc");
  EXPECT_THROW(Append(text, ""), ETextCapacityError);
}

TEST(TextArea, TypingAndPastingStopAtTheCapacity) {
  TShownForm shown;
  TRichEdit& text = *shown.Form->RichEdit1;
  FillLeaving(text, 2);
  const HWND edit = text.Handle();
  SetFocus(edit);
  SendMessageW(edit, EM_SETSEL, -1, -1);
  for (const wchar_t key : {L'x', L'y', L'z'}) SendMessageW(edit, WM_CHAR, key, 1);
  EXPECT_EQ(text.TextUnits(), kTextCapacity);
  EXPECT_EQ(text.PlainText().substr(text.PlainText().size() - 2), "xy");

  // A paste over a selection of 3 takes 3 of its units, each of its line breaks one.
  PutOnClipboard(L"p\r\nsted text");
  SendMessageW(edit, EM_SETSEL, 0, 3);
  SendMessageW(edit, WM_PASTE, 0, 0);
  EXPECT_EQ(text.TextUnits(), kTextCapacity);
  EXPECT_EQ(text.PlainText().substr(0, 4), "p\ns7");
}

TEST(TextArea, GenerateOnAFullTextAreaShowsTheInsertionError) {
  TShownForm shown;
  TForm1& form = *shown.Form;
  SendMessageW(form.Edit2->Handle(), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(L"100000"));
  form.Button1->Click();
  ASSERT_EQ(shown.Dialogs.Boxes.size(), 1u);
  EXPECT_EQ(shown.Dialogs.Boxes[0].Text, L"RichEdit line insertion error.");
  EXPECT_EQ(form.RichEdit1->TextUnits(), kTextCapacity);
}

// Typed text without a final line break that leaves room for exactly one default worksheet (2,526 units), or for
// one unit less: Generate's one insertion fills the text area to its last unit either way, and the worksheet that
// does not fit loses only its last line break, with the error box.
struct TRoomCase {
  const char* Name;
  std::size_t Room;
  bool Fits;
};

class GenerateAtTheCapacity : public testing::TestWithParam<TRoomCase> {};

TEST_P(GenerateAtTheCapacity, FillsTheTextAreaToItsLastUnit) {
  TShownForm shown;
  TForm1& form = *shown.Form;
  TRichEdit& text = *form.RichEdit1;
  std::wstring typed;
  while (typed.size() < kTextCapacity - GetParam().Room) typed += typed.size() % 100 == 99 ? L'\r' : L't';
  typed.back() = L'e';
  SetWindowTextW(text.Handle(), typed.c_str());
  ASSERT_EQ(text.TextUnits(), typed.size());

  form.Button1->Click();
  EXPECT_EQ(text.TextUnits(), kTextCapacity);
  std::replace(typed.begin(), typed.end(), L'\r', L'\n');
  const std::string all = text.PlainText();
  // The typed text stays as it was; the worksheet's leading empty line is its line break.
  EXPECT_TRUE(all.starts_with(WideToUtf8(typed)));
  const std::string worksheetStart = "\n    姓名";
  EXPECT_EQ(all.substr(typed.size(), worksheetStart.size()), worksheetStart);
  const std::size_t lastBreak = all.find_last_of('\n', all.size() - 2);
  if (GetParam().Fits) {
    EXPECT_TRUE(shown.Dialogs.Boxes.empty());
    EXPECT_EQ(all.size() - lastBreak, 98u);  // the break before the last row, the row, its break
  } else {
    ASSERT_EQ(shown.Dialogs.Boxes.size(), 1u);
    EXPECT_EQ(shown.Dialogs.Boxes[0].Text, L"RichEdit line insertion error.");
    EXPECT_EQ(all.size() - all.find_last_of('\n'), 97u);  // the last row, without its break
  }
}

INSTANTIATE_TEST_SUITE_P(Room, GenerateAtTheCapacity,
                         testing::Values(TRoomCase{"ExactlyAWorksheet", 2526, true},
                                         TRoomCase{"OneUnitLess", 2525, false}),
                         [](const testing::TestParamInfo<TRoomCase>& info) { return info.param.Name; });

// Generate's insertion is not kept for undoing, but what the user types after it is.
TEST(TextArea, TypingAfterGenerateCanBeUndone) {
  TShownForm shown;
  TForm1& form = *shown.Form;
  const HWND edit = form.RichEdit1->Handle();
  form.Button1->Click();
  const std::string worksheet = form.RichEdit1->PlainText();
  SetFocus(edit);
  SendMessageW(edit, EM_SETSEL, -1, -1);
  SendMessageW(edit, WM_CHAR, L'x', 1);
  ASSERT_EQ(form.RichEdit1->PlainText(), worksheet + "x");
  EXPECT_TRUE(SendMessageW(edit, EM_CANUNDO, 0, 0));
  SendMessageW(edit, EM_UNDO, 0, 0);
  EXPECT_EQ(form.RichEdit1->PlainText(), worksheet);
}

TEST(TextArea, ShowsLongRowsWithoutWrapping) {
  TShownForm shown;
  TRichEdit& text = *shown.Form->RichEdit1;
  Append(text, std::string(2000, '1'));
  EXPECT_EQ(SendMessageW(text.Handle(), EM_GETLINECOUNT, 0, 0), 2);  // the row and the empty line after it
  EXPECT_NE(GetWindowLongPtrW(text.Handle(), GWL_STYLE) & WS_HSCROLL, 0);
}

}  // namespace
}  // namespace kousuan
