/*
 * Keeps the text as one string with its length in units beside it, so that appending a line need
 * not measure the whole text again.
 */
#include "headless_form.h"

#include "errors.h"

namespace kousuan {

THeadlessWorksheetForm::THeadlessWorksheetForm() {
  for (const auto field : {TWorksheetField::Edit1, TWorksheetField::Edit2, TWorksheetField::Edit3,
                           TWorksheetField::Edit4, TWorksheetField::Edit5, TWorksheetField::Edit7,
                           TWorksheetField::Edit8}) {
    fields_[field] = DefaultFieldText(field);
  }
}

void THeadlessWorksheetForm::SetText(std::string text) {
  const std::size_t units = Utf16Length(text);
  // Thrown before anything changes, so a refused text leaves the old one in place.
  if (units > kTextCapacity) throw ETextCapacityError();
  text_ = std::move(text);
  units_ = units;
}

std::vector<std::string> THeadlessWorksheetForm::Lines() const {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < text_.size()) {
    const std::size_t end = text_.find('\n', start);
    if (end == std::string::npos) {
      lines.push_back(text_.substr(start));
      break;
    }
    // Two breaks in a row give an empty line: "a\n\nb" splits into "a", "" and "b".
    lines.push_back(text_.substr(start, end - start));
    start = end + 1;
  }
  return lines;
}

void THeadlessWorksheetForm::AppendLine(const std::string& line) {
  const bool endsWithBreakOrEmpty = text_.empty() || text_.back() == '\n';
  TAppendPlan plan = PlanAppendLine(units_, endsWithBreakOrEmpty, line);
  text_ += plan.Text;
  units_ += plan.Units;
  // Thrown only after the planned part and its units are stored, so text_ and units_ still agree
  // afterwards.
  if (!plan.Complete) throw ETextCapacityError();
}

}  // namespace kousuan
