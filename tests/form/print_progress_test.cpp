#include "print_progress.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "class_set.h"
#include "headless_form.h"
#include "print_steps.h"
#include "worksheet_generator.h"

namespace kousuan {
namespace {

// A run of copies over a window without a toolkit. The log has a letter a step: D dialog, C clear, G generate,
// P print of the text area, K print of a key; the progress window adds [ when it opens, ] when it closes, and
// each line it is told, between the steps where it was told it. 取消 is clicked while job `cancelAtJob` (counted
// from 1) is being sent; the window learns of it when it next looks.
struct TProgressRun {
  THeadlessWorksheetForm form;
  int cancelAtJob = 0;
  int failingJob = 0;
  std::vector<std::string> jobs;
  std::string log;

  class TProgress : public IPrintProgress {
   public:
    explicit TProgress(TProgressRun& run) : run_(run) { run_.log += '['; }
    ~TProgress() override { run_.log += ']'; }
    void Say(const std::string& line) override { run_.log += "<" + line + ">"; }
    bool Cancelled() override { return run_.cancelAtJob > 0 && static_cast<int>(run_.jobs.size()) >= run_.cancelAtJob; }

   private:
    TProgressRun& run_;
  };

  void Job(char letter, const std::string& text) {
    log += letter;
    if (static_cast<int>(jobs.size()) + 1 == failingJob) throw std::runtime_error("the printer is out of paper");
    jobs.push_back(text);
  }

  TOpenPrintProgress Open() {
    return [this] { return std::make_unique<TProgress>(*this); };
  }

  // The print dialog, answered with `confirm`, and 清空: the same first steps for both commands.
  std::function<bool()> Dialog(bool confirm) {
    return [this, confirm] {
      log += 'D';
      return confirm;
    };
  }
  std::function<void()> Clear() {
    return [this] {
      log += 'C';
      form.SetText("");
    };
  }

  TPrintSteps RepeatSteps(bool confirm = true) {
    return {Dialog(confirm), Clear(),
            [this] {
              log += 'G';
              GenerateWorksheet(form, ProcessRandom());
            },
            [this] { Job('P', form.Text()); }, Open()};
  }

  TClassSetSteps ClassSetSteps(bool confirm = true) {
    return {Dialog(confirm),
            Clear(),
            [this](TRandomSource& random, std::string_view mark) {
              log += 'G';
              GenerateWorksheet(form, random, mark);
            },
            [this] { Job('P', form.Text()); },
            [this](const std::string& text) { Job('K', text); },
            Open()};
  }
};

TEST(PrintProgress, TheLinesNameTheCopyAndHowManyThereAreOrTheCopysKey) {
  EXPECT_EQ(CopyProgressLine(3, 20), "正在打印第 3 份（共 20 份）");
  EXPECT_EQ(CopyProgressLine(2147483647, 2147483647), "正在打印第 2147483647 份（共 2147483647 份）");
  EXPECT_EQ(KeyProgressLine(3), "正在打印第 3 份的答案");
}

TEST(PrintProgress, TheDialogHasItsLineAndACancelButtonThatEscAndTheCloseBoxClick) {
  const TDialogDesign& dialog = kPrintProgressDialog;
  EXPECT_EQ(DialogControl(dialog, kProgressLine).Kind, TControlKind::Label);
  const TControlDesign& cancel = DialogControl(dialog, kProgressCancelButton);
  EXPECT_EQ(cancel.Kind, TControlKind::Button);
  EXPECT_STREQ(cancel.Text, "取消");
  EXPECT_STREQ(dialog.CancelButton, kProgressCancelButton);
  EXPECT_EQ(dialog.DefaultButton, nullptr);  // Enter must not stop the run unless 取消 has the focus
  for (const TControlDesign& control : dialog.Controls) {
    EXPECT_LE(control.Bounds.Left + control.Bounds.Width, dialog.ClientWidth) << control.Name;
    EXPECT_LE(control.Bounds.Top + control.Bounds.Height, dialog.ClientHeight) << control.Name;
  }
}

// Each line is said once its copy stands in the text area and before the job goes, so that the windows, repainted
// there, show the copy being sent.
TEST(PrintProgress, RepeatGenerateSaysEachCopyBeforeItIsSentAndClosesAfterTheLast) {
  TProgressRun run;
  RepeatGenerateCommand("2", run.RepeatSteps());
  EXPECT_EQ(run.log, "D[CG<正在打印第 1 份（共 2 份）>PCG<正在打印第 2 份（共 2 份）>P]");
}

TEST(PrintProgress, TheClassSetSaysEachCopyThenEachKey) {
  TProgressRun run;
  ClassSetCommand("2", run.form, run.ClassSetSteps());
  EXPECT_EQ(run.log,
            "D[CG<正在打印第 1 份（共 2 份）>PCG<正在打印第 2 份（共 2 份）>P"
            "<正在打印第 1 份的答案>K<正在打印第 2 份的答案>K]");
}

TEST(PrintProgress, NoWindowOpensWhenNothingIsToPrint) {
  for (const char* copies : {"0", "-3"}) {
    TProgressRun repeat, classSet;
    RepeatGenerateCommand(copies, repeat.RepeatSteps());
    ClassSetCommand(copies, classSet.form, classSet.ClassSetSteps());
    EXPECT_EQ(repeat.log, "D") << copies;
    EXPECT_EQ(classSet.log, "D") << copies;
  }
  TProgressRun cancelledDialog;
  ClassSetCommand("3", cancelledDialog.form, cancelledDialog.ClassSetSteps(false));
  EXPECT_EQ(cancelledDialog.log, "D");
}

// Cancelled while a job is sent: that job is finished, nothing after it is started, the window closes and no
// error is raised.
struct TCancelCase {
  const char* Name;
  int CancelAtJob;
  const char* Steps;  // the log without the progress window's lines
  std::size_t Jobs;
};

const TCancelCase kClassSetCancels[] = {
    {"FirstWorksheet", 1, "D[CGP]", 1},      {"SecondWorksheetOfThree", 2, "D[CGPCGP]", 2},
    {"LastWorksheet", 3, "D[CGPCGPCGP]", 3}, {"FirstKey", 4, "D[CGPCGPCGPK]", 4},
    {"LastKey", 6, "D[CGPCGPCGPKKK]", 6},
};

std::string Steps(const std::string& log) {
  std::string steps;
  bool inLine = false;
  for (char c : log) {
    if (c == '<') inLine = true;
    if (!inLine) steps += c;
    if (c == '>') inLine = false;
  }
  return steps;
}

class ClassSetCancelTest : public testing::TestWithParam<TCancelCase> {};

TEST_P(ClassSetCancelTest, StopsOnceTheJobBeingSentIsDone) {
  TProgressRun run;
  run.cancelAtJob = GetParam().CancelAtJob;
  EXPECT_NO_THROW(ClassSetCommand("3", run.form, run.ClassSetSteps()));
  EXPECT_EQ(Steps(run.log), GetParam().Steps);
  ASSERT_EQ(run.jobs.size(), GetParam().Jobs);
  // The text area holds the last worksheet printed.
  EXPECT_EQ(run.form.Text(), run.jobs[std::min<std::size_t>(run.jobs.size(), 3) - 1]);
}

INSTANTIATE_TEST_SUITE_P(PrintProgress, ClassSetCancelTest, testing::ValuesIn(kClassSetCancels),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST(PrintProgress, RepeatGenerateCancelledAtTheSecondOfThreeLeavesTwoPrintedAndTheSecondInTheTextArea) {
  TProgressRun run;
  run.cancelAtJob = 2;
  EXPECT_NO_THROW(RepeatGenerateCommand("3", run.RepeatSteps()));
  EXPECT_EQ(Steps(run.log), "D[CGPCGP]");
  ASSERT_EQ(run.jobs.size(), 2u);
  EXPECT_EQ(run.form.Text(), run.jobs[1]);
}

TEST(PrintProgress, AnErrorClosesTheWindowBeforeItReachesTheErrorBox) {
  TProgressRun repeat, classSet;
  repeat.failingJob = classSet.failingJob = 2;
  EXPECT_THROW(RepeatGenerateCommand("3", repeat.RepeatSteps()), std::runtime_error);
  EXPECT_THROW(ClassSetCommand("3", classSet.form, classSet.ClassSetSteps()), std::runtime_error);
  EXPECT_EQ(Steps(repeat.log), "D[CGPCGP]");
  EXPECT_EQ(Steps(classSet.log), "D[CGPCGP]");
}

}  // namespace
}  // namespace kousuan
