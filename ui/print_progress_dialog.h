#pragma once

#include <QWidget>
#include <memory>
#include <string>

#include "modal_dialog.h"
#include "print_progress.h"

namespace kousuan {

// The progress window of a run of copies, up over the window while the run goes on in the window's own thread.
// Between its jobs the run hands Qt the events waiting, so the windows repaint and 取消 can be clicked; Qt keeps
// every other window of the program from the user's input while this modal one is up, and drops what is sent there
// rather than keeping it for later.
class TPrintProgressDialog : public TModalDialog, public IPrintProgress {
  Q_OBJECT

 public:
  explicit TPrintProgressDialog(QWidget* owner);

  void Say(const std::string& line) override;
  bool Cancelled() override;

  // 取消, Esc and the close box end here: the run is told, and the window stays until the run has ended, so the
  // window under it takes no input while the last job is being sent.
  void done(int result) override;

 private:
  bool cancelled_ = false;
};

std::unique_ptr<IPrintProgress> OpenPrintProgressDialog(QWidget* owner);

}  // namespace kousuan
