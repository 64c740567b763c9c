// Ctrl+Z, 撤销 and the undo message after the commands that rewrite the text area bring back what it held, typed
// by hand.
#include <gtest/gtest.h>

#include <string>

#include "text_area_menu.h"
#include "wide_text.h"
#include "window_test_support.h"

namespace kousuan {
namespace {

enum class TCommand { Clear, Generate, RepeatGenerate, ClassSet };
enum class TUndoBy { CtrlZ, Menu, Message };

struct TUndoCase {
  const char* Name;
  TCommand Command;
  TUndoBy By;
};

// A parent's own problems: Chinese, full-width digits and signs, a full-width space, no final line break.
const std::wstring kTyped = L"自己出的题：\r３＋４＝　　１２－５＝\r小明的作业";

void Type(HWND edit, const std::wstring& text) {
  SetFocus(edit);
  SendMessageW(edit, EM_SETSEL, -1, -1);
  // The control breaks a line on the Enter key itself, not on its character.
  for (const wchar_t c : text) SendMessageW(edit, c == L'\r' ? WM_KEYDOWN : WM_CHAR, c == L'\r' ? VK_RETURN : c, 1);
}

std::string Typed() {
  std::wstring typed = kTyped;
  for (wchar_t& c : typed)
    if (c == L'\r') c = L'\n';
  return WideToUtf8(typed);
}

// Ctrl+Z as the keyboard sends it to the control that has the focus.
void PressCtrlZ(HWND edit) {
  BYTE keys[256] = {};
  GetKeyboardState(keys);
  const BYTE before = keys[VK_CONTROL];
  keys[VK_CONTROL] = 0x80;
  SetKeyboardState(keys);
  SendMessageW(edit, WM_KEYDOWN, 'Z', 1);
  SendMessageW(edit, WM_CHAR, 0x1A, 1);
  SendMessageW(edit, WM_KEYUP, 'Z', 1 | (1u << 30) | (1u << 31));
  keys[VK_CONTROL] = before;
  SetKeyboardState(keys);
}

void RunCommand(TShownForm& shown, TCommand command) {
  TForm1& form = *shown.Form;
  shown.Dialogs.AnswerPrintDialog = [](TPrinterSettings&) { return true; };
  form.Edit6->SetText(L"2");
  switch (command) {
    case TCommand::Clear:
      form.Button2->Click();
      break;
    case TCommand::Generate:
      form.Button1->Click();
      break;
    case TCommand::RepeatGenerate:
      form.Button5->Click();
      ASSERT_EQ(shown.Printer.Jobs.size(), 2u);
      break;
    case TCommand::ClassSet:
      ChooseFromTextAreaMenu(form, Utf8ToWide(kClassSetCaption));
      ASSERT_EQ(shown.Printer.Jobs.size(), 4u);
      break;
  }
}

bool MenuOffersUndo(TForm1& form) {
  const HMENU menu = form.RichEdit1->CreateContextMenu();
  std::vector<bool> enabled;
  const std::vector<std::wstring> items = MenuItems(menu, &enabled);
  DestroyMenu(menu);
  return items.front() == L"撤销(&U)" && enabled.front();
}

void Undo(TForm1& form, TUndoBy by) {
  // The control is made anew by Clear: its window is asked for each time.
  switch (by) {
    case TUndoBy::CtrlZ:
      PressCtrlZ(form.RichEdit1->Handle());
      break;
    case TUndoBy::Menu:
      ASSERT_TRUE(MenuOffersUndo(form));
      ChooseFromTextAreaMenu(form, L"撤销(&U)");
      break;
    case TUndoBy::Message:
      EXPECT_TRUE(SendMessageW(form.RichEdit1->Handle(), EM_CANUNDO, 0, 0));
      SendMessageW(form.RichEdit1->Handle(), EM_UNDO, 0, 0);
      break;
  }
}

class UndoAfterACommand : public testing::TestWithParam<TUndoCase> {};

TEST_P(UndoAfterACommand, BringsBackWhatWasTyped) {
  const TUndoCase& c = GetParam();
  TShownForm shown;
  TForm1& form = *shown.Form;
  Type(form.RichEdit1->Handle(), kTyped);
  ASSERT_EQ(form.RichEdit1->PlainText(), Typed());

  RunCommand(shown, c.Command);
  ASSERT_NE(form.RichEdit1->PlainText(), Typed());
  Undo(form, c.By);
  EXPECT_EQ(form.RichEdit1->PlainText(), Typed());

  // One step: the typing itself stays.
  PressCtrlZ(form.RichEdit1->Handle());
  EXPECT_EQ(form.RichEdit1->PlainText(), Typed());
  EXPECT_FALSE(MenuOffersUndo(form));
  // The text area goes on as before: typing and its undo.
  Type(form.RichEdit1->Handle(), L"答");
  EXPECT_EQ(form.RichEdit1->PlainText(), Typed() + "答");
  PressCtrlZ(form.RichEdit1->Handle());
  EXPECT_EQ(form.RichEdit1->PlainText(), Typed());
}

INSTANTIATE_TEST_SUITE_P(Commands, UndoAfterACommand,
                         testing::Values(TUndoCase{"ClearCtrlZ", TCommand::Clear, TUndoBy::CtrlZ},
                                         TUndoCase{"ClearMenu", TCommand::Clear, TUndoBy::Menu},
                                         TUndoCase{"GenerateCtrlZ", TCommand::Generate, TUndoBy::CtrlZ},
                                         TUndoCase{"GenerateMessage", TCommand::Generate, TUndoBy::Message},
                                         TUndoCase{"RepeatGenerateCtrlZ", TCommand::RepeatGenerate, TUndoBy::CtrlZ},
                                         TUndoCase{"RepeatGenerateMenu", TCommand::RepeatGenerate, TUndoBy::Menu},
                                         TUndoCase{"ClassSetCtrlZ", TCommand::ClassSet, TUndoBy::CtrlZ},
                                         TUndoCase{"ClassSetMenu", TCommand::ClassSet, TUndoBy::Menu}),
                         [](const testing::TestParamInfo<TUndoCase>& info) { return info.param.Name; });

TEST(TextAreaUndo, EditsAfterTheCommandAreUndoneFirst) {
  TShownForm shown;
  TForm1& form = *shown.Form;
  Type(form.RichEdit1->Handle(), kTyped);
  form.Button1->Click();
  const std::string generated = form.RichEdit1->PlainText();
  Type(form.RichEdit1->Handle(), L"答");

  PressCtrlZ(form.RichEdit1->Handle());
  EXPECT_EQ(form.RichEdit1->PlainText(), generated);
  PressCtrlZ(form.RichEdit1->Handle());
  EXPECT_EQ(form.RichEdit1->PlainText(), Typed());
}

TEST(TextAreaUndo, AGenerateStoppedByAnErrorIsUndoneAsAWhole) {
  TShownForm shown;
  TForm1& form = *shown.Form;
  Type(form.RichEdit1->Handle(), kTyped);
  form.Edit5->SetText(L"一");  // row spacing: read after row 1 is in the text area
  form.Button1->Click();
  ASSERT_EQ(shown.Dialogs.Boxes.size(), 1u);
  ASSERT_EQ(form.RichEdit1->PlainText().rfind(Typed() + "\n", 0), 0u);

  PressCtrlZ(form.RichEdit1->Handle());
  EXPECT_EQ(form.RichEdit1->PlainText(), Typed());
}

}  // namespace
}  // namespace kousuan
