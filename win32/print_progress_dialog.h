#pragma once

#include <windows.h>

#include <memory>
#include <string>

#include "modal_dialog.h"
#include "print_progress.h"

namespace kousuan {

// The progress window of a run of copies, up over its owner while the run goes on in the window's own thread. The
// owner is disabled meanwhile, as under a modal dialog. Between jobs the run hands the thread's waiting messages
// out here, so the windows repaint and the system never takes the program for hung; keys and clicks meant for any
// other window are dropped, not kept to act after the run.
class TPrintProgressDialog : public TModalDialog, public IPrintProgress {
 public:
  TPrintProgressDialog(HWND owner, const TDpiScale& scale);
  ~TPrintProgressDialog() override;

  void Say(const std::string& line) override;
  bool Cancelled() override;

 private:
  void Pump();

  HWND owner_;
  bool ownerEnabled_;
  bool cancelled_ = false;
};

std::unique_ptr<IPrintProgress> OpenPrintProgressDialog(HWND owner, const TDpiScale& scale);

}  // namespace kousuan
