/*
 * Copies, hands over and frees the two global memory blocks that describe a chosen printer, and
 * opens a device context from them. Each copy duplicates both blocks, so no two copies free the
 * same handle.
 */
#include "printer_settings.h"

#include <commdlg.h>

#include <cstring>
#include <utility>

namespace kousuan {
namespace {

HGLOBAL Duplicate(HGLOBAL block) {
  if (!block) return nullptr;
  const SIZE_T size = GlobalSize(block);
  const HGLOBAL copy = GlobalAlloc(GMEM_MOVEABLE, size);
  if (!copy) return nullptr;
  std::memcpy(GlobalLock(copy), GlobalLock(block), size);
  GlobalUnlock(block);
  GlobalUnlock(copy);
  return copy;
}

}  // namespace

TPrinterSettings::TPrinterSettings(const TPrinterSettings& other)
    : devMode_(Duplicate(other.devMode_)), devNames_(Duplicate(other.devNames_)) {}

// `other` is already a full duplicate when the swap runs, and its destructor frees the old blocks.
// No move constructor is declared, so assigning from std::move duplicates as well.
TPrinterSettings& TPrinterSettings::operator=(TPrinterSettings other) {
  std::swap(devMode_, other.devMode_);
  std::swap(devNames_, other.devNames_);
  return *this;
}

TPrinterSettings::~TPrinterSettings() {
  if (devMode_) GlobalFree(devMode_);
  if (devNames_) GlobalFree(devNames_);
}

std::pair<HGLOBAL, HGLOBAL> TPrinterSettings::Release() {
  return {std::exchange(devMode_, nullptr), std::exchange(devNames_, nullptr)};
}

HDC TPrinterSettings::CreatePrinterDC() const {
  if (!devNames_) return nullptr;
  const auto* names = static_cast<const DEVNAMES*>(GlobalLock(devNames_));
  const auto* base = reinterpret_cast<const wchar_t*>(names);
  const auto* mode = devMode_ ? static_cast<const DEVMODEW*>(GlobalLock(devMode_)) : nullptr;
  // DEVNAMES offsets count characters from the start of the block, hence the wchar_t base. Both
  // blocks stay locked until the call returns.
  const HDC dc = CreateDCW(base + names->wDriverOffset, base + names->wDeviceOffset, nullptr, mode);
  if (mode) GlobalUnlock(devMode_);
  GlobalUnlock(devNames_);
  return dc;
}

}  // namespace kousuan
