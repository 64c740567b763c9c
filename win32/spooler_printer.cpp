/*
 * Prints text as one spooler job: PrintText opens a device context, starts the document, has
 * PrintPages fill it and ends it. TPrinterDC deletes the context on every way out, after the job
 * has ended or been aborted.
 */
#include <windows.h>
// The headers below need the types of windows.h.
#include <winspool.h>

#include "printer.h"
#include "printer_error.h"
#include "system_library.h"
#include "text_printer.h"

namespace kousuan {
namespace {

class TPrinterDC {
 public:
  explicit TPrinterDC(const TPrinterSettings& settings) : dc_(settings.CreatePrinterDC()) {
    // A constructor that throws gets no destructor call, so DeleteDC is not run on a null handle.
    if (!dc_) throw EPrinter(kPrinterNotValid);
  }
  ~TPrinterDC() { DeleteDC(dc_); }
  TPrinterDC(const TPrinterDC&) = delete;
  TPrinterDC& operator=(const TPrinterDC&) = delete;

  HDC Handle() const { return dc_; }

 private:
  HDC dc_;
};

}  // namespace

bool TSpoolerPrinter::HasDefaultPrinter() const {
  DWORD size = 0;
  // Fails either way, telling the size of the name when there is one.
  SystemFunction<decltype(GetDefaultPrinterW)>(L"winspool.drv", "GetDefaultPrinterW")(nullptr, &size);
  // The size includes the terminating null, so a five-letter name gives 6.
  return size > 0;
}

void TSpoolerPrinter::PrintText(std::wstring_view text, const TTextFont& font, const TPrinterSettings& settings) {
  const TPrinterDC printer(settings);
  DOCINFOW document{};
  document.cbSize = sizeof document;
  document.lpszDocName = L"";
  // Outside the try block, since a job that did not start needs no AbortDoc.
  if (StartDocW(printer.Handle(), &document) <= 0) throw EPrinter(kPrintingFailed);
  try {
    PrintPages(printer.Handle(), text, font);
  } catch (...) {
    AbortDoc(printer.Handle());
    throw;
  }
  if (EndDoc(printer.Handle()) <= 0) throw EPrinter(kPrintingFailed);
}

}  // namespace kousuan
