#pragma once

#include <windows.h>

#include <string_view>

#include "printer_settings.h"
#include "text_font.h"

namespace kousuan {

// Where the text area's print jobs go. The program prints through the system's spooler (TSpoolerPrinter); tests
// may take the jobs themselves.
class IPrinter {
 public:
  virtual ~IPrinter() = default;

  // Whether the system has a default printer for a first print dialog to start from.
  virtual bool HasDefaultPrinter() const = 0;
  // Prints `text` ("\n" between lines) in `font` as one job; throws EPrinter when printing fails.
  virtual void PrintText(std::wstring_view text, const TTextFont& font, const TPrinterSettings& settings) = 0;
};

class TSpoolerPrinter : public IPrinter {
 public:
  bool HasDefaultPrinter() const override;
  // One job with an empty document name, laid out as PrintPages does.
  void PrintText(std::wstring_view text, const TTextFont& font, const TPrinterSettings& settings) override;
};

}  // namespace kousuan
