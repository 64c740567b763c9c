#include "problem_options_dialog.h"

#include <string_view>

#include "wide_text.h"

namespace kousuan {

TProblemOptionsDialog::TProblemOptionsDialog(HWND owner, const TDpiScale& scale, const TCountSettings& settings,
                                             const TProblemOptions& options, TCountLine countLine)
    : TModalDialog(kProblemOptionsDialog, owner, scale), countLine_(std::move(countLine)) {
  if (!countLine_) countLine_ = [settings](const TProblemOptions& shown) { return CountLine(settings, shown); };
  for (const auto& [name, checked] : CheckedControls(options)) SetChecked(name, checked);
  Control(kSettingsLine)->SetText(Utf8ToWide(SettingsLine(settings)));
  OnChange = [this] { ShowCount(); };
  ShowCount();
}

TProblemOptions TProblemOptionsDialog::Options() const {
  return ShownOptions([this](std::string_view name) { return Checked(name); });
}

void TProblemOptionsDialog::ShowCount() { Control(kCountLine)->SetText(Utf8ToWide(countLine_(Options()))); }

}  // namespace kousuan
