#pragma once

#include <windows.h>

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "button.h"
#include "dialog_design.h"
#include "dpi_scale.h"
#include "option_group.h"
#include "window.h"

namespace kousuan {

// A dialog of the program, made from its description at the scale of the window that owns it, as a window of the
// program's own class named after the description ("T" and its name). It takes the keyboard as a dialog does: Tab
// and Shift+Tab in tab order, the arrow keys within a group of option buttons (Tab reaches only the selected one),
// Alt and a caption's key, Enter for the focused button or else the default one, which is shown as the default,
// Esc and the close box for the cancel button. The default button closes it confirmed and the cancel button closes
// it cancelled, unless a dialog gives them other work.
class TModalDialog : public TWindow {
 public:
  TModalDialog(const TDialogDesign& design, HWND owner, const TDpiScale& scale);
  ~TModalDialog() override;

  // Shows the dialog centred on its owner, with the focus on the first control in tab order, and runs its own
  // message loop until it is closed; the owner takes no input meanwhile. True when it was confirmed. A quit
  // message closes it cancelled and is handed on to the loop outside.
  bool ShowModal();
  // Closes the dialog shown by ShowModal, which then returns `confirmed`.
  void EndModal(bool confirmed);

  // The keyboard's way around the dialog, for the message loop to call before dispatching `message`; true when the
  // message was taken.
  bool IsDialogMessage(const MSG& message);

  const TDialogDesign& Design() const { return design_; }
  // The control of that name in the description, or nullptr; of `Kind`, or nullptr.
  TWindow* Control(std::string_view name) const;
  template <class Kind>
  Kind* Find(std::string_view name) const {
    return dynamic_cast<Kind*>(Control(name));
  }
  // The group of option buttons at `index` of the description's OptionGroups; a click selects its button.
  TOptionGroup& OptionGroup(std::size_t index) const { return *optionGroups_[index]; }
  // Whether the option button or check box of that name is checked. Checking an option button selects it in its
  // group.
  bool Checked(std::string_view name) const;
  void SetChecked(std::string_view name, bool checked);

  // Run after each change the user makes to an option button or a check box.
  std::function<void()> OnChange;

 protected:
  LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

 private:
  void CreateControls();
  void SetFonts();
  // Shows `button` as the one Enter clicks: the focused button, or the default one when no button has the focus.
  void ShowAsDefault(TButton* button);
  // Does what a caption's key does: clicks a button, ticks a check box, selects an option button, takes the focus to
  // the selected button of a frame's group. False when no control has the key.
  bool Accelerate(char key);
  void Center(HWND owner);

  const TDialogDesign& design_;
  TDpiScale scale_;
  HFONT font_ = nullptr;
  std::vector<std::unique_ptr<TWindow>> controls_;           // in the description's order
  std::vector<TWindow*> tabOrder_;                           // of the controls that take the focus
  HWND activeControl_ = nullptr;                             // has the focus whenever the dialog is active
  std::vector<std::unique_ptr<TOptionGroup>> optionGroups_;  // each where its buttons' clicks find it
  TButton* defaultButton_ = nullptr;
  TButton* cancelButton_ = nullptr;
  TButton* shownDefault_ = nullptr;
  bool running_ = false;
  bool confirmed_ = false;
};

}  // namespace kousuan
