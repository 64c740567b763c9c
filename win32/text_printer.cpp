#include "text_printer.h"

#include <algorithm>
#include <vector>

#include "printer_error.h"

namespace kousuan {
namespace {

// The text's lines. A final line break ends the last line; it starts no empty line that could need a page of its
// own.
std::vector<std::wstring_view> Lines(std::wstring_view text) {
  std::vector<std::wstring_view> lines;
  while (!text.empty()) {
    const std::size_t end = text.find(L'\n');
    lines.push_back(text.substr(0, end));
    text = end == std::wstring_view::npos ? std::wstring_view() : text.substr(end + 1);
  }
  return lines;
}

// The font of the text area at the printer's resolution: its size in points is its size on paper.
HFONT PrinterFont(HDC printer, const TTextFont& font) {
  LOGFONTW logFont = ToLogFont(font, GetDeviceCaps(printer, LOGPIXELSY));
  return CreateFontIndirectW(&logFont);
}

// How many characters of `line` the first printed row takes when rows are `width` wide: as many whole words as
// fit, with the spaces after them; a word longer than a row is broken where the row ends; at least one character.
std::size_t RowLength(HDC printer, std::wstring_view line, int width) {
  int fit = 0;
  SIZE size{};
  GetTextExtentExPointW(printer, line.data(), static_cast<int>(line.size()), width, &fit, nullptr, &size);
  auto length = static_cast<std::size_t>(fit);
  if (length >= line.size()) return line.size();
  if (line[length] == L' ') {
    while (length < line.size() && line[length] == L' ') ++length;  // spaces at a row's end take no room
    return length;
  }
  const std::size_t space = line.substr(0, length).find_last_of(L' ');
  if (space != std::wstring_view::npos) return space + 1;
  if (length > 0 && IS_HIGH_SURROGATE(line[length - 1])) --length;
  return std::max<std::size_t>(length, IS_HIGH_SURROGATE(line[0]) && line.size() > 1 ? 2 : 1);
}

// Draws `row` at height `y` without its spaces: each run of other characters goes where the row's measured layout
// puts it, every character at its measured width, so the columns stand as the row was measured for breaking. A
// printer's driver may take as long for a space as for any other character (Wine's, about a millisecond each in the
// Song face), and a worksheet is mostly spaces. The driver's own advance may differ from the measured one (Wine's
// leaves out the width that an emboldened face adds), so the widths are given to it.
void DrawRow(HDC printer, std::wstring_view row, int y) {
  std::vector<int> ends(row.size());  // where each character ends, from the row's start
  SIZE size{};
  GetTextExtentExPointW(printer, row.data(), static_cast<int>(row.size()), 0, nullptr, ends.data(), &size);
  std::vector<int> widths(row.size());
  for (std::size_t i = 0; i < row.size(); ++i) widths[i] = ends[i] - (i == 0 ? 0 : ends[i - 1]);
  for (std::size_t start = row.find_first_not_of(L' '); start != std::wstring_view::npos;) {
    const std::size_t end = std::min(row.find(L' ', start), row.size());
    ExtTextOutW(printer, start == 0 ? 0 : ends[start - 1], y, 0, nullptr, row.data() + start,
                static_cast<UINT>(end - start), widths.data() + start);
    start = row.find_first_not_of(L' ', end);
  }
}

class TPageWriter {
 public:
  TPageWriter(HDC printer, int rowHeight)
      : printer_(printer),
        width_(GetDeviceCaps(printer, HORZRES)),
        height_(GetDeviceCaps(printer, VERTRES)),
        rowHeight_(rowHeight) {}

  void Write(std::wstring_view line) {
    do {
      const std::size_t length = RowLength(printer_, line, width_);
      Place(line.substr(0, length));
      line.remove_prefix(length);
    } while (!line.empty());
  }

  void Finish() {
    if (!pageOpen_) StartPage();  // an empty text still gets its page
    if (EndPage(printer_) <= 0) throw EPrinter(kPrintingFailed);
  }

 private:
  void StartPage() {
    if (::StartPage(printer_) <= 0) throw EPrinter(kPrintingFailed);
    pageOpen_ = true;
    y_ = 0;
  }

  void Place(std::wstring_view row) {
    // A row that does not fit starts the next page; one taller than a whole page still gets a page.
    if (!pageOpen_) {
      StartPage();
    } else if (y_ > 0 && y_ + rowHeight_ > height_) {
      if (EndPage(printer_) <= 0) throw EPrinter(kPrintingFailed);
      StartPage();
    }
    DrawRow(printer_, row, y_);
    y_ += rowHeight_;
  }

  HDC printer_;
  const int width_;
  const int height_;
  const int rowHeight_;
  int y_ = 0;
  bool pageOpen_ = false;
};

}  // namespace

void PrintPages(HDC printer, std::wstring_view text, const TTextFont& font) {
  const HFONT paperFont = PrinterFont(printer, font);
  const HGDIOBJ previous = SelectObject(printer, paperFont);
  SetTextColor(printer, font.Color);
  SetBkMode(printer, TRANSPARENT);
  TEXTMETRICW metrics{};
  GetTextMetricsW(printer, &metrics);
  try {
    TPageWriter writer(printer, metrics.tmHeight + metrics.tmExternalLeading);
    for (const std::wstring_view line : Lines(text)) writer.Write(line);
    writer.Finish();
  } catch (...) {
    SelectObject(printer, previous);
    DeleteObject(paperFont);
    throw;
  }
  SelectObject(printer, previous);
  DeleteObject(paperFont);
}

}  // namespace kousuan
