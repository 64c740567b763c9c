#pragma once

#include <windows.h>

#include <string_view>

#include "text_font.h"

namespace kousuan {

// Lays `text` ("\n" between lines) out on the pages of the print job open on `printer`, in `font`: from the
// printable area's top-left corner, with no margin of its own, each line broken at the area's width (between words,
// or within a word too long for a line), page after page until its last character. A tab is blank paper up to the
// next tab stop, every half inch from the row's start, as the text area shows it. A final line break starts no
// further line. An empty text gives one blank page. Throws EPrinter when the printer refuses a page.
void PrintPages(HDC printer, std::wstring_view text, const TTextFont& font);

}  // namespace kousuan
