#pragma once

#include <map>
#include <string>
#include <vector>

#include "text_capacity.h"
#include "worksheet_form.h"

namespace kousuan {

// An IWorksheetForm without a window: the fields start as the window's do, and the text follows the text
// area's line model and capacity. For tests, benchmarks and fuzzing.
class THeadlessWorksheetForm : public IWorksheetForm {
 public:
  THeadlessWorksheetForm();

  void SetField(TWorksheetField field, std::string text) { fields_[field] = std::move(text); }
  void SetOperation(TOperationKind kind) { operation_ = kind; }
  void SetLimitMode(TLimitMode mode) { limitMode_ = mode; }
  void SetProblemOptions(const TProblemOptions& options) { options_ = options; }
  // Stands for text the user typed; subject to the same capacity.
  void SetText(std::string text);

  const std::string& Text() const { return text_; }
  // The text split at its line breaks; a final break ends the last line instead of starting an empty one.
  std::vector<std::string> Lines() const;

  std::string FieldText(TWorksheetField field) const override { return fields_.at(field); }
  void SetRangeText(const std::string& text) override { fields_[TWorksheetField::Edit1] = text; }
  TOperationKind SelectedOperation() const override { return operation_; }
  TLimitMode SelectedLimitMode() const override { return limitMode_; }
  TProblemOptions ProblemOptions() const override { return options_; }
  void AppendLine(const std::string& line) override;

 private:
  std::map<TWorksheetField, std::string> fields_;
  TOperationKind operation_ = TOperationKind::okAdd;
  TLimitMode limitMode_ = TLimitMode::lmResult;
  TProblemOptions options_;
  std::string text_;
  std::size_t units_ = 0;  // Utf16Length(text_), kept as the text grows
};

}  // namespace kousuan
