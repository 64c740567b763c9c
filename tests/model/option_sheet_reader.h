#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "option_rules_model.h"

namespace kousuan::model {

// One cell of a sheet drawn under the options, or of its key, read back: its problem (the blank's number as 0), which
// number is blank if any, the blank as written and the digits written in it, what follows "=", and the column its
// problem starts at ("…" takes two).
struct TOptionCell {
  TOptionProblem Problem;
  int Blank = -1;
  std::string Blanked;
  std::string Filled;
  std::string Answer;
  std::size_t Column = 0;
};

// Reads a row of cells: four spaces, numbers and operators with at most one "(" spaces ")" among them (a key's
// with digits among the spaces), "=", maybe an answer, and spaces to the next cell. False when the row is not made of
// such cells; `columns` is the row's width.
bool ReadOptionRow(std::string_view row, std::vector<TOptionCell>& cells, std::size_t& columns);

}  // namespace kousuan::model
