/*
 * Runs the line-by-line generator against a form that passes settings through to the real one but
 * gathers the appended lines in a string. A running length and line-end flag stand in for the text
 * area's state, so capacity runs out at the same line. The gathered text is inserted once, after
 * success or failure.
 */
#include "worksheet_in_one_piece.h"

#include "errors.h"
#include "text_capacity.h"
#include "worksheet_generator.h"

namespace kousuan {
namespace {

// The window's view with its AppendLine kept here instead of going to the text area.
class TCollectingForm final : public IWorksheetForm {
 public:
  TCollectingForm(IWorksheetForm& form, std::size_t used, bool endsWithBreakOrEmpty)
      : form_(form), units_(used), endsWithBreakOrEmpty_(endsWithBreakOrEmpty) {}

  std::string FieldText(TWorksheetField field) const override { return form_.FieldText(field); }
  void SetRangeText(const std::string& text) override { form_.SetRangeText(text); }
  TOperationKind SelectedOperation() const override { return form_.SelectedOperation(); }
  TLimitMode SelectedLimitMode() const override { return form_.SelectedLimitMode(); }
  // Without this override the base class would answer with defaults and the dialog's options would
  // be lost.
  TProblemOptions ProblemOptions() const override { return form_.ProblemOptions(); }

  void AppendLine(const std::string& line) override {
    const TAppendPlan plan = PlanAppendLine(units_, endsWithBreakOrEmpty_, line);
    text_ += plan.Text;
    units_ += plan.Units;
    // An empty piece leaves the line end unchanged, and back() needs a non-empty string.
    if (!plan.Text.empty()) endsWithBreakOrEmpty_ = plan.Text.back() == '\n';
    // Thrown last, so the part that fitted is already kept for the caller's catch block.
    if (!plan.Complete) throw ETextCapacityError();
  }

  const std::string& Text() const { return text_; }

 private:
  IWorksheetForm& form_;
  std::string text_;
  // Counts the text area's earlier text too, in UTF-16 units: 姓名 adds 2 here but 6 bytes to text_.
  std::size_t units_;
  bool endsWithBreakOrEmpty_;
};

}  // namespace

void GenerateWorksheetInOnePiece(IWorksheetForm& form, std::size_t used, bool endsWithBreakOrEmpty,
                                 const TInsertAtEnd& insert, TRandomSource& random, std::string_view mark) {
  TCollectingForm collecting(form, used, endsWithBreakOrEmpty);
  try {
    GenerateWorksheet(collecting, random, mark);
  } catch (...) {
    if (!collecting.Text().empty()) insert(collecting.Text());
    throw;
  }
  if (!collecting.Text().empty()) insert(collecting.Text());
}

void GenerateWorksheetInOnePiece(IWorksheetForm& form, std::size_t used, bool endsWithBreakOrEmpty,
                                 const TInsertAtEnd& insert) {
  GenerateWorksheetInOnePiece(form, used, endsWithBreakOrEmpty, insert, ProcessRandom());
}

}  // namespace kousuan
