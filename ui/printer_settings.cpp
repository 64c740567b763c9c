#include "printer_settings.h"

#include <QPrintEngine>
#include <QPrinter>

namespace kousuan {
namespace {

// Where Qt's CUPS support keeps the printer's own options (those of its PPD, pages per sheet, ...): a property
// of the print engine with no public name. Qt's print dialog and its CUPS engine both use this key.
constexpr auto kCupsOptions = QPrintEngine::PrintEnginePropertyKey(0xfe00);

}  // namespace

void CopyPrinterSettings(const QPrinter& from, QPrinter& to) {
  // The printer first: choosing a printer resets the paper to that printer's default.
  to.setOutputFormat(from.outputFormat());
  to.setPrinterName(from.printerName());
  to.setPageLayout(from.pageLayout());
  to.setFullPage(from.fullPage());
  to.setCopyCount(from.copyCount());
  to.setCollateCopies(from.collateCopies());
  to.setDuplex(from.duplex());
  to.setColorMode(from.colorMode());
  to.setPageOrder(from.pageOrder());
  to.printEngine()->setProperty(kCupsOptions, from.printEngine()->property(kCupsOptions));
}

}  // namespace kousuan
