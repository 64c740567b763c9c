#include "option_cells.h"

#include <algorithm>
#include <charconv>

namespace kousuan {
namespace {

constexpr std::size_t kNumberColumns = 5;  // a number of up to five digits with its share of the fill
constexpr std::size_t kIndent = 4;

std::size_t DigitsOf(std::uint64_t value) {
  std::size_t digits = 1;
  for (; value >= 10; value /= 10) ++digits;
  return digits;
}

// Writes `value` in decimal at the end of `text`, as std::to_string would; returns the characters written.
template <typename TInteger>
std::size_t AppendNumber(std::string& text, TInteger value) {
  char digits[24];
  const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
  text.append(digits, end);
  return static_cast<std::size_t>(end - digits);
}

// Columns past five that a long number takes: its cell widens, as the window's cells do.
std::size_t Overflow(std::size_t length) { return length > kNumberColumns ? length - kNumberColumns : 0; }

}  // namespace

TCellLayout::TCellLayout(const TProblemSet& set, TBlankPlace blank) {
  const std::size_t numbers = static_cast<std::size_t>(set.Numbers());
  const std::size_t inside = DigitsOf(set.MostWritten()) + 2;
  // Filled in place: GCC 12 warns of an overlap (-Wrestrict) that is not there in "(" + spaces + ")".
  blank_.assign(inside + 2, ' ');
  blank_.front() = '(';
  blank_.back() = ')';
  // Numbers, operators and "=".
  const std::size_t asksResult = kIndent + numbers * kNumberColumns + numbers;
  width_ = asksResult;
  if (blank != TBlankPlace::bpResult) {
    // A remainder takes a number, "……" (four columns) and a number.
    const std::size_t result = set.MayLeaveRemainder() ? 2 * kNumberColumns + 4 : kNumberColumns;
    const std::size_t asksNumber = kIndent + (numbers - 1) * kNumberColumns + blank_.size() + numbers + result;
    width_ = std::max(width_, asksNumber);
  }
}

TCellLayout::TCell TCellLayout::Cell(const TDrawnProblem& drawn, std::int32_t spacing) const {
  TCell cell;
  cell.Units = AppendCell(cell.Text, drawn, spacing);
  return cell;
}

std::size_t TCellLayout::AppendCell(std::string& text, const TDrawnProblem& drawn, std::int32_t spacing) const {
  const TChainProblem& problem = drawn.Problem;
  const std::size_t start = text.size();
  text.append(kIndent, ' ');
  std::size_t overflow = 0;
  for (int i = 0; i < problem.Count; ++i) {
    if (i > 0) text += problem.Operators[i - 1];
    if (i == drawn.Blank) {
      text += blank_;
    } else {
      overflow += Overflow(AppendNumber(text, problem.Numbers[i]));
    }
  }
  text += '=';
  // Every character so far is ASCII: one column, one unit.
  std::size_t columns = text.size() - start, units = columns;
  if (drawn.Blank >= 0) {
    const TChainValue value = ValueOf(problem);
    const std::size_t before = text.size();
    if (value.Negative) text += '-';
    if (value.Magnitude.FitsIn64())
      AppendNumber(text, value.Magnitude.Low());
    else
      text += value.Magnitude.Decimal();
    const std::size_t quotient = text.size() - before;
    columns += quotient;
    units += quotient;
    overflow += Overflow(quotient);
    if (value.Remainder != 0) {
      text += "\u2026\u2026";
      const std::size_t remainder = AppendNumber(text, value.Remainder);
      columns += 4 + remainder;
      units += 2 + remainder;
      overflow += Overflow(remainder);
    }
  }
  const std::size_t target = width_ + static_cast<std::size_t>(std::max(spacing, 0)) + overflow;
  const std::size_t fill = target > columns ? target - columns : 0;
  text.append(fill, ' ');
  return units + fill;
}

}  // namespace kousuan
