#include "class_set.h"

#include <gtest/gtest.h>

#include <limits>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "answer_key.h"
#include "errors.h"
#include "headless_form.h"
#include "print_steps.h"
#include "worksheet_generator.h"

namespace kousuan {
namespace {

using enum TWorksheetField;

// A window without a toolkit: its fields and text area are a headless form's, its printer keeps each job's text.
// The log has a letter a step: D dialog, C clear, G generate, P print of the text area, K print of a key. One
// step can be made to fail, counted from 1 over every step but the dialog.
struct TFakeWindow {
  THeadlessWorksheetForm form;
  bool confirm = true;
  int failingStep = 0;
  int steps = 0;
  std::string log;
  std::vector<std::string> jobs;

  void Step(char letter) {
    log += letter;
    if (++steps == failingStep) throw std::runtime_error("the printer is out of paper");
  }

  TClassSetSteps Steps() {
    return {[this] {
              log += 'D';
              return confirm;
            },
            [this] {
              Step('C');
              form.SetText("");
            },
            [this](TRandomSource& random, std::string_view mark) {
              Step('G');
              GenerateWorksheet(form, random, mark);
            },
            [this] {
              Step('P');
              jobs.push_back(form.Text());
            },
            [this](const std::string& text) {
              Step('K');
              jobs.push_back(text);
            },
            {}};
  }

  void Run(std::string_view copies, std::uint64_t processSeed = 1) {
    TRandomSource process(processSeed);
    ClassSetCommand(copies, form, Steps(), process);
  }
};

struct TStepsCase {
  const char* Name;
  const char* Copies;
  bool Confirm;
  const char* Log;
};

const TStepsCase kStepsCases[] = {
    {"Three", "3", true, "DCGPCGPCGPKKK"}, {"HexadecimalTwo", " $2", true, "DCGPCGPKK"},
    {"One", "1", true, "DCGPK"},           {"Zero", "0", true, "D"},
    {"Negative", "-4", true, "D"},         {"Cancelled", "3", false, "D"},
};

class ClassSetStepsTest : public testing::TestWithParam<TStepsCase> {};

TEST_P(ClassSetStepsTest, PrintsEveryWorksheetThenEveryKeyBehindOneDialog) {
  TFakeWindow window;
  window.confirm = GetParam().Confirm;
  window.form.SetText("kept unless a copy is drawn");
  window.Run(GetParam().Copies);
  EXPECT_EQ(window.log, GetParam().Log);
  if (window.jobs.empty()) {
    EXPECT_EQ(window.form.Text(), "kept unless a copy is drawn");
  }
}

INSTANTIATE_TEST_SUITE_P(Copies, ClassSetStepsTest, testing::ValuesIn(kStepsCases),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST(ClassSet, AnInvalidCopiesTextStopsBeforeTheDialogWithRepeatGeneratesError) {
  for (const char* copies : {"abc", "", "3 copies", "99999999999"}) {
    std::string repeatError;
    try {
      RepeatGenerateCommand(copies, {[] { return true; }, [] {}, [] {}, [] {}, {}});
    } catch (const EConvertError& error) {
      repeatError = error.what();
    }
    TFakeWindow window;
    try {
      window.Run(copies);
      ADD_FAILURE() << "no error for '" << copies << "'";
    } catch (const EConvertError& error) {
      EXPECT_EQ(error.what(), repeatError);
      EXPECT_FALSE(repeatError.empty());
    }
    EXPECT_EQ(window.log, "") << copies;
  }
}

// Settings under which a key differs from its worksheet in many ways: every operator, uneven divisions, a header
// repeated down the page, and no header at all.
struct TSettingsCase {
  const char* Name;
  TOperationKind Operation;
  TLimitMode Mode;
  const char* Header;
  const char* HeaderInterval;
};

const TSettingsCase kSettingsCases[] = {
    {"DefaultAddition", TOperationKind::okAdd, TLimitMode::lmResult, nullptr, "25"},
    {"DivisionWithRepeatedHeader", TOperationKind::okMultiplyDivide, TLimitMode::lmOperands, "Name:", "3"},
    {"SubtractionWithoutHeader", TOperationKind::okAddSubtract, TLimitMode::lmResult, "", "3"},
};

class ClassSetKeysTest : public testing::TestWithParam<TSettingsCase> {};

TEST_P(ClassSetKeysTest, EachKeyIsItsOwnWorksheetsAndCarriesItsNumber) {
  TFakeWindow window;
  window.form.SetOperation(GetParam().Operation);
  window.form.SetLimitMode(GetParam().Mode);
  if (GetParam().Header) window.form.SetField(Edit8, GetParam().Header);
  window.form.SetField(Edit7, GetParam().HeaderInterval);
  window.Run("3");

  ASSERT_EQ(window.jobs.size(), 6u);
  EXPECT_EQ(std::set<std::string>(window.jobs.begin(), window.jobs.begin() + 3).size(), 3u);
  // Each copy draws its own problems: with its marks taken out, no worksheet is another's.
  std::set<std::string> unmarked;
  for (std::size_t copy = 1; copy <= 3; ++copy) {
    std::string worksheet = window.jobs[copy - 1];
    const std::string mark = CopyMark(static_cast<std::int64_t>(copy));
    ASSERT_NE(worksheet.find(mark), std::string::npos) << "copy " << copy;
    for (std::size_t at; (at = worksheet.find(mark)) != std::string::npos;) worksheet.erase(at, mark.size());
    unmarked.insert(worksheet);
  }
  EXPECT_EQ(unmarked.size(), 3u);
  for (std::size_t copy = 1; copy <= 3; ++copy) {
    const std::string& worksheet = window.jobs[copy - 1];
    const std::string& key = window.jobs[copy + 2];
    // The key, drawn again from the copy's source, is the key of the very text that was printed.
    EXPECT_EQ(key, AnswerKey(worksheet)) << "copy " << copy;
    EXPECT_NE(key, worksheet);
    const std::string mark = "第 " + std::to_string(copy) + " 份";
    const std::string header = window.form.FieldText(Edit8);
    const std::string top = "\n" + header + "\n" + MarkLine(header, mark) + "\n";
    EXPECT_EQ(worksheet.substr(0, top.size()), top);
    for (std::size_t other = 1; other <= 3; ++other) {
      if (other != copy) {
        EXPECT_EQ(key.find("第 " + std::to_string(other) + " 份"), std::string::npos);
      }
    }
  }
  // The last copy stays in the text area.
  EXPECT_EQ(window.form.Text(), window.jobs[2]);
}

INSTANTIATE_TEST_SUITE_P(Settings, ClassSetKeysTest, testing::ValuesIn(kSettingsCases),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST(ClassSet, EachRunDrawsNewWorksheetsFromTheProcessSourceAndMovesItOnByOneDraw) {
  TRandomSource process(5);
  TFakeWindow first, second;
  ClassSetCommand("2", first.form, first.Steps(), process);
  ClassSetCommand("2", second.form, second.Steps(), process);
  ASSERT_EQ(first.jobs.size(), 4u);
  ASSERT_EQ(second.jobs.size(), 4u);
  EXPECT_NE(first.jobs[0], second.jobs[0]);
  EXPECT_NE(first.jobs[1], second.jobs[1]);

  TRandomSource expected(5);
  expected.Below(std::numeric_limits<std::uint64_t>::max());
  expected.Below(std::numeric_limits<std::uint64_t>::max());
  EXPECT_EQ(process.Below(1000000), expected.Below(1000000));
}

struct TFailureCase {
  const char* Name;
  int FailingStep;
  const char* Log;
  std::size_t Jobs;
};

// Steps of three copies: C G P C G P C G P K K K.
const TFailureCase kFailureCases[] = {
    {"FirstWorksheetsPrint", 3, "DCGP", 0},
    {"SecondCopysGenerate", 5, "DCGPCG", 1},
    {"LastWorksheetsPrint", 9, "DCGPCGPCGP", 2},
    {"SecondKeysPrint", 11, "DCGPCGPCGPKK", 4},
};

class ClassSetFailureTest : public testing::TestWithParam<TFailureCase> {};

TEST_P(ClassSetFailureTest, EndsWhereTheErrorArisesLeavingWhatWasPrinted) {
  TFakeWindow window;
  window.failingStep = GetParam().FailingStep;
  EXPECT_THROW(window.Run("3"), std::runtime_error);
  EXPECT_EQ(window.log, GetParam().Log);
  EXPECT_EQ(window.jobs.size(), GetParam().Jobs);
}

INSTANTIATE_TEST_SUITE_P(Steps, ClassSetFailureTest, testing::ValuesIn(kFailureCases),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST(ClassSet, ASettingThatDoesNotConvertEndsTheCommandInTheFirstGenerate) {
  TFakeWindow window;
  window.form.SetField(Edit7, "0");
  EXPECT_THROW(window.Run("3"), EDivByZero);
  EXPECT_EQ(window.log, "DCG");
  EXPECT_TRUE(window.jobs.empty());
}

TEST(CopyMark, IsTheCopysNumberInChineseWords) {
  EXPECT_EQ(CopyMark(1), "第 1 份");
  EXPECT_EQ(CopyMark(40), "第 40 份");
  EXPECT_EQ(CopyMark(100000), "第 100000 份");
}

}  // namespace
}  // namespace kousuan
