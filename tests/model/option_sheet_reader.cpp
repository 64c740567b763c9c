/*
 * Reads one row strictly from left to right, keeping a byte position and a printed column side by
 * side, since "…" is three bytes but two columns. Each cell passes through its problem, "=", its
 * answer and the spaces after it. Cells are appended to the caller's list, and those read before a
 * failure stay in it.
 */
#include "option_sheet_reader.h"

#include <cstdint>

namespace kousuan::model {

bool ReadOptionRow(std::string_view row, std::vector<TOptionCell>& cells, std::size_t& columns) {
  std::size_t at = 0;
  columns = 0;
  const auto skipSpaces = [&] {
    for (; at < row.size() && row[at] == ' '; ++at) ++columns;
  };
  skipSpaces();
  while (at < row.size()) {
    TOptionCell cell;
    cell.Column = columns;
    std::int64_t number = 0;
    bool inNumber = false;
    while (at < row.size() && row[at] != '=') {
      const char c = row[at];
      if (c >= '0' && c <= '9') {
        // Checked before multiplying, so the step cannot overflow; the largest number read is
        // 9223372036854775799.
        if (number > (INT64_MAX - 9) / 10) return false;
        number = number * 10 + (c - '0');
        inNumber = true;
        ++at, ++columns;
      } else if (c == '(') {
        const std::size_t close = row.find(')', at);
        if (close == std::string_view::npos || cell.Blank >= 0 || inNumber) return false;
        cell.Blanked = std::string(row.substr(at, close + 1 - at));
        // In "( 75 )" the digits span positions 2 to 4 and only spaces may follow before the
        // bracket; "( 7 5 )" fails. An empty blank gives an empty Filled.
        const std::size_t digits = cell.Blanked.find_first_not_of(' ', 1);
        const std::size_t digitsEnd = cell.Blanked.find_first_not_of("0123456789", digits);
        if (cell.Blanked.find_first_not_of(' ', digitsEnd) != cell.Blanked.size() - 1) return false;
        cell.Filled = cell.Blanked.substr(digits, digitsEnd - digits);
        cell.Blank = static_cast<int>(cell.Problem.Numbers.size());
        columns += close + 1 - at;
        at = close + 1;
        inNumber = true;
        number = 0;
      } else if (c == '+' || c == '-' || c == 'x' || c == '/') {
        if (!inNumber) return false;
        cell.Problem.Numbers.push_back(number);
        cell.Problem.Operators += c;
        number = 0;
        inNumber = false;
        ++at, ++columns;
      } else {
        return false;
      }
    }
    if (at == row.size() || !inNumber) return false;
    cell.Problem.Numbers.push_back(number);
    ++at, ++columns;  // "="
    while (at < row.size() && row[at] != ' ') {
      // "3……2" thus adds six columns for its eight bytes.
      if (row.substr(at, 3) == "\u2026") {
        cell.Answer += row.substr(at, 3);
        at += 3, columns += 2;
      } else {
        cell.Answer += row[at];
        ++at, ++columns;
      }
    }
    cells.push_back(cell);
    skipSpaces();
  }
  return true;
}

}  // namespace kousuan::model
