#pragma once

#include <cstdint>
#include <string>

#include "option_drawing.h"
#include "problem_options.h"
#include "problem_set.h"

namespace kousuan {

// The cells of a sheet drawn under the options. A cell is written as the window writes one: four spaces, the
// problem, and its fill, every number up to five digits taking five columns with its share of the fill, so that
// the sheet's columns line up; a chain adds its third number and operator. The blank is "(" and ")" around as many
// spaces as the largest number the sheet may ask for has digits, and two more, the same on every cell (its width
// must not give the answer away); after "=" the cell then writes the result, a remainder as "3……2". Every cell of
// the sheet is as wide as its widest form: with blanks, a cell that asks for the result is filled out to the width
// of one that asks for a number. The spacing between columns follows, as always.
class TCellLayout {
 public:
  TCellLayout(const TProblemSet& set, TBlankPlace blank);

  struct TCell {
    std::string Text;
    std::size_t Units = 0;  // UTF-16 units: "…" is one unit, three bytes and two columns
  };
  TCell Cell(const TDrawnProblem& drawn, std::int32_t spacing) const;
  // The same cell written at the end of `text`, a row being built; returns its UTF-16 units.
  std::size_t AppendCell(std::string& text, const TDrawnProblem& drawn, std::int32_t spacing) const;

  const std::string& Blank() const { return blank_; }

 private:
  std::string blank_;
  std::size_t width_ = 0;  // columns before the spacing
};

}  // namespace kousuan
