#pragma once

#include <windows.h>

#include <string>

#include "dpi_scale.h"
#include "printer_settings.h"
#include "problem_options_design.h"
#include "text_font.h"

namespace kousuan {

// The modal dialogs the window shows: the system's own and the program's. The program shows them (TSystemDialogs);
// tests answer them.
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
  // The 出题选项 dialog at the window's scale, starting from `options` and counting with the window's `settings`.
  // Confirmed: `options` become the ones chosen, and the result is true. Cancelled: nothing changes.
  virtual bool ExecuteProblemOptionsDialog(HWND owner, const TDpiScale& scale, const TCountSettings& settings,
                                           TProblemOptions& options) = 0;
};

class TSystemDialogs : public IDialogs {
 public:
  bool ExecutePrintDialog(HWND owner, TPrinterSettings& settings) override;
  bool ExecuteFontDialog(HWND owner, TTextFont& font) override;
  void ShowMessage(HWND owner, const std::wstring& text, const std::wstring& title, UINT style) override;
  bool ExecuteProblemOptionsDialog(HWND owner, const TDpiScale& scale, const TCountSettings& settings,
                                   TProblemOptions& options) override;
};

}  // namespace kousuan
