#pragma once

#include <stdexcept>

namespace kousuan {

// A failure of the printing system: no printer to print on, or a job the printer or its spooler refused.
class EPrinter : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// What the print commands say when printing fails, the same on every platform.
inline constexpr const char* kNoDefaultPrinter = "There is no default printer currently selected";
inline constexpr const char* kPrinterNotValid = "Printer selected is not valid";
inline constexpr const char* kPrintingFailed = "Printing failed";

}  // namespace kousuan
