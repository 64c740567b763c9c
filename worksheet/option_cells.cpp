#include "option_cells.h"

#include <algorithm>

namespace kousuan {
namespace {

constexpr std::size_t kNumberColumns = 5;  // a number of up to five digits with its share of the fill
constexpr std::size_t kIndent = 4;

std::size_t DigitsOf(std::uint64_t value) {
  std::size_t digits = 1;
  for (; value >= 10; value /= 10) ++digits;
  return digits;
}

// Columns past five that a long number takes: its cell widens, as the window's cells do.
std::size_t Overflow(std::size_t length) { return length > kNumberColumns ? length - kNumberColumns : 0; }

}  // namespace

TCellLayout::TCellLayout(const TProblemSet& set, TBlankPlace blank) {
  const std::size_t numbers = static_cast<std::size_t>(set.Numbers());
  const std::size_t inside = DigitsOf(set.MostWritten()) + 2;
  blank_ = "(" + std::string(inside, ' ') + ")";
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
  const TChainProblem& problem = drawn.Problem;
  TCell cell;
  std::string& text = cell.Text;
  text.reserve(width_ + static_cast<std::size_t>(std::max(spacing, 0)) + 16);
  text.assign(kIndent, ' ');
  std::size_t columns = kIndent, overflow = 0;
  for (int i = 0; i < problem.Count; ++i) {
    if (i > 0) {
      text += problem.Operators[i - 1];
      ++columns;
    }
    if (i == drawn.Blank) {
      text += blank_;
      columns += blank_.size();
    } else {
      const std::string number = std::to_string(problem.Numbers[i]);
      text += number;
      columns += number.size();
      overflow += Overflow(number.size());
    }
  }
  text += '=';
  ++columns;
  std::size_t units = columns;
  if (drawn.Blank >= 0) {
    const TChainValue value = ValueOf(problem);
    const std::string quotient = (value.Negative ? "-" : "") + value.Magnitude.Decimal();
    text += quotient;
    columns += quotient.size();
    units += quotient.size();
    overflow += Overflow(quotient.size());
    if (value.Remainder != 0) {
      const std::string remainder = std::to_string(value.Remainder);
      text += "\u2026\u2026" + remainder;
      columns += 4 + remainder.size();
      units += 2 + remainder.size();
      overflow += Overflow(remainder.size());
    }
  }
  const std::size_t target = width_ + static_cast<std::size_t>(std::max(spacing, 0)) + overflow;
  const std::size_t fill = target > columns ? target - columns : 0;
  text.append(fill, ' ');
  cell.Units = units + fill;
  return cell;
}

}  // namespace kousuan
