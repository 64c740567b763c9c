/*
 * Keeps a dialog's count line in step with its check boxes. Each change reads the boxes back
 * through Options() and has countLine_ turn the result into text, or shows the error's own line
 * when that throws.
 */
#include "problem_options_dialog.h"

#include <exception>
#include <string_view>

#include "wide_text.h"

namespace kousuan {

TProblemOptionsDialog::TProblemOptionsDialog(HWND owner, const TDpiScale& scale, const TCountSettings& settings,
                                             const TProblemOptions& options, TCountLine countLine)
    : TModalDialog(kProblemOptionsDialog, owner, scale), countLine_(std::move(countLine)) {
  // Captures a copy of `settings`, because the callback outlives the constructor's reference.
  if (!countLine_) countLine_ = [settings](const TProblemOptions& shown) { return CountLine(settings, shown); };
  for (const auto& [name, checked] : CheckedControls(options)) SetChecked(name, checked);
  Control(kSettingsLine)->SetText(Utf8ToWide(SettingsLine(settings)));
  // Set after the boxes are filled, so filling them does not run ShowCount; the call below shows
  // the first count.
  OnChange = [this] { ShowCount(); };
  ShowCount();
}

TProblemOptions TProblemOptionsDialog::Options() const {
  return ShownOptions([this](std::string_view name) { return Checked(name); });
}

void TProblemOptionsDialog::ShowCount() {
  // Run from a click inside the dialog's window procedure, which no exception may cross.
  std::string line;
  try {
    line = countLine_(Options());
  } catch (const std::exception& error) {
    line = CountFailedLine(error);
  }
  Control(kCountLine)->SetText(Utf8ToWide(line));
}

}  // namespace kousuan
