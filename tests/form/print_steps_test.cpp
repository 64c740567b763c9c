/*
 * Runs PrintCommand and RepeatGenerateCommand over recorded steps instead of a window and compares
 * the letters the steps leave: D for the dialog, C for the clear, G for the generate, P for the
 * print. A test sets how the dialog answers or which generate throws, hands the recorder's steps
 * to a command and reads the string afterwards. The steps capture the recorder by pointer, so it
 * must outlive the command call.
 */
#include "print_steps.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "errors.h"

namespace kousuan {
namespace {

// Records the order in which a command takes the window's steps; the dialog answers as it is told and a step
// can be made to fail.
struct TRecorder {
  bool confirm = true;
  int failingGenerate = 0;  // the generate that throws, counted from 1; 0: none
  int generates = 0;
  std::string steps;

  TPrintSteps Steps() {
    return {[this] {
              steps += 'D';
              return confirm;
            },
            [this] { steps += 'C'; },
            [this] {
              steps += 'G';
              // The letter is logged before the throw, so a failing generate still shows: with
              // failingGenerate = 2 the second copy leaves CG without its P. The count is raised
              // before it is compared, so 0 matches no call.
              if (++generates == failingGenerate) throw std::runtime_error("Division by zero");
            },
            [this] { steps += 'P'; },
            {}};
  }
};

TEST(PrintCommand, PrintsOnlyWhenTheDialogIsConfirmed) {
  TRecorder confirmed;
  PrintCommand(confirmed.Steps());
  EXPECT_EQ(confirmed.steps, "DP");

  TRecorder cancelled;
  cancelled.confirm = false;
  PrintCommand(cancelled.Steps());
  EXPECT_EQ(cancelled.steps, "D");
}

struct TRepeatCase {
  const char* Name;
  const char* Copies;
  bool Confirm;
  const char* Steps;
};

const TRepeatCase kRepeatCases[] = {
    {"Three", "3", true, "DCGPCGPCGP"}, {"HexadecimalTwo", " $2", true, "DCGPCGP"},
    {"Zero", "0", true, "D"},           {"Negative", "-4", true, "D"},
    {"Cancelled", "3", false, "D"},
};

class RepeatGenerateTest : public testing::TestWithParam<TRepeatCase> {};

TEST_P(RepeatGenerateTest, ClearsGeneratesAndPrintsEachCopyBehindOneDialog) {
  TRecorder recorder;
  recorder.confirm = GetParam().Confirm;
  RepeatGenerateCommand(GetParam().Copies, recorder.Steps());
  EXPECT_EQ(recorder.steps, GetParam().Steps);
}

INSTANTIATE_TEST_SUITE_P(Copies, RepeatGenerateTest, testing::ValuesIn(kRepeatCases),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST(RepeatGenerate, AnInvalidCopiesTextStopsBeforeTheDialog) {
  TRecorder recorder;
  try {
    RepeatGenerateCommand("abc", recorder.Steps());
    FAIL() << "no error";
  } catch (const EConvertError& error) {
    EXPECT_STREQ(error.what(), "'abc' is not a valid integer value");
  }
  // An empty log shows that the copies text is converted before the first step; even the D of the
  // dialog is absent.
  EXPECT_EQ(recorder.steps, "");
}

TEST(RepeatGenerate, AnErrorInACopyEndsTheLoopWithoutPrintingThatCopy) {
  TRecorder recorder;
  recorder.failingGenerate = 2;
  EXPECT_THROW(RepeatGenerateCommand("5", recorder.Steps()), std::runtime_error);
  EXPECT_EQ(recorder.steps, "DCGPCG");
}

}  // namespace
}  // namespace kousuan
