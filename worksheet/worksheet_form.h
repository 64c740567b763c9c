#pragma once

#include <string>

#include "problem_options.h"
#include "worksheet_types.h"

namespace kousuan {

// The fields the generator reads, named by the window's controls that hold them.
enum class TWorksheetField {
  Edit1,  // range
  Edit2,  // rows
  Edit3,  // columns
  Edit4,  // column spacing
  Edit5,  // row spacing
  Edit7,  // header interval
  Edit8,  // header text
};

// The generator's view of the window. Texts are UTF-8.
class IWorksheetForm {
 public:
  virtual ~IWorksheetForm() = default;

  virtual std::string FieldText(TWorksheetField field) const = 0;
  virtual void SetRangeText(const std::string& text) = 0;
  virtual TOperationKind SelectedOperation() const = 0;
  virtual TLimitMode SelectedLimitMode() const = 0;
  // Adds `line` as the new last line of the text area; throws ETextCapacityError, keeping what fitted,
  // when the text area cannot take all of it.
  virtual void AppendLine(const std::string& line) = 0;
  // The problem options set in the 出题选项 dialog; a window without the dialog draws as the defaults do.
  virtual TProblemOptions ProblemOptions() const { return {}; }
};

// The text each field holds when the program starts.
const char* DefaultFieldText(TWorksheetField field);

}  // namespace kousuan
