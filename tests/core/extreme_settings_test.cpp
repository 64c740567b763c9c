// Every setting at the values that break naive code, alone and in pairs, under every operation and limit mode:
// each run must end with the worksheet or with the error the failure rules name, keep everything appended before
// the error, and stay within a bounded amount of memory.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "headless_form.h"
#include "runaway_guard.h"
#include "worksheet_generator.h"
#include "worksheet_model.h"

namespace kousuan {
namespace {

using enum TWorksheetField;

const std::vector<std::string>& ExtremeTexts() {
  static const std::vector<std::string> texts = {
      "2147483647", "-2147483648", "0", "-1", "", "abc", "99999999999", "0x80000000", std::string(200000, '7')};
  return texts;
}

constexpr TWorksheetField kNumberFields[] = {Edit1, Edit2, Edit3, Edit4, Edit5, Edit7};

// The text area before the run: empty, typed text with and without a final break, and nearly full.
const std::vector<std::string>& TextsBefore() {
  static const std::vector<std::string> texts = {"", "abc", "typed\n", std::string(65530, 'a')};
  return texts;
}

class ExtremeMatrixTest : public testing::Test {
 protected:
  // Runs one Generate and holds the outcome to the rules. The operation, limit mode and earlier text are taken
  // in turn from the run's number, so that any twelve runs in a row see every operation in both modes and each
  // operation after two different earlier texts.
  void Run(const std::vector<std::pair<TWorksheetField, std::string>>& settings) {
    if (HasFailure()) return;  // the first fault tells enough, and a runaway would only repeat it
    const int n = runs_++;
    model::TGenerateSetup setup;
    for (const TWorksheetField field : {Edit1, Edit2, Edit3, Edit4, Edit5, Edit7, Edit8})
      setup.Fields[field] = DefaultFieldText(field);
    for (const auto& [field, text] : settings) setup.Fields[field] = text;
    setup.Operation = static_cast<TOperationKind>(n % 6);
    setup.LimitMode = static_cast<TLimitMode>(n / 6 % 2);
    setup.TextBefore = TextsBefore()[n / 3 % TextsBefore().size()];

    THeadlessWorksheetForm form;
    for (const auto& [field, text] : setup.Fields) form.SetField(field, text);
    form.SetOperation(setup.Operation);
    form.SetLimitMode(setup.LimitMode);
    form.SetText(setup.TextBefore);

    model::TGenerateOutcome outcome;
    TRandomSource random(n);
    const auto start = std::chrono::steady_clock::now();
    try {
      GenerateWorksheet(form, random);
    } catch (const std::exception& e) {
      outcome.Error = e.what();
    }
    slowest_ = std::max(slowest_, std::chrono::steady_clock::now() - start);
    outcome.Text = form.Text();
    outcome.RangeText = form.FieldText(Edit1);

    const std::string fault = model::CheckGenerateOutcome(setup, outcome);
    if (!fault.empty()) {
      std::string described;
      for (const auto& [field, text] : settings)
        described += " Edit" + std::to_string(static_cast<int>(field) + (field >= Edit7 ? 2 : 1)) + "='" +
                     text.substr(0, 20) + (text.size() > 20 ? "…'" : "'");
      ADD_FAILURE() << fault << "\n  settings:" << described << ", operation " << static_cast<int>(setup.Operation)
                    << ", limit mode " << static_cast<int>(setup.LimitMode) << ", text before "
                    << setup.TextBefore.size() << " bytes";
    }
  }

  // A run that ran away would take the machine's memory or hang (under the address sanitizer, its allocation cap,
  // set by the test preset, fails a runaway allocation instead).
  void SetUp() override {
    peakBefore_ = PeakResidentKilobytes();
    guard_ = std::make_unique<TRunawayGuard>();
  }

  void TearDown() override {
    guard_.reset();
    const long grownKilobytes = PeakResidentKilobytes() - peakBefore_;
    std::printf("%d runs; slowest %.1f ms; peak memory grew by %ld kB\n", runs_,
                std::chrono::duration<double, std::milli>(slowest_).count(), grownKilobytes);
    // The literal reading of a row builds gigabytes; a worksheet capped at the text area's capacity needs a few
    // megabytes, and the sanitizers' bookkeeping stays well within this.
    EXPECT_LT(grownKilobytes, 512 * 1024);
  }

  int runs_ = 0;
  long peakBefore_ = 0;
  std::unique_ptr<TRunawayGuard> guard_;
  std::chrono::steady_clock::duration slowest_{};
};

TEST_F(ExtremeMatrixTest, EachFieldAloneUnderEveryChoice) {
  for (const TWorksheetField field : {Edit1, Edit2, Edit3, Edit4, Edit5, Edit7, Edit8})
    for (const std::string& text : ExtremeTexts())
      for (int choice = 0; choice < 12; ++choice) Run({{field, text}});
}

TEST_F(ExtremeMatrixTest, EveryPairOfNumberFields) {
  for (std::size_t a = 0; a < std::size(kNumberFields); ++a)
    for (std::size_t b = a + 1; b < std::size(kNumberFields); ++b)
      for (const std::string& first : ExtremeTexts())
        for (const std::string& second : ExtremeTexts()) Run({{kNumberFields[a], first}, {kNumberFields[b], second}});
}

// The settings that make the most text, together: every row, cell and gap as large as it can be.
TEST_F(ExtremeMatrixTest, EverythingLargestAtOnce) {
  const std::string largest = "2147483647";
  for (const std::string& header : {std::string(), std::string(200000, 'H'), std::string("姓名")})
    for (int choice = 0; choice < 12 * 4; ++choice)
      Run({{Edit1, largest},
           {Edit2, largest},
           {Edit3, largest},
           {Edit4, largest},
           {Edit5, largest},
           {Edit7, "1"},
           {Edit8, header}});
}

}  // namespace
}  // namespace kousuan
