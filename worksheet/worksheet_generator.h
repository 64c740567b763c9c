#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "random_source.h"
#include "worksheet_form.h"
#include "worksheet_types.h"

namespace kousuan {

// One problem cell: four spaces, the problem with "=", then `spacing` spaces (none when ≤ 0) and one more for
// every operand below 10, 100, 1000 and 10000, so cells of operands up to five digits are 16 + spacing wide.
std::string FormatProblemCell(const TProblem& problem, std::int32_t spacing);

// The line under a header that carries a class set's copy `mark` ("第 3 份"): the mark, ending where the header
// ends in the text's fixed-pitch face, or from the line's start when the header is no wider than the mark.
std::string MarkLine(std::string_view header, std::string_view mark);

// Appends a whole worksheet under the form's settings to the form's text. Each setting is read and converted
// at its first use, so an invalid one stops the work exactly there; what was appended before an error stays.
// A `mark` (a class set's copy number) goes on the empty line under every header (a header that fills the paper's
// width has no room left at its end), or under the first one alone when the header is empty, so that it stands
// once at the top; no mark leaves the worksheet as it is.
void GenerateWorksheet(IWorksheetForm& form, TRandomSource& random, std::string_view mark = {});
void GenerateWorksheet(IWorksheetForm& form);

}  // namespace kousuan
