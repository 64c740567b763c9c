#pragma once

#include <cstdint>
#include <string>

#include "random_source.h"
#include "worksheet_form.h"
#include "worksheet_types.h"

namespace kousuan {

// One problem cell: four spaces, the problem with "=", then `spacing` spaces (none when ≤ 0) and one more for
// every operand below 10, 100, 1000 and 10000, so cells of operands up to five digits are 16 + spacing wide.
std::string FormatProblemCell(const TProblem& problem, std::int32_t spacing);

// Appends a whole worksheet under the form's settings to the form's text. Each setting is read and converted
// at its first use, so an invalid one stops the work exactly there; what was appended before an error stays.
void GenerateWorksheet(IWorksheetForm& form, TRandomSource& random);
void GenerateWorksheet(IWorksheetForm& form);

}  // namespace kousuan
