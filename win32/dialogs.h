#pragma once

#include <windows.h>

#include <string>

#include "printer_settings.h"
#include "text_font.h"

namespace kousuan {

// The modal dialogs the window shows. The program shows the system's own (TSystemDialogs); tests answer them.
class IDialogs {
 public:
  virtual ~IDialogs() = default;

  // The print dialog, starting from `settings` (the system's default printer when empty). Confirmed: `settings`
  // become the chosen printer and its settings, and the result is true. Cancelled: nothing changes.
  virtual bool ExecutePrintDialog(HWND owner, TPrinterSettings& settings) = 0;
  // The font dialog, starting from `font`. Confirmed: `font` becomes the chosen one, and the result is true.
  virtual bool ExecuteFontDialog(HWND owner, TTextFont& font) = 0;
  // A message box of `style` (MB_ICONSTOP | MB_OK …), returning when it has been closed.
  virtual void ShowMessage(HWND owner, const std::wstring& text, const std::wstring& title, UINT style) = 0;
};

class TSystemDialogs : public IDialogs {
 public:
  bool ExecutePrintDialog(HWND owner, TPrinterSettings& settings) override;
  bool ExecuteFontDialog(HWND owner, TTextFont& font) override;
  void ShowMessage(HWND owner, const std::wstring& text, const std::wstring& title, UINT style) override;
};

}  // namespace kousuan
