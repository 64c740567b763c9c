#pragma once

#include <windows.h>

#include "printer_settings.h"

namespace kousuan {

// Where the text area's print jobs go. The program prints through the system's spooler (TSpoolerPrinter); tests
// may take the jobs themselves.
class IPrinter {
 public:
  virtual ~IPrinter() = default;

  // Whether the system has a default printer for a first print dialog to start from.
  virtual bool HasDefaultPrinter() const = 0;
  // Prints the whole text of the rich edit control `richEdit` as one job; throws EPrinter when printing fails.
  virtual void PrintRichEdit(HWND richEdit, const TPrinterSettings& settings) = 0;
};

class TSpoolerPrinter : public IPrinter {
 public:
  bool HasDefaultPrinter() const override;
  // One job with an empty document name. The text fills the printer's printable area from its top-left corner in
  // the control's font, its lines broken at the area's width, page after page until its last character; an empty
  // text gives one blank page.
  void PrintRichEdit(HWND richEdit, const TPrinterSettings& settings) override;
};

}  // namespace kousuan
