/*
 * Fills the dialog's controls from the given options and recomputes the count line after each
 * change the user makes. The controls themselves hold the current choices; Options reads them back
 * whenever asked.
 */
#include "problem_options_dialog.h"

#include <QLabel>
#include <exception>
#include <string_view>

namespace kousuan {

TProblemOptionsDialog::TProblemOptionsDialog(const TCountSettings& settings, const TProblemOptions& options,
                                             QWidget* owner, TCountLine countLine)
    : TModalDialog(kProblemOptionsDialog, owner), countLine_(std::move(countLine)) {
  // Captures settings by copy, since the callback outlives the constructor's reference.
  if (!countLine_) countLine_ = [settings](const TProblemOptions& shown) { return CountLine(settings, shown); };
  for (const auto& [name, checked] : CheckedControls(options)) SetChecked(name, checked);
  Find<QLabel>(kSettingsLine)->setText(QString::fromStdString(SettingsLine(settings)));
  OnChange = [this] { ShowCount(); };
  // SetChecked raises no click signal, so the first count is asked for here.
  ShowCount();
}

TProblemOptions TProblemOptionsDialog::Options() const {
  return ShownOptions([this](std::string_view name) { return Checked(name); });
}

void TProblemOptionsDialog::ShowCount() {
  // Run from a click inside Qt's event loop, which no exception may cross.
  std::string line;
  try {
    line = countLine_(Options());
  } catch (const std::exception& error) {
    line = CountFailedLine(error);
  }
  Find<QLabel>(kCountLine)->setText(QString::fromStdString(line));
}

}  // namespace kousuan
