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

// A tab moves on to the next tab stop, as in the text area: the rich edit control's stops stand every half inch
// (720 twips, its default) from the row's start, at whatever scale it is shown, so on paper they stand every half
// inch in the printer's units.
int TabStopWidth(HDC printer) { return std::max(1, MulDiv(720, GetDeviceCaps(printer, LOGPIXELSX), 1440)); }

// What separates the words of a row: blank on paper, breakable, and left out of the drawing.
constexpr wchar_t kBlanks[] = L" \t";

bool IsBlank(wchar_t c) { return c == L' ' || c == L'\t'; }

// Where each character of `row` ends, from the row's start, in the printer's units: each character at its measured
// width, and a tab reaching to the first tab stop past what stands before it.
std::vector<int> CharacterEnds(HDC printer, std::wstring_view row, int tabStop) {
  std::vector<int> ends(row.size());
  int x = 0;
  for (std::size_t start = 0; start < row.size();) {
    if (row[start] == L'\t') {
      x = (x / tabStop + 1) * tabStop;
      ends[start++] = x;
      continue;
    }
    const std::size_t end = std::min(row.find(L'\t', start), row.size());
    SIZE size{};
    GetTextExtentExPointW(printer, row.data() + start, static_cast<int>(end - start), 0, nullptr, ends.data() + start,
                          &size);
    for (std::size_t i = start; i < end; ++i) ends[i] += x;
    x = ends[end - 1];
    start = end;
  }
  return ends;
}

// How many characters of `line` the first printed row takes when rows are `width` wide: as many whole words as
// fit, with the blanks after them; a word longer than a row is broken where the row ends; at least one character.
std::size_t RowLength(HDC printer, std::wstring_view line, int width, int tabStop) {
  const std::vector<int> ends = CharacterEnds(printer, line, tabStop);
  auto length = static_cast<std::size_t>(std::upper_bound(ends.begin(), ends.end(), width) - ends.begin());
  if (length >= line.size()) return line.size();
  if (IsBlank(line[length])) {
    while (length < line.size() && IsBlank(line[length])) ++length;  // blanks at a row's end take no room
    return length;
  }
  const std::size_t blank = line.substr(0, length).find_last_of(kBlanks);
  if (blank != std::wstring_view::npos) return blank + 1;
  if (length > 0 && IS_HIGH_SURROGATE(line[length - 1])) --length;
  return std::max<std::size_t>(length, IS_HIGH_SURROGATE(line[0]) && line.size() > 1 ? 2 : 1);
}

// Draws `row` at height `y` without its blanks: each run of other characters goes where the row's measured layout
// puts it, every character at its measured width, so the columns stand as the row was measured for breaking and
// what follows a tab stands at its tab stop. A printer's driver may take as long for a space as for any other
// character (Wine's, about a millisecond each in the Song face), and a worksheet is mostly spaces; a tab it would
// print as a box. The driver's own advance may differ from the measured one (Wine's leaves out the width that an
// emboldened face adds), so the widths are given to it.
void DrawRow(HDC printer, std::wstring_view row, int y, int tabStop) {
  const std::vector<int> ends = CharacterEnds(printer, row, tabStop);
  std::vector<int> widths(row.size());
  for (std::size_t i = 0; i < row.size(); ++i) widths[i] = ends[i] - (i == 0 ? 0 : ends[i - 1]);
  for (std::size_t start = row.find_first_not_of(kBlanks); start != std::wstring_view::npos;) {
    const std::size_t end = std::min(row.find_first_of(kBlanks, start), row.size());
    ExtTextOutW(printer, start == 0 ? 0 : ends[start - 1], y, 0, nullptr, row.data() + start,
                static_cast<UINT>(end - start), widths.data() + start);
    start = row.find_first_not_of(kBlanks, end);
  }
}

class TPageWriter {
 public:
  TPageWriter(HDC printer, int rowHeight)
      : printer_(printer),
        width_(GetDeviceCaps(printer, HORZRES)),
        height_(GetDeviceCaps(printer, VERTRES)),
        rowHeight_(rowHeight),
        tabStop_(TabStopWidth(printer)) {}

  void Write(std::wstring_view line) {
    do {
      const std::size_t length = RowLength(printer_, line, width_, tabStop_);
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
    DrawRow(printer_, row, y_, tabStop_);
    y_ += rowHeight_;
  }

  HDC printer_;
  const int width_;
  const int height_;
  const int rowHeight_;
  const int tabStop_;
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
