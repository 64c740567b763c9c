// The text area's line model and its capacity, whether text is appended, typed or pasted.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <cwchar>
#include <string>
#include <utility>
#include <vector>

#include "errors.h"
#include "paste_cut.h"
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

// Paste over a selection, however it was made and however the paste is asked for: the selection gives way to as
// much of the clipboard as fits. After select all the control reports a selection one unit longer than its text.
enum class TSelect { AllByKeys, AllByMessage, Part, None };
enum class TPasteBy { CtrlV, ShiftInsert, Message };

struct TPasteCase {
  const char* Name;
  std::size_t TextUnits;  // of the text before the paste, typed
  TSelect Select;
  TPasteBy PasteBy;
  std::size_t ClipboardUnits;
};

// Text of `units` units in lines of 100, each break one unit, drawn from `letters`.
std::wstring Lines(std::size_t units, const wchar_t* letters) {
  std::wstring text;
  for (std::size_t i = 0; i < units; ++i) text += i % 100 == 99 ? L'\r' : letters[i % std::wcslen(letters)];
  return text;
}

// Sends `key` to the control while `modifier` is held, as the keyboard would.
void PressWith(HWND control, BYTE modifier, WPARAM key) {
  BYTE keys[256] = {};
  GetKeyboardState(keys);
  const BYTE before = keys[modifier];
  keys[modifier] = 0x80;
  SetKeyboardState(keys);
  SendMessageW(control, WM_KEYDOWN, key, 1);
  SendMessageW(control, WM_KEYUP, key, 1 | (1u << 30) | (1u << 31));
  keys[modifier] = before;
  SetKeyboardState(keys);
}

class PasteOverASelection : public testing::TestWithParam<TPasteCase> {};

TEST_P(PasteOverASelection, PutsAsMuchOfTheClipboardAsFitsInItsPlace) {
  const TPasteCase& c = GetParam();
  TShownForm shown;
  TRichEdit& text = *shown.Form->RichEdit1;
  const HWND edit = text.Handle();
  const std::wstring before = Lines(c.TextUnits, L"abcdefg");
  SetWindowTextW(edit, before.c_str());
  ASSERT_EQ(text.TextUnits(), before.size());
  const std::wstring clipboard = Lines(c.ClipboardUnits, L"PQRS");
  PutOnClipboard(clipboard);
  SetFocus(edit);

  std::size_t from = 0, to = before.size();  // what the paste must replace
  switch (c.Select) {
    case TSelect::AllByKeys:
      PressWith(edit, VK_CONTROL, 'A');
      break;
    case TSelect::AllByMessage:  // as the context menu's 全选 does
      SendMessageW(edit, EM_SETSEL, 0, -1);
      break;
    case TSelect::Part:
      from = 3;
      to = 17;
      SendMessageW(edit, EM_SETSEL, from, to);
      break;
    case TSelect::None:
      from = to = 5;
      SendMessageW(edit, EM_SETSEL, from, to);
      break;
  }
  switch (c.PasteBy) {
    case TPasteBy::CtrlV:
      PressWith(edit, VK_CONTROL, 'V');
      break;
    case TPasteBy::ShiftInsert:
      PressWith(edit, VK_SHIFT, VK_INSERT);
      break;
    case TPasteBy::Message:
      SendMessageW(edit, WM_PASTE, 0, 0);
      break;
  }

  const std::size_t room = kTextCapacity - (before.size() - (to - from));
  std::wstring expected = before.substr(0, from) + clipboard.substr(0, room) + before.substr(to);
  std::replace(expected.begin(), expected.end(), L'\r', L'\n');
  const std::string after = text.PlainText();
  EXPECT_EQ(text.TextUnits(), expected.size());
  EXPECT_TRUE(after == WideToUtf8(expected))
      << "the text area holds " << after.size() << " bytes, starting \"" << after.substr(0, 40) << "\"";
  // A paste cut to fit says so, after it has put in what fits; a paste that fits says nothing.
  if (clipboard.size() <= room) {
    EXPECT_TRUE(shown.Dialogs.Boxes.empty());
    return;
  }
  ASSERT_EQ(shown.Dialogs.Boxes.size(), 1u);
  const TFakeDialogs::TBox& box = shown.Dialogs.Boxes.front();
  EXPECT_EQ(box.Text, Utf8ToWide(PasteCutMessage(std::min(room, clipboard.size()))));
  EXPECT_EQ(box.Title, L"Win32_window");
  EXPECT_EQ(box.Style, static_cast<UINT>(MB_ICONWARNING | MB_OK));
  EXPECT_EQ(box.Owner, shown.Form->Handle());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PasteOverASelection,
    testing::Values(TPasteCase{"AllByKeysCtrlV", 250, TSelect::AllByKeys, TPasteBy::CtrlV, 30},
                    TPasteCase{"AllByKeysShiftInsert", 250, TSelect::AllByKeys, TPasteBy::ShiftInsert, 30},
                    TPasteCase{"AllByMessagePasteMessage", 250, TSelect::AllByMessage, TPasteBy::Message, 30},
                    TPasteCase{"AllOfAFullAreaCtrlV", kTextCapacity, TSelect::AllByKeys, TPasteBy::CtrlV, 30},
                    TPasteCase{"PartCtrlV", 250, TSelect::Part, TPasteBy::CtrlV, 30},
                    TPasteCase{"NoneCtrlV", 250, TSelect::None, TPasteBy::CtrlV, 30},
                    TPasteCase{"AllByKeysClipboardTooLong", 250, TSelect::AllByKeys, TPasteBy::CtrlV,
                               kTextCapacity + 300},
                    TPasteCase{"PartOfAFullAreaClipboardTooLong", kTextCapacity, TSelect::Part, TPasteBy::CtrlV, 30},
                    TPasteCase{"NoneInAFullAreaClipboardTooLong", kTextCapacity, TSelect::None, TPasteBy::Message, 30}),
    [](const testing::TestParamInfo<TPasteCase>& info) { return info.param.Name; });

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

// The pixels of a window, its frame and scroll bars included, as it has drawn them: one COLORREF-ordered value a
// pixel, row after row.
struct TCapture {
  int Width = 0;
  int Height = 0;
  std::vector<std::uint32_t> Pixels;

  std::uint32_t At(int x, int y) const { return Pixels[static_cast<std::size_t>(y) * Width + x]; }
};

TCapture CaptureWindow(HWND window) {
  RECT frame{};
  GetWindowRect(window, &frame);
  TCapture capture{frame.right - frame.left, frame.bottom - frame.top, {}};
  BITMAPINFO format{};
  format.bmiHeader = {sizeof(BITMAPINFOHEADER), capture.Width, -capture.Height, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
  void* bits = nullptr;
  const HDC screen = GetWindowDC(window);
  const HDC memory = CreateCompatibleDC(screen);
  const HBITMAP bitmap = CreateDIBSection(memory, &format, DIB_RGB_COLORS, &bits, nullptr, 0);
  const HGDIOBJ previous = SelectObject(memory, bitmap);
  BitBlt(memory, 0, 0, capture.Width, capture.Height, screen, 0, 0, SRCCOPY);
  GdiFlush();
  const auto* first = static_cast<const std::uint32_t*>(bits);
  capture.Pixels.assign(first, first + static_cast<std::size_t>(capture.Width) * capture.Height);
  for (std::uint32_t& pixel : capture.Pixels) pixel &= 0xFFFFFF;
  SelectObject(memory, previous);
  DeleteObject(bitmap);
  DeleteDC(memory);
  ReleaseDC(window, screen);
  return capture;
}

// A scroll bar's place in its window, and whether the control has it shown.
struct TBarPlace {
  RECT Rect;
  bool Shown;
};

TBarPlace BarPlace(HWND window, LONG bar) {
  SCROLLBARINFO info{};
  info.cbSize = sizeof info;
  GetScrollBarInfo(window, bar, &info);
  RECT frame{};
  GetWindowRect(window, &frame);
  RECT rect = info.rcScrollBar;
  OffsetRect(&rect, -frame.left, -frame.top);
  return {rect, !(info.rgstate[0] & (STATE_SYSTEM_INVISIBLE | STATE_SYSTEM_OFFSCREEN))};
}

// How many of the pixels within `rect` differ between the captures, and how many of `b`'s are dark, as the strokes
// of the bars' arrows are (whatever the theme's colours and smoothing) and their track and thumb are not.
struct TBarDifference {
  int Differing = 0;
  int DarkPixels = 0;
};

TBarDifference Compare(const TCapture& a, const TCapture& b, const RECT& rect) {
  TBarDifference difference;
  const auto dark = [](std::uint32_t pixel) {
    return (pixel & 0xFF) < 0x80 && (pixel >> 8 & 0xFF) < 0x80 && (pixel >> 16 & 0xFF) < 0x80;
  };
  for (int y = rect.top; y < rect.bottom; ++y)
    for (int x = rect.left; x < rect.right; ++x) {
      if (a.At(x, y) != b.At(x, y)) ++difference.Differing;
      if (dark(b.At(x, y))) ++difference.DarkPixels;
    }
  return difference;
}

// A default worksheet is taller and wider than the text area of the window at its normal size. After Generate, which
// inserts it with the drawing held, both scroll bars are there and drawn, as when the same text is pasted: the bars'
// state alone says shown even while the frame they stand in was never drawn again.
TEST(TextArea, GenerateShowsAndDrawsBothScrollBarsAsAPasteDoes) {
  TShownForm shown;
  TForm1& form = *shown.Form;
  ShowWindow(form.Handle(), SW_RESTORE);
  PumpMessages(&form);
  ASSERT_FALSE(IsZoomed(form.Handle()));

  form.Button1->Click();
  PumpMessages(&form);
  const HWND generated = form.RichEdit1->Handle();
  const TCapture afterGenerate = CaptureWindow(generated);
  const TBarPlace vertical = BarPlace(generated, OBJID_VSCROLL), horizontal = BarPlace(generated, OBJID_HSCROLL);
  ASSERT_TRUE(vertical.Shown);
  ASSERT_TRUE(horizontal.Shown);
  const std::string generatedText = TextArea(form);
  std::wstring worksheet = Utf8ToWide(generatedText);
  for (std::size_t at = 0; (at = worksheet.find(L'\n', at)) != std::wstring::npos; at += 2)
    worksheet.insert(at, 1, L'\r');

  form.Button2->Click();
  PutOnClipboard(worksheet);
  SendMessageW(form.RichEdit1->Handle(), WM_PASTE, 0, 0);
  PumpMessages(&form);
  ASSERT_EQ(TextArea(form), generatedText);
  const TCapture afterPaste = CaptureWindow(form.RichEdit1->Handle());
  const RECT verticalAfterPaste = BarPlace(form.RichEdit1->Handle(), OBJID_VSCROLL).Rect;
  const RECT horizontalAfterPaste = BarPlace(form.RichEdit1->Handle(), OBJID_HSCROLL).Rect;
  ASSERT_TRUE(EqualRect(&verticalAfterPaste, &vertical.Rect));
  ASSERT_TRUE(EqualRect(&horizontalAfterPaste, &horizontal.Rect));

  for (const auto& [name, place] : {std::pair{"vertical", vertical}, std::pair{"horizontal", horizontal}}) {
    const TBarDifference difference = Compare(afterGenerate, afterPaste, place.Rect);
    EXPECT_GT(difference.DarkPixels, 0) << "the pasted text's " << name << " scroll bar shows no arrows";
    EXPECT_EQ(difference.Differing, 0) << "the " << name << " scroll bar after Generate is drawn otherwise than after "
                                       << "the paste of the same text";
  }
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
