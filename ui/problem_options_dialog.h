#pragma once

#include <functional>
#include <string>

#include "modal_dialog.h"
#include "problem_options_design.h"

namespace kousuan {

// The 出题选项 dialog over the window: shows `options` and, live as the choices change, the count of problems they
// allow with the window's settings. Its answer is the options it shows when confirmed.
class TProblemOptionsDialog : public TModalDialog {
  Q_OBJECT

 public:
  // What the count line says for the options shown; CountLine over the window's settings unless a test says.
  using TCountLine = std::function<std::string(const TProblemOptions&)>;

  TProblemOptionsDialog(const TCountSettings& settings, const TProblemOptions& options, QWidget* owner,
                        TCountLine countLine = {});

  // The options as the dialog shows them now.
  TProblemOptions Options() const;

 private:
  void ShowCount();

  TCountLine countLine_;
};

}  // namespace kousuan
