/*
 * Switches the keyboard layout to the input method named by name_ on Enter and back to the
 * system's default layout on Exit. Both do nothing on a system without East Asian input support.
 */
#include <windows.h>
// The headers below need the types of windows.h.
#include <imm.h>

#include <vector>

#include "input_method.h"

namespace kousuan {
namespace {

bool EastAsianInputSupport() { return GetSystemMetrics(SM_IMMENABLED) || GetSystemMetrics(SM_DBCSENABLED); }

HKL DefaultLayout() {
  HKL layout = nullptr;
  if (!SystemParametersInfoW(SPI_GETDEFAULTINPUTLANG, 0, &layout, 0)) return nullptr;
  return layout;
}

// The installed layout whose input method has that description, or nullptr.
HKL InstalledLayout(const std::wstring& name) {
  std::vector<HKL> layouts(GetKeyboardLayoutList(0, nullptr));
  // The first call only counts the layouts; the second returns how many it copied, and the list is
  // cut to that.
  layouts.resize(GetKeyboardLayoutList(static_cast<int>(layouts.size()), layouts.data()));
  for (const HKL layout : layouts) {
    wchar_t description[256] = {};
    const UINT length = ImmGetDescriptionW(layout, description, static_cast<UINT>(std::size(description)));
    if (length > 0 && name == std::wstring(description, length)) return layout;
  }
  return nullptr;
}

void Activate(HKL layout) {
  // A null layout, as when the default cannot be read, leaves the current one active.
  if (layout && GetKeyboardLayout(0) != layout) ActivateKeyboardLayout(layout, 0);
}

}  // namespace

void TNamedInputMethod::Enter() {
  if (!EastAsianInputSupport()) return;
  const HKL named = InstalledLayout(name_);
  // A method that is not installed falls back to the default layout.
  Activate(named ? named : DefaultLayout());
}

void TNamedInputMethod::Exit() {
  if (!EastAsianInputSupport()) return;
  Activate(DefaultLayout());
}

}  // namespace kousuan
