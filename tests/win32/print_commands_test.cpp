// Print and Repeat generate behind a print dialog the test answers, with the jobs taken by a fake printer.
#include <gtest/gtest.h>
#include <windows.h>
// The headers below need the types of windows.h.
#include <richedit.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "answer_key.h"
#include "wide_text.h"
#include "window_test_support.h"
#include "worksheet_form.h"

namespace kousuan {
namespace {

// A print dialog confirmed with `device` and `copies` the first time, and as it stands after that.
std::function<bool(TPrinterSettings&)> ConfirmWith(const std::wstring& device, short copies) {
  return [device, copies](TPrinterSettings& settings) {
    if (settings.Empty()) settings = MakePrinterSettings(device, copies);
    return true;
  };
}

void SetCopies(TForm1& form, const wchar_t* text) {
  SendMessageW(form.Edit6->Handle(), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text));
}

TEST(Print, CancelledPrintsNothingAndConfirmedPrintsTheTextAsItStands) {
  TShownForm shown;
  TForm1& form = *shown.Form;
  form.Button1->Click();
  SendMessageW(form.RichEdit1->Handle(), EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>(L"hand edit"));
  form.Button3->Click();
  EXPECT_EQ(shown.Dialogs.PrintDialogsShown, 1);
  EXPECT_TRUE(shown.Printer.Jobs.empty());

  shown.Dialogs.AnswerPrintDialog = ConfirmWith(L"Printer A", 1);
  form.Button3->Click();
  ASSERT_EQ(shown.Printer.Jobs.size(), 1u);
  EXPECT_EQ(shown.Printer.Jobs[0].Text, TextArea(form));
  EXPECT_NE(shown.Printer.Jobs[0].Text.find("hand edit"), std::string::npos);
}

// A confirmed choice is the printer and settings of every later dialog and job; until then each dialog starts
// from the system's default printer.
TEST(Print, TheConfirmedPrinterAndItsSettingsHoldForLaterPrints) {
  TShownForm shown;
  TForm1& form = *shown.Form;
  std::vector<std::wstring> startedFrom;
  shown.Dialogs.AnswerPrintDialog = [&](TPrinterSettings& settings) {
    startedFrom.push_back(DeviceOf(settings));
    return ConfirmWith(L"Printer B", 3)(settings);
  };
  form.Button3->Click();
  form.Button3->Click();
  EXPECT_EQ(startedFrom, (std::vector<std::wstring>{L"", L"Printer B"}));
  ASSERT_EQ(shown.Printer.Jobs.size(), 2u);
  for (const auto& job : shown.Printer.Jobs) {
    EXPECT_EQ(job.Device, L"Printer B");
    EXPECT_EQ(job.Copies, 3);
  }
}

TEST(Print, WithoutADefaultPrinterTheDialogIsNotShown) {
  TShownForm shown;
  shown.Printer.HasDefault = false;
  shown.Form->Button3->Click();
  EXPECT_EQ(shown.Dialogs.PrintDialogsShown, 0);
  ASSERT_EQ(shown.Dialogs.Boxes.size(), 1u);
  EXPECT_EQ(shown.Dialogs.Boxes[0].Text, L"There is no default printer currently selected.");
  EXPECT_EQ(shown.Dialogs.Boxes[0].Style, static_cast<UINT>(MB_ICONSTOP | MB_OK));
}

TEST(Print, APrinterChosenOnceNeedsNoDefaultPrinterAnyMore) {
  TShownForm shown;
  shown.Dialogs.AnswerPrintDialog = ConfirmWith(L"Printer C", 1);
  shown.Form->Button3->Click();
  shown.Printer.HasDefault = false;
  shown.Form->Button3->Click();
  EXPECT_EQ(shown.Printer.Jobs.size(), 2u);
  EXPECT_TRUE(shown.Dialogs.Boxes.empty());
}

TEST(RepeatGenerate, PrintsEachCopyAsAJobOfItsOwnWithFreshProblems) {
  TShownForm shown;
  TForm1& form = *shown.Form;
  SetWindowTextW(form.RichEdit1->Handle(), L"before");
  SetCopies(form, L"3");
  shown.Dialogs.AnswerPrintDialog = ConfirmWith(L"Printer A", 2);
  form.Button5->Click();
  EXPECT_EQ(shown.Dialogs.PrintDialogsShown, 1);
  ASSERT_EQ(shown.Printer.Jobs.size(), 3u);
  std::set<std::string> different;
  for (const auto& job : shown.Printer.Jobs) {
    EXPECT_EQ(job.Text.find("before"), std::string::npos);
    EXPECT_EQ(job.Copies, 2);
    different.insert(job.Text);
  }
  EXPECT_EQ(different.size(), 3u);
  EXPECT_EQ(TextArea(form), shown.Printer.Jobs.back().Text);
}

TEST(RepeatGenerate, NoCopiesShowsTheDialogAndChangesNothing) {
  TShownForm shown;
  TForm1& form = *shown.Form;
  SetWindowTextW(form.RichEdit1->Handle(), L"kept");
  SetCopies(form, L"0");
  shown.Dialogs.AnswerPrintDialog = ConfirmWith(L"Printer A", 1);
  form.Button5->Click();
  EXPECT_EQ(shown.Dialogs.PrintDialogsShown, 1);
  EXPECT_TRUE(shown.Printer.Jobs.empty());
  EXPECT_EQ(TextArea(form), "kept");
}

TEST(RepeatGenerate, AnInvalidCopiesFieldStopsBeforeTheDialog) {
  TShownForm shown;
  SetCopies(*shown.Form, L"abc");
  shown.Form->Button5->Click();
  EXPECT_EQ(shown.Dialogs.PrintDialogsShown, 0);
  ASSERT_EQ(shown.Dialogs.Boxes.size(), 1u);
  EXPECT_EQ(shown.Dialogs.Boxes[0].Text, L"'abc' is not a valid integer value.");
}

// A failing copy ends the loop: the copies before it are printed, it is not, and the text area keeps what its
// generation appended.
TEST(RepeatGenerate, AnErrorInACopyStopsTheLoopThere) {
  TShownForm shown;
  TForm1& form = *shown.Form;
  SetCopies(form, L"5");
  shown.Dialogs.AnswerPrintDialog = ConfirmWith(L"Printer A", 1);
  shown.Printer.BeforeJob = [](int job) {
    if (job == 1) throw std::runtime_error("Printing failed");
  };
  form.Button5->Click();
  ASSERT_EQ(shown.Printer.Jobs.size(), 1u);
  ASSERT_EQ(shown.Dialogs.Boxes.size(), 1u);
  EXPECT_EQ(shown.Dialogs.Boxes[0].Text, L"Printing failed.");
  EXPECT_NE(TextArea(form), "");
  EXPECT_NE(TextArea(form), shown.Printer.Jobs[0].Text);
}

TEST(Font, ConfirmedGivesTheTextAreaTheChosenFontForGoodAndCancelledChangesNothing) {
  TShownForm shown;
  TForm1& form = *shown.Form;
  const TTextFont start = form.RichEdit1->TextFont();
  form.Button4->Click();  // cancelled
  ASSERT_EQ(shown.Dialogs.FontDialogsShown.size(), 1u);
  EXPECT_EQ(form.RichEdit1->TextFont(), start);

  // A face drawn as itself, so the next dialog starts from the chosen font as it is.
  const TTextFont chosen{L"Liberation Serif", 360, false, true, true, false, RGB(200, 0, 0), ANSI_CHARSET};
  shown.Dialogs.AnswerFontDialog = [&](TTextFont& font) {
    font = chosen;
    return true;
  };
  form.Button1->Click();
  form.Button4->Click();
  EXPECT_EQ(form.RichEdit1->TextFont(), chosen);
  // All of the text carries it, and so does whatever comes after a Clear.
  CHARFORMAT2W all{};
  all.cbSize = sizeof all;
  SendMessageW(form.RichEdit1->Handle(), EM_SETSEL, 0, -1);
  SendMessageW(form.RichEdit1->Handle(), EM_GETCHARFORMAT, SCF_SELECTION, reinterpret_cast<LPARAM>(&all));
  EXPECT_EQ(std::wstring(all.szFaceName), L"Liberation Serif");
  EXPECT_EQ(all.crTextColor, RGB(200, 0, 0));
  form.Button2->Click();
  form.Button1->Click();
  EXPECT_EQ(form.RichEdit1->TextFont(), chosen);
  form.Button4->Click();
  EXPECT_EQ(shown.Dialogs.FontDialogsShown.back(), chosen);
  // And so does every print.
  shown.Dialogs.AnswerPrintDialog = ConfirmWith(L"Printer A", 1);
  form.Button3->Click();
  ASSERT_EQ(shown.Printer.Jobs.size(), 1u);
  EXPECT_EQ(shown.Printer.Jobs[0].Font, chosen);
}

int CALLBACK StopAtTheFirstFace(const LOGFONTW*, const TEXTMETRICW*, DWORD, LPARAM) { return 0; }

// Whether the system lists `face` under the script `charSet`, as the font dialog does.
bool HasScript(const std::wstring& face, BYTE charSet) {
  LOGFONTW query{};
  query.lfCharSet = charSet;
  lstrcpynW(query.lfFaceName, face.c_str(), LF_FACESIZE);
  const HDC screen = GetDC(nullptr);
  const int found = EnumFontFamiliesExW(screen, &query, StopAtTheFirstFace, 0, 0);
  ReleaseDC(nullptr, screen);
  return found == 0;  // the search stopped at the first face found
}

class FontDialogStart : public testing::TestWithParam<TFontStart> {};

// The dialog lists each face under the scripts it has, so it starts from the face and script the text area is
// drawn in: for a face that lacks the text area's script, the face that stands in for it, as the GB2312 Song face
// does for Courier New on Windows (Liberation Mono plays Courier New here). Confirmed as it was loaded, it leaves
// the text area's font exactly as it was.
TEST_P(FontDialogStart, IsTheDrawnFaceInTheTextAreasScriptAndConfirmedUnchangedKeepsTheFont) {
  TShownForm shown;
  TForm1& form = *shown.Form;
  if (GetParam().Font) form.RichEdit1->SetTextFont(*GetParam().Font);
  const TTextFont start = form.RichEdit1->TextFont();
  shown.Dialogs.AnswerFontDialog = [](TTextFont&) { return true; };
  form.Button4->Click();
  ASSERT_EQ(shown.Dialogs.FontDialogsShown.size(), 1u);
  const TTextFont& loaded = shown.Dialogs.FontDialogsShown[0];
  EXPECT_TRUE(HasScript(loaded.Name, start.CharSet)) << WideToUtf8(loaded.Name);
  TTextFont asLoaded = start;
  asLoaded.Name = loaded.Name;
  EXPECT_EQ(loaded, asLoaded);
  EXPECT_EQ(form.RichEdit1->TextFont(), start);
}

INSTANTIATE_TEST_SUITE_P(Font, FontDialogStart,
                         testing::Values(TFontStart{"TheTextAreasOwn", std::nullopt}, kFaceWithoutTheScript),
                         [](const testing::TestParamInfo<TFontStart>& info) { return std::string(info.param.Name); });

}  // namespace
}  // namespace kousuan

namespace kousuan {
namespace {

TEST(AnswerKey, TheTextAreasMenuEndsWithItAndTheClassSetAfterTheEditCommandsAndTheProblemOptions) {
  TShownForm shown;
  const HMENU menu = shown.Form->RichEdit1->CreateContextMenu();
  std::vector<bool> enabled;
  EXPECT_EQ(
      MenuItems(menu, &enabled),
      (std::vector<std::wstring>{L"撤销(&U)", L"", L"剪切(&T)", L"复制(&C)", L"粘贴(&P)", L"删除(&D)", L"", L"全选",
                                 L"", L"出题选项(&O)…", L"", L"打印答案(&A)…", L"重复生成并打印答案(&K)…"}));
  DestroyMenu(menu);
  EXPECT_FALSE(enabled[2]);  // nothing selected to cut
  EXPECT_FALSE(enabled[7]);  // nor any text to select
  EXPECT_TRUE(enabled[9]);
  EXPECT_TRUE(enabled[11]);
  EXPECT_TRUE(enabled[12]);
}

void ChooseClassSet(TForm1& form) { ChooseFromTextAreaMenu(form, L"重复生成并打印答案(&K)…"); }

// The top of a copy's worksheet: its leading line, the header, and under it the copy's number, ending with the
// header ("第 N 份" is seven columns wide, the header 87).
std::string TopOf(int copy) {
  return "\n" + std::string(DefaultFieldText(TWorksheetField::Edit8)) + "\n" + std::string(80, ' ') + "第 " +
         std::to_string(copy) + " 份\n";
}

TEST(ClassSet, PrintsTheWorksheetsThenTheirKeysEachWithItsCopysNumber) {
  TShownForm shown;
  TForm1& form = *shown.Form;
  SetWindowTextW(form.RichEdit1->Handle(), L"before");
  SetCopies(form, L"3");
  shown.Dialogs.AnswerPrintDialog = ConfirmWith(L"Printer A", 2);
  ChooseClassSet(form);
  EXPECT_TRUE(shown.Dialogs.Boxes.empty());
  EXPECT_EQ(shown.Dialogs.PrintDialogsShown, 1);
  const auto& jobs = shown.Printer.Jobs;
  ASSERT_EQ(jobs.size(), 6u);
  std::set<std::string> different;
  for (int copy = 1; copy <= 3; ++copy) {
    const std::string& worksheet = jobs[copy - 1].Text;
    const std::string& key = jobs[copy + 2].Text;
    different.insert(worksheet);
    EXPECT_EQ(worksheet.find("before"), std::string::npos);
    EXPECT_EQ(worksheet.substr(0, TopOf(copy).size()), TopOf(copy));
    // The key, drawn again from the copy's source, is the key of the very text that was printed.
    EXPECT_EQ(key, AnswerKey(worksheet)) << "copy " << copy;
    EXPECT_NE(key, worksheet);
  }
  EXPECT_EQ(different.size(), 3u);
  for (const auto& job : jobs) {
    EXPECT_EQ(job.Copies, 2);
    EXPECT_EQ(job.Font, form.RichEdit1->TextFont());
  }
  EXPECT_EQ(TextArea(form), jobs[2].Text);
}

TEST(ClassSet, ACancelledDialogPrintsNothingAndChangesNothing) {
  TShownForm shown;
  TForm1& form = *shown.Form;
  SetWindowTextW(form.RichEdit1->Handle(), L"kept");
  SetCopies(form, L"3");
  ChooseClassSet(form);
  EXPECT_EQ(shown.Dialogs.PrintDialogsShown, 1);
  EXPECT_TRUE(shown.Printer.Jobs.empty());
  EXPECT_TRUE(shown.Dialogs.Boxes.empty());
  EXPECT_EQ(TextArea(form), "kept");
}

TEST(ClassSet, AnInvalidCopiesFieldGivesRepeatGeneratesErrorBeforeTheDialog) {
  TShownForm shown;
  TForm1& form = *shown.Form;
  SetWindowTextW(form.RichEdit1->Handle(), L"kept");
  SetCopies(form, L"3 份");
  shown.Dialogs.AnswerPrintDialog = ConfirmWith(L"Printer A", 1);
  form.Button5->Click();
  ChooseClassSet(form);
  EXPECT_EQ(shown.Dialogs.PrintDialogsShown, 0);
  ASSERT_EQ(shown.Dialogs.Boxes.size(), 2u);
  EXPECT_EQ(shown.Dialogs.Boxes[1].Text, shown.Dialogs.Boxes[0].Text);
  EXPECT_EQ(shown.Dialogs.Boxes[1].Text, L"'3 份' is not a valid integer value.");
  EXPECT_EQ(shown.Dialogs.Boxes[1].Style, shown.Dialogs.Boxes[0].Style);
  EXPECT_EQ(TextArea(form), "kept");
}

// A printer that fails part-way ends the command in the error box; what was printed stays printed.
TEST(ClassSet, APrinterErrorEndsTheCommandWhereItArises) {
  TShownForm shown;
  TForm1& form = *shown.Form;
  SetCopies(form, L"3");
  shown.Dialogs.AnswerPrintDialog = ConfirmWith(L"Printer A", 1);
  shown.Printer.BeforeJob = [](int job) {
    if (job == 4) throw std::runtime_error("Printing failed");
  };
  ChooseClassSet(form);
  ASSERT_EQ(shown.Dialogs.Boxes.size(), 1u);
  EXPECT_EQ(shown.Dialogs.Boxes[0].Text, L"Printing failed.");
  ASSERT_EQ(shown.Printer.Jobs.size(), 4u);
  EXPECT_EQ(shown.Printer.Jobs[3].Text, AnswerKey(shown.Printer.Jobs[0].Text));
}

// The answer key goes through the print dialog like Print, with the printer chosen there, and leaves the text
// area as it was.
TEST(AnswerKey, PrintsTheTextWithItsAnswersAndLeavesTheTextAreaAlone) {
  TShownForm shown;
  TForm1& form = *shown.Form;
  SetWindowTextW(form.RichEdit1->Handle(), L"3+4=\r12/5=");
  form.PrintAnswers1Click();  // cancelled
  EXPECT_EQ(shown.Dialogs.PrintDialogsShown, 1);
  EXPECT_TRUE(shown.Printer.Jobs.empty());

  shown.Dialogs.AnswerPrintDialog = ConfirmWith(L"Printer K", 2);
  form.PrintAnswers1Click();
  ASSERT_EQ(shown.Printer.Jobs.size(), 1u);
  EXPECT_EQ(shown.Printer.Jobs[0].Text, AnswerKey("3+4=\n12/5="));
  EXPECT_NE(shown.Printer.Jobs[0].Text.find("3+4=7"), std::string::npos);
  EXPECT_EQ(shown.Printer.Jobs[0].Device, L"Printer K");
  EXPECT_EQ(shown.Printer.Jobs[0].Font, form.RichEdit1->TextFont());
  EXPECT_EQ(TextArea(form), "3+4=\n12/5=");
}

}  // namespace
}  // namespace kousuan
