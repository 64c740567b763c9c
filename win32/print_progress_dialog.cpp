#include "print_progress_dialog.h"

#include "wide_text.h"

namespace kousuan {
namespace {

bool IsInput(UINT message) {
  return (message >= WM_KEYFIRST && message <= WM_KEYLAST) || (message >= WM_MOUSEFIRST && message <= WM_MOUSELAST) ||
         (message >= WM_NCMOUSEMOVE && message <= WM_NCXBUTTONDBLCLK);
}

}  // namespace

TPrintProgressDialog::TPrintProgressDialog(HWND owner, const TDpiScale& scale)
    : TModalDialog(kPrintProgressDialog, owner, scale), owner_(owner), ownerEnabled_(owner && IsWindowEnabled(owner)) {
  auto* cancel = Find<TButton>(kProgressCancelButton);
  // Esc and the close box click it too. The button goes grey to show that the click was taken while the job being
  // sent is finished.
  cancel->OnClick = [this, cancel] {
    cancelled_ = true;
    EnableWindow(cancel->Handle(), FALSE);
  };
  if (ownerEnabled_) EnableWindow(owner_, FALSE);
  ShowWindow(Handle(), SW_SHOW);
  SetFocus(cancel->Handle());  // painted once the run has said its first line
}

TPrintProgressDialog::~TPrintProgressDialog() {
  // The owner takes input again before the dialog leaves the screen, so the activation goes back to it rather than to
  // another program's window.
  if (ownerEnabled_) EnableWindow(owner_, TRUE);
  ShowWindow(Handle(), SW_HIDE);
}

void TPrintProgressDialog::Say(const std::string& line) {
  Control(kProgressLine)->SetText(Utf8ToWide(line));
  Pump();
}

bool TPrintProgressDialog::Cancelled() {
  Pump();
  return cancelled_;
}

void TPrintProgressDialog::Pump() {
  MSG message;
  while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
    if (message.message == WM_QUIT) {
      // For the loop outside, once the run has stopped.
      PostQuitMessage(static_cast<int>(message.wParam));
      cancelled_ = true;
      return;
    }
    const bool mine = message.hwnd == Handle() || IsChild(Handle(), message.hwnd);
    if (IsInput(message.message) && !mine) continue;
    if (IsDialogMessage(message)) continue;
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
}

std::unique_ptr<IPrintProgress> OpenPrintProgressDialog(HWND owner, const TDpiScale& scale) {
  return std::make_unique<TPrintProgressDialog>(owner, scale);
}

}  // namespace kousuan
