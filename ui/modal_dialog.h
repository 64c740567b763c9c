#pragma once

#include <QDialog>
#include <QList>
#include <functional>
#include <string_view>
#include <vector>

#include "dialog_design.h"

class QButtonGroup;
class QPushButton;

namespace kousuan {

// A dialog of the program, made from its description, modal to the window that opens it. It takes the keyboard as
// a dialog does: Tab and Shift+Tab in tab order, the arrow keys within a group of option buttons (Tab reaches only
// the selected one), Alt and a caption's key, Enter for the focused button or else the default one, which is shown
// as the default, Esc and the close box for cancelling. The default button closes it confirmed (exec() returns
// Accepted) and the cancel button closes it cancelled.
class TModalDialog : public QDialog {
  Q_OBJECT

 public:
  TModalDialog(const TDialogDesign& design, QWidget* owner);

  const TDialogDesign& Design() const { return design_; }
  // The control of that name in the description, or nullptr; of `Kind`, or nullptr.
  QWidget* Control(std::string_view name) const;
  template <class Kind>
  Kind* Find(std::string_view name) const {
    return qobject_cast<Kind*>(Control(name));
  }
  // The group of option buttons at `index` of the description's OptionGroups, each button under its place there.
  QButtonGroup* OptionGroup(std::size_t index) const { return optionGroups_[index]; }
  // Whether the option button or check box of that name is checked. Checking an option button selects it in its
  // group.
  bool Checked(std::string_view name) const;
  void SetChecked(std::string_view name, bool checked);

  // Run after each change the user makes to an option button or a check box.
  std::function<void()> OnChange;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void CreateControls();
  void SetTabOrder();
  void ConnectButtons();

  const TDialogDesign& design_;
  QList<QWidget*> controls_;  // in the description's order
  std::vector<QButtonGroup*> optionGroups_;
  std::vector<QWidget*> frames_;  // of the option groups, at their places; nullptr where a group has none
};

}  // namespace kousuan
