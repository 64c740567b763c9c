#include "worksheet_generator.h"

#include <algorithm>
#include <optional>

#include "errors.h"
#include "field_conversion.h"
#include "option_cells.h"
#include "option_drawing.h"
#include "problem_drawing.h"
#include "text_capacity.h"
#include "typed_characters.h"

namespace kousuan {
namespace {

constexpr std::int32_t kSmallestRange = 10;

// A setting converted at its first use and remembered: nothing can change the fields while a worksheet is
// being generated, so later uses would read the same text.
class TLazySetting {
 public:
  TLazySetting(const IWorksheetForm& form, TWorksheetField field) : form_(form), field_(field) {}

  std::int32_t Value() {
    if (!converted_) {
      value_ = ParseFieldInt(form_.FieldText(field_));
      converted_ = true;
    }
    return value_;
  }

 private:
  const IWorksheetForm& form_;
  TWorksheetField field_;
  bool converted_ = false;
  std::int32_t value_ = 0;
};

std::size_t Columns(std::string_view text) {
  std::size_t columns = 0;
  for (std::size_t at = 0; at < text.size();) {
    const TTypedChar c = TypedCharAt(text, at);
    columns += c.Columns();
    at += c.Bytes;
  }
  return columns;
}

int FillForOperand(std::int32_t operand) {
  return (operand < 10) + (operand < 100) + (operand < 1000) + (operand < 10000);
}

}  // namespace

std::string FormatProblemCell(const TProblem& problem, std::int32_t spacing) {
  std::string cell = "    ";
  cell += IntToText(problem.Left);
  cell += problem.Operator;
  cell += IntToText(problem.Right);
  cell += '=';
  const std::size_t fill =
      static_cast<std::size_t>(std::max(spacing, 0) + FillForOperand(problem.Left) + FillForOperand(problem.Right));
  cell.append(fill, ' ');
  return cell;
}

std::string MarkLine(std::string_view header, std::string_view mark) {
  const std::size_t headerColumns = Columns(header), markColumns = Columns(mark);
  std::string line(headerColumns > markColumns ? headerColumns - markColumns : 0, ' ');
  line += mark;
  return line;
}

// The options' drawing and cells, when any option is set; with none the sheet is drawn exactly as the window alone
// draws it.
struct TOptionSheet {
  TOptionSheet(TOperationKind kind, TLimitMode mode, std::int32_t range, const TProblemOptions& options)
      : Drawing(kind, mode, range, options), Layout(Drawing.Set(), options.Blank) {}
  TOptionDrawing Drawing;
  TCellLayout Layout;
};

void GenerateWorksheet(IWorksheetForm& form, TRandomSource& random, std::string_view mark) {
  using enum TWorksheetField;
  const std::int32_t columns = ParseFieldInt(form.FieldText(Edit3));
  const std::int32_t rows = ParseFieldInt(form.FieldText(Edit2));
  const std::int32_t range = std::max(ParseFieldInt(form.FieldText(Edit1)), kSmallestRange);
  form.SetRangeText(IntToText(range));

  const TOperationKind operation = form.SelectedOperation();
  const TLimitMode limitMode = form.SelectedLimitMode();
  const TProblemOptions options = form.ProblemOptions();
  // Settings that allow no problem stop here, before the text area changes.
  std::optional<TOptionSheet> optionSheet;
  if (!options.IsDefault()) optionSheet.emplace(operation, limitMode, range, options);
  form.AppendLine("");

  TLazySetting headerInterval(form, Edit7);
  TLazySetting columnSpacing(form, Edit4);
  TLazySetting rowSpacing(form, Edit5);
  std::optional<std::string> header;

  for (std::int64_t row = 1; row <= rows; ++row) {
    const std::int64_t interval = headerInterval.Value();
    if (interval == 0) throw EDivByZero();
    if ((row - 1) % interval == 0) {
      if (!header) header = form.FieldText(Edit8);
      const bool marks = !mark.empty() && (row == 1 || !header->empty());
      form.AppendLine(*header);
      form.AppendLine(marks ? MarkLine(*header, mark) : "");
    }

    // A row longer than the text area can hold fails on its append whatever follows, so the drawing stops
    // once it is that long, and a huge spacing is cut to a length that already overflows: the text that
    // fits is the same, without building gigabytes first.
    std::string rowText;
    std::size_t rowUnits = 0;
    for (std::int64_t column = 0; column < columns && rowUnits <= kTextCapacity; ++column) {
      if (optionSheet) {
        const TDrawnProblem drawn = optionSheet->Drawing.Next(random);
        const std::int32_t spacing = std::min<std::int32_t>(columnSpacing.Value(), kTextCapacity);
        rowUnits += optionSheet->Layout.AppendCell(rowText, drawn, spacing);
        continue;
      }
      const char op = ChooseOperator(operation, random);
      const TProblem problem = DrawProblem(op, limitMode, range, random);
      const std::int32_t spacing = std::min<std::int32_t>(columnSpacing.Value(), kTextCapacity);
      rowText += FormatProblemCell(problem, spacing);
      rowUnits = rowText.size();
    }
    form.AppendLine(rowText);

    if (row < rows) {
      const std::int32_t gap = rowSpacing.Value();
      for (std::int32_t line = 0; line < gap; ++line) form.AppendLine("");
    }
  }
}

void GenerateWorksheet(IWorksheetForm& form) { GenerateWorksheet(form, ProcessRandom()); }

}  // namespace kousuan
