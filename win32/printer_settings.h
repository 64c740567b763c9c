#pragma once

#include <windows.h>

#include <utility>

namespace kousuan {

// A printer and its settings (copies included) as the print dialog hands them over: the device names and the
// device mode, each in a block of global memory that this object owns.
class TPrinterSettings {
 public:
  TPrinterSettings() = default;
  TPrinterSettings(HGLOBAL devMode, HGLOBAL devNames) : devMode_(devMode), devNames_(devNames) {}
  TPrinterSettings(const TPrinterSettings& other);
  TPrinterSettings& operator=(TPrinterSettings other);
  ~TPrinterSettings();

  // Empty until a print dialog has been confirmed: the dialog then starts from the system's default printer.
  bool Empty() const { return devNames_ == nullptr; }
  HGLOBAL DevMode() const { return devMode_; }
  HGLOBAL DevNames() const { return devNames_; }

  // Hands the blocks over to the caller, leaving this empty.
  std::pair<HGLOBAL, HGLOBAL> Release();

  // A device context for printing on the printer with its settings; nullptr when it cannot be made.
  HDC CreatePrinterDC() const;

 private:
  HGLOBAL devMode_ = nullptr;
  HGLOBAL devNames_ = nullptr;
};

}  // namespace kousuan
