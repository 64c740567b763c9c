#include <windows.h>
// The headers below need the types of windows.h.
#include <commdlg.h>

#include "dialogs.h"
#include "dpi_scale.h"
#include "problem_options_dialog.h"
#include "system_library.h"

namespace kousuan {

bool TSystemDialogs::ExecutePrintDialog(HWND owner, TPrinterSettings& settings) {
  // The dialog may free the blocks it is given and hand back others, so it works on copies; a cancel leaves
  // `settings` as they were.
  const auto [devMode, devNames] = TPrinterSettings(settings).Release();
  PRINTDLGW dialog{};
  dialog.lStructSize = sizeof dialog;
  dialog.hwndOwner = owner;
  dialog.hDevMode = devMode;
  dialog.hDevNames = devNames;
  // All pages: no page range, no selection, no printing to a file; the copies go to the printer's settings, so
  // every job printed with them carries them.
  dialog.Flags = PD_ALLPAGES | PD_NOPAGENUMS | PD_NOSELECTION | PD_HIDEPRINTTOFILE | PD_USEDEVMODECOPIESANDCOLLATE;
  dialog.nCopies = 1;
  const bool confirmed = SystemFunction<decltype(PrintDlgW)>(L"comdlg32.dll", "PrintDlgW")(&dialog);
  TPrinterSettings chosen(dialog.hDevMode, dialog.hDevNames);  // frees them unless kept
  if (confirmed) settings = std::move(chosen);
  return confirmed;
}

bool TSystemDialogs::ExecuteFontDialog(HWND owner, TTextFont& font) {
  const int dpi = SystemDpi();
  LOGFONTW logFont = ToLogFont(font, dpi);
  CHOOSEFONTW dialog{};
  dialog.lStructSize = sizeof dialog;
  dialog.hwndOwner = owner;
  dialog.lpLogFont = &logFont;
  dialog.Flags = CF_EFFECTS | CF_SCREENFONTS | CF_INITTOLOGFONTSTRUCT;
  dialog.rgbColors = font.Color;
  if (!SystemFunction<decltype(ChooseFontW)>(L"comdlg32.dll", "ChooseFontW")(&dialog)) return false;
  font = FromLogFont(logFont, dialog.iPointSize, dialog.rgbColors);
  return true;
}

void TSystemDialogs::ShowMessage(HWND owner, const std::wstring& text, const std::wstring& title, UINT style) {
  MessageBoxW(owner, text.c_str(), title.c_str(), style);
}

bool TSystemDialogs::ExecuteProblemOptionsDialog(HWND owner, const TDpiScale& scale, const TCountSettings& settings,
                                                 TProblemOptions& options) {
  TProblemOptionsDialog dialog(owner, scale, settings, options);
  if (!dialog.ShowModal()) return false;
  options = dialog.Options();
  return true;
}

}  // namespace kousuan
