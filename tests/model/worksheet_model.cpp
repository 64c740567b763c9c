/*
 * Checks the outcome of one worksheet generation by replaying the run over the text it produced.
 * TReplay walks that text with a byte cursor and a count of UTF-16 units, in the order the lines
 * must appear. Lines known in advance are compared exactly; rows of problems cannot be predicted,
 * so their cells are parsed and tested against a shape built from the setup. The replay yields the
 * error the run must end with, or a fault where the text departs from the rules.
 * CheckGenerateOutcome runs it first, then compares the error, the end of the text and the range
 * field.
 */
#include "worksheet_model.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string_view>

#include "reference_field_int.h"

namespace kousuan::model {
namespace {

using enum TWorksheetField;

constexpr std::int64_t kCapacity = 65536;  // UTF-16 units the text area holds, a line break one
const std::string kCapacityError = "RichEdit line insertion error";

// Reads the length from the lead byte alone, so callers must stand at the start of a character,
// never on a continuation byte.
std::size_t CharBytes(unsigned char lead) { return lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4; }
// A four-byte character lies above U+FFFF and takes a surrogate pair in UTF-16.
std::int64_t CharUnits(unsigned char lead) { return lead >= 0xF0 ? 2 : 1; }

std::int64_t Units(std::string_view utf8) {
  std::int64_t units = 0;
  for (std::size_t i = 0; i < utf8.size(); i += CharBytes(utf8[i])) units += CharUnits(utf8[i]);
  return units;
}

// How a row of problems must look: how many cells, and what each may hold.
struct TRowShape {
  std::int64_t Cells = 0;
  std::int64_t Spacing = 0;
  std::string_view Operators;
  TLimitMode Mode = TLimitMode::lmResult;
  std::int64_t Range = 10;
};

std::string_view OperatorsOf(TOperationKind kind) {
  switch (kind) {
    case TOperationKind::okAdd:
      return "+";
    case TOperationKind::okSubtract:
      return "-";
    case TOperationKind::okAddSubtract:
      return "+-";
    case TOperationKind::okMultiply:
      return "x";
    case TOperationKind::okDivide:
      return "/";
    case TOperationKind::okMultiplyDivide:
      return "x/";
  }
  return "";
}

// Under lmOperands only the operands are bounded, strictly below the range, so with 10 the problem
// 3-9 passes. Otherwise the result counts too: with 20, 12+8 passes and 12+9 does not, a
// difference must be at least 1, and 6/3 passes while 6/6 does not. The divisor is tested before
// "%", which keeps a zero out of it.
bool Allowed(const TRowShape& shape, char op, std::int64_t left, std::int64_t right) {
  const std::int64_t range = shape.Range;
  if (shape.Mode == TLimitMode::lmOperands) return left < range && right < range;
  switch (op) {
    case '+':
      return left >= 1 && right >= 1 && left + right <= range;
    case '-':
      return right >= 1 && left > right && left <= range;
    case 'x':
      return left >= 2 && right >= 2 && right <= range / 2 + 1 && left <= range / 2 + 1 && left * right <= range;
    case '/':
      return right >= 2 && left % right == 0 && left / right >= 2 && left <= range;
  }
  return false;
}

enum class TCellRead { Whole, CutShort, Wrong };

// Reads one cell at `at`; a text that ends inside the cell is CutShort when what is there could begin a cell.
TCellRead ReadCell(std::string_view row, std::size_t& at, const TRowShape& shape) {
  const auto ended = [&] { return at == row.size(); };
  for (int i = 0; i < 4; ++i, ++at) {
    if (ended()) return TCellRead::CutShort;
    if (row[at] != ' ') return TCellRead::Wrong;
  }
  std::int64_t operands[2] = {0, 0};
  char op = 0;
  for (int which = 0; which < 2; ++which) {
    const std::size_t start = at;
    while (!ended() && row[at] >= '0' && row[at] <= '9') {
      // An eleventh digit ends the read, so the sum cannot overflow 64 bits before the INT32_MAX
      // test below.
      if (at - start == 10) return TCellRead::Wrong;
      operands[which] = operands[which] * 10 + (row[at++] - '0');
    }
    if (at - start > 1 && row[start] == '0') return TCellRead::Wrong;  // plain decimal has no leading zeros
    // More digits or the sign could still have followed, so a text ending here is cut short, even
    // before the first digit.
    if (ended()) return TCellRead::CutShort;
    if (at == start || operands[which] > INT32_MAX) return TCellRead::Wrong;
    const char after = row[at++];
    if (which == 0) {
      if (shape.Operators.find(after) == std::string_view::npos) return TCellRead::Wrong;
      op = after;
    } else if (after != '=') {
      return TCellRead::Wrong;
    }
  }
  // Limits are tested only once "=" has been read; a cut cell may hold an unfinished operand.
  if (!Allowed(shape, op, operands[0], operands[1])) return TCellRead::Wrong;
  // Each operand gets one space for each bound it is below, which pads it to five digits. For 7+12
  // that is 4 and 3, so 7 spaces, plus the spacing; a negative spacing adds none.
  std::int64_t fill = std::max<std::int64_t>(shape.Spacing, 0);
  for (const std::int64_t operand : operands)
    for (const std::int64_t bound : {10, 100, 1000, 10000}) fill += operand < bound;
  for (std::int64_t i = 0; i < fill; ++i, ++at) {
    if (ended()) return TCellRead::CutShort;
    if (row[at] != ' ') return TCellRead::Wrong;
  }
  return TCellRead::Whole;
}

// True when `row` is a whole row of the shape or, with `mayBeCut`, the start of one.
bool RowFits(std::string_view row, const TRowShape& shape, bool mayBeCut) {
  // An empty row is whole only when the shape has no cells. With `mayBeCut`, a row may also stop
  // exactly between two cells.
  std::size_t at = 0;
  std::int64_t cells = 0;
  while (at < row.size()) {
    if (cells == shape.Cells) return false;
    const TCellRead read = ReadCell(row, at, shape);
    if (read == TCellRead::Wrong) return false;
    if (read == TCellRead::CutShort) return mayBeCut;
    ++cells;
  }
  return cells == shape.Cells || mayBeCut;
}

// Holds references to the setup and the outcome's text, so both must outlive it.
class TReplay {
 public:
  TReplay(const TGenerateSetup& setup, const TGenerateOutcome& outcome)
      : setup_(setup), text_(outcome.Text), units_(Units(setup.TextBefore)) {}

  // Walks the run as the rules describe it; returns the error the run must end with ("" for none).
  std::string Run() {
    if (!text_.starts_with(setup_.TextBefore)) return Fault("the text typed before is changed");
    at_ = setup_.TextBefore.size();
    endsWithBreak_ = setup_.TextBefore.empty() || setup_.TextBefore.back() == '\n';

    std::optional<std::int32_t> columns, rows, range;
    // The order matters: the first field that cannot be read decides the message.
    for (auto [field, value] : {std::pair{Edit3, &columns}, std::pair{Edit2, &rows}, std::pair{Edit1, &range}}) {
      *value = ReferenceFieldInt(Field(field));
      if (!*value) return ReferenceFieldIntMessage(Field(field));
    }
    // A range below 10 is raised to 10. It is stored before the first append, so the range field
    // must show it even when that append does not fit.
    rangeWritten_ = std::max(*range, 10);
    if (!AppendKnown("")) return stop_;

    const TRowShape shapeBase{std::max<std::int64_t>(*columns, 0), 0, OperatorsOf(setup_.Operation), setup_.LimitMode,
                              *rangeWritten_};
    // Each of these is read once, when first needed: the interval only if there is a row, the
    // spacing only if rows have cells, the gap only between two rows. An unreadable field
    // therefore raises its error after the lines already written.
    std::optional<std::int32_t> interval, spacing, gap;
    for (std::int64_t row = 1; row <= *rows; ++row) {
      if (!interval && !(interval = ReferenceFieldInt(Field(Edit7)))) return ReferenceFieldIntMessage(Field(Edit7));
      if (*interval == 0) return "Division by zero";
      // The heading and a blank line come before row 1 and then every `interval` rows: with 3,
      // before rows 1, 4 and 7.
      if ((row - 1) % *interval == 0 && !(AppendKnown(Field(Edit8)) && AppendKnown(""))) return stop_;

      TRowShape shape = shapeBase;
      if (shape.Cells > 0) {
        if (!spacing && !(spacing = ReferenceFieldInt(Field(Edit4)))) return ReferenceFieldIntMessage(Field(Edit4));
        shape.Spacing = *spacing;
      }
      if (!AppendRow(shape)) return stop_;

      if (row < *rows) {
        if (!gap && !(gap = ReferenceFieldInt(Field(Edit5)))) return ReferenceFieldIntMessage(Field(Edit5));
        for (std::int64_t i = 0; i < *gap; ++i)
          if (!AppendKnown("")) return stop_;
      }
    }
    return "";
  }

  std::optional<std::int32_t> RangeWritten() const { return rangeWritten_; }
  std::size_t Consumed() const { return at_; }
  const std::string& FaultFound() const { return fault_; }

 private:
  const std::string& Field(TWorksheetField field) const { return setup_.Fields.at(field); }

  // Keeps the first fault only. The text in `stop_` is a placeholder, since the caller looks at
  // the fault before it compares errors.
  std::string Fault(std::string what) {
    if (fault_.empty()) fault_ = std::move(what) + " (at byte " + std::to_string(at_) + ")";
    stop_ = "(no outcome: a fault)";
    return stop_;
  }

  // Puts `piece` into the text area as far as it fits; false when it did not fit whole, and the text must end
  // with what did.
  bool Put(std::string_view piece) {
    std::size_t fits = 0;
    // Goes by whole characters, so one that needs two units does not fit when a single unit is
    // left.
    while (fits < piece.size() && units_ + CharUnits(piece[fits]) <= kCapacity) {
      units_ += CharUnits(piece[fits]);
      fits += CharBytes(piece[fits]);
    }
    if (text_.compare(at_, fits, piece.substr(0, fits)) != 0)
      return Fault("a line differs from its expected text"), false;
    at_ += fits;
    if (fits == piece.size()) return true;
    if (at_ != text_.size()) return Fault("text follows an append that did not fit"), false;
    stop_ = kCapacityError;
    return false;
  }

  // The break goes after the line when the text already ends with one, else before it: "ab" and
  // "cd" give "ab\ncd", but "ab\n" and "cd" give "ab\ncd\n". An empty line after "ab" leaves
  // "ab\n", so the next line takes its break after it.
  bool AppendKnown(std::string_view line) {
    const bool breakAfter = endsWithBreak_;
    if (!breakAfter && !Put("\n")) return false;
    if (!Put(line)) return false;
    if (breakAfter && !Put("\n")) return false;
    endsWithBreak_ = breakAfter || line.empty();
    return true;
  }

  bool AppendRow(const TRowShape& shape) {
    const bool breakAfter = endsWithBreak_;
    if (!breakAfter && !Put("\n")) return false;
    const std::size_t end = std::min(text_.find('\n', at_), text_.size());
    const std::string_view row = std::string_view(text_).substr(at_, end - at_);
    const auto room = kCapacity - units_;
    // Bytes can stand for units here because RowFits accepts only ASCII.
    const auto length = static_cast<std::int64_t>(row.size());
    if (length > room) return Fault("a row runs past the text area's capacity"), false;
    const bool full = length == room && end == text_.size();
    // A row that fills the text area exactly may be whole (when no break has to follow it) or cut short.
    const bool whole = !(full && breakAfter) && RowFits(row, shape, false);
    // A complete row whose following break found no room also passes here as cut, and the run must
    // then end with the capacity error.
    if (!whole && !(full && RowFits(row, shape, true))) return Fault("a row of problems has the wrong form"), false;
    at_ += row.size();
    units_ += length;
    if (!whole) {
      stop_ = kCapacityError;
      return false;
    }
    if (breakAfter && !Put("\n")) return false;
    endsWithBreak_ = breakAfter || row.empty();
    return true;
  }

  const TGenerateSetup& setup_;
  const std::string& text_;
  std::size_t at_ = 0;
  // Units used by the text up to `at_`; the two differ once a character is not ASCII.
  std::int64_t units_ = 0;
  bool endsWithBreak_ = true;
  std::optional<std::int32_t> rangeWritten_;
  // Set whenever an append returns false, and returned by Run as its result.
  std::string stop_;
  std::string fault_;
};

}  // namespace

std::string CheckGenerateOutcome(const TGenerateSetup& setup, const TGenerateOutcome& outcome) {
  TReplay replay(setup, outcome);
  const std::string error = AsShown(replay.Run());
  // A fault comes first, because the error Run returned means nothing after one.
  if (!replay.FaultFound().empty()) return replay.FaultFound();
  if (outcome.Error != error)
    return "raised '" + outcome.Error.substr(0, 200) + "' instead of '" + error.substr(0, 200) + "'";
  if (replay.Consumed() != outcome.Text.size())
    return "text left over after the last expected line, at byte " + std::to_string(replay.Consumed());
  // When the run ended before the range was known, the field must still read as it was typed.
  const std::string range = replay.RangeWritten() ? std::to_string(*replay.RangeWritten()) : setup.Fields.at(Edit1);
  if (outcome.RangeText != range) return "the range field reads '" + outcome.RangeText.substr(0, 200) + "'";
  return "";
}

}  // namespace kousuan::model
