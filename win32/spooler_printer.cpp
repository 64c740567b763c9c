#include <windows.h>
// The headers below need the types of windows.h.
#include <richedit.h>
#include <winspool.h>

#include "printer.h"
#include "printer_error.h"

namespace kousuan {
namespace {

class TPrinterDC {
 public:
  explicit TPrinterDC(const TPrinterSettings& settings) : dc_(settings.CreatePrinterDC()) {
    if (!dc_) throw EPrinter(kPrinterNotValid);
  }
  ~TPrinterDC() { DeleteDC(dc_); }
  TPrinterDC(const TPrinterDC&) = delete;
  TPrinterDC& operator=(const TPrinterDC&) = delete;

  HDC Handle() const { return dc_; }

 private:
  HDC dc_;
};

// The printable area in twips. A printer's device context has its origin at the area's top-left corner, so the
// area from 0,0 adds no margin to the printer's own.
RECT PrintableArea(HDC dc) {
  return {0, 0, MulDiv(GetDeviceCaps(dc, HORZRES), 1440, GetDeviceCaps(dc, LOGPIXELSX)),
          MulDiv(GetDeviceCaps(dc, VERTRES), 1440, GetDeviceCaps(dc, LOGPIXELSY))};
}

// Lays the control's text out on the pages of one job: each page as far as it holds, breaking lines at the
// page's width whatever the control's own wrapping, and the next from the first character that did not fit.
void PrintPages(HWND richEdit, HDC dc) {
  GETTEXTLENGTHEX query{GTL_NUMCHARS | GTL_PRECISE, 1200};
  const auto length =
      static_cast<LONG>(SendMessageW(richEdit, EM_GETTEXTLENGTHEX, reinterpret_cast<WPARAM>(&query), 0));
  FORMATRANGE range{};
  range.hdc = range.hdcTarget = dc;
  range.rcPage = PrintableArea(dc);
  LONG start = 0;
  do {
    if (StartPage(dc) <= 0) throw EPrinter(kPrintingFailed);
    range.rc = range.rcPage;
    range.chrg = {start, -1};
    const auto next = static_cast<LONG>(SendMessageW(richEdit, EM_FORMATRANGE, TRUE, reinterpret_cast<LPARAM>(&range)));
    if (EndPage(dc) <= 0) throw EPrinter(kPrintingFailed);
    if (next <= start) break;  // not even one line fits a page: nothing more can be printed
    start = next;
  } while (start < length);
}

}  // namespace

bool TSpoolerPrinter::HasDefaultPrinter() const {
  DWORD size = 0;
  GetDefaultPrinterW(nullptr, &size);  // fails either way, telling the size of the name when there is one
  return size > 0;
}

void TSpoolerPrinter::PrintRichEdit(HWND richEdit, const TPrinterSettings& settings) {
  const TPrinterDC printer(settings);
  DOCINFOW document{};
  document.cbSize = sizeof document;
  document.lpszDocName = L"";
  if (StartDocW(printer.Handle(), &document) <= 0) throw EPrinter(kPrintingFailed);
  try {
    PrintPages(richEdit, printer.Handle());
  } catch (...) {
    SendMessageW(richEdit, EM_FORMATRANGE, FALSE, 0);
    AbortDoc(printer.Handle());
    throw;
  }
  SendMessageW(richEdit, EM_FORMATRANGE, FALSE, 0);  // lets the control free what it kept for the printer
  if (EndDoc(printer.Handle()) <= 0) throw EPrinter(kPrintingFailed);
}

}  // namespace kousuan
