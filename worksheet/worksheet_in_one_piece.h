#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

#include "random_source.h"
#include "worksheet_form.h"

namespace kousuan {

// Adds text to the end of the text area as it is: UTF-8, "\n" between lines, already within the capacity.
using TInsertAtEnd = std::function<void(const std::string& text)>;

// GenerateWorksheet for a text area that takes one large insertion far faster than many small ones: the lines are
// collected under the text area's line model and capacity, starting from a text of `used` UTF-16 units that is
// empty or ends with a line break or not, and handed to `insert` in one piece when the generation ends. When it
// fails part-way, what it had appended is inserted before its error goes on, so the text area always ends as
// appending line by line would have left it. Everything else (the fields, the range write-back, the choices)
// goes to `form` at once, as usual. A `mark` goes on the header as GenerateWorksheet puts it.
void GenerateWorksheetInOnePiece(IWorksheetForm& form, std::size_t used, bool endsWithBreakOrEmpty,
                                 const TInsertAtEnd& insert, TRandomSource& random, std::string_view mark = {});
void GenerateWorksheetInOnePiece(IWorksheetForm& form, std::size_t used, bool endsWithBreakOrEmpty,
                                 const TInsertAtEnd& insert);

}  // namespace kousuan
