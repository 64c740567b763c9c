#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "dialog_design.h"

namespace kousuan {

// The small window over the main one while a run of copies prints: a line that tells which copy is printing, and
// 取消, which stops the run once the job being sent is done. Esc and the close box click 取消.
extern const TDialogDesign kPrintProgressDialog;
inline constexpr const char* kProgressLine = "Label1";
inline constexpr const char* kProgressCancelButton = "Button1";

// "正在打印第 3 份（共 20 份）": copy `copy` of `copies` is being made and sent.
std::string CopyProgressLine(std::int64_t copy, std::int64_t copies);
// "正在打印第 3 份的答案": the key of copy `copy` is being sent.
std::string KeyProgressLine(std::int64_t copy);

// The progress window as a run of copies sees it: up from when it is opened until it is destroyed, modal, the main
// window taking no input meanwhile. Each edition makes its own over its toolkit.
class IPrintProgress {
 public:
  virtual ~IPrintProgress() = default;

  // Shows `line`, then lets the windows repaint and the progress window take the input waiting for it.
  virtual void Say(const std::string& line) = 0;
  // Lets the windows repaint and the progress window take the input waiting for it; true once 取消 has been
  // clicked. Input meant for the main window meanwhile is dropped, never kept for after the run.
  virtual bool Cancelled() = 0;
};

// Opens the progress window; a run without one (an empty function) goes on as if none were wanted.
using TOpenPrintProgress = std::function<std::unique_ptr<IPrintProgress>()>;

// The progress window `open` gives, or one that shows nothing and is never cancelled when `open` is empty.
std::unique_ptr<IPrintProgress> OpenPrintProgress(const TOpenPrintProgress& open);

}  // namespace kousuan
