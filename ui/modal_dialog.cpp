#include "modal_dialog.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCheckBox>
#include <QEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcutEvent>
#include <algorithm>

#include "control_factory.h"
#include "fonts.h"
#include "tab_stop.h"

namespace kousuan {

TModalDialog::TModalDialog(const TDialogDesign& design, QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      design_(design) {
  setObjectName(QString::fromUtf8(design.Name));
  setWindowTitle(QString::fromUtf8(design.Caption));
  setFont(FontOf(design.Font));
  setFixedSize(design.ClientWidth, design.ClientHeight);
  setModal(true);
  CreateControls();
  SetTabOrder();
  ConnectButtons();
}

QWidget* TModalDialog::Control(std::string_view name) const {
  for (qsizetype i = 0; i < controls_.size(); ++i)
    if (design_.Controls[i].Name == name) return controls_[i];
  return nullptr;
}

bool TModalDialog::Checked(std::string_view name) const {
  const auto* button = Find<QAbstractButton>(name);
  return button && button->isChecked();
}

void TModalDialog::SetChecked(std::string_view name, bool checked) {
  auto* button = Find<QAbstractButton>(name);
  // An option button is cleared only by selecting another of its group.
  if (button && button->isCheckable() && (checked || !qobject_cast<QRadioButton*>(button))) button->setChecked(checked);
}

void TModalDialog::CreateControls() {
  // Each control is created over the ones before it, so the description's order is the stacking order.
  for (const TControlDesign& design : design_.Controls) {
    QWidget* control = MakeControl(design, this);
    control->setObjectName(QLatin1String(design.Name));
    control->setGeometry(design.Bounds.Left, design.Bounds.Top, design.Bounds.Width, design.Bounds.Height);
    controls_ << control;
  }
  for (const TOptionGroupDesign& design : OptionGroups(design_)) {
    auto* group = new QButtonGroup(this);
    for (const TControlDesign* button : design.Buttons) {
      auto* option = Find<QRadioButton>(button->Name);
      group->addButton(option, group->buttons().size());
      TabStopOnlyWhenSelected(option);
    }
    group->button(0)->setChecked(true);
    connect(group, &QButtonGroup::buttonClicked, this, [this] {
      if (OnChange) OnChange();
    });
    optionGroups_.push_back(group);
    // The frame's key takes the focus to the group's selected button; Qt's own frame would take it to the button
    // inside it that last had it, and these buttons lie on the frame rather than in it.
    QWidget* frame = design.Frame ? Control(design.Frame->Name) : nullptr;
    if (frame) frame->installEventFilter(this);
    frames_.push_back(frame);
  }
  for (const TControlDesign& design : design_.Controls)
    if (design.Kind == TControlKind::CheckBox)
      connect(Find<QCheckBox>(design.Name), &QCheckBox::clicked, this, [this] {
        if (OnChange) OnChange();
      });
}

void TModalDialog::SetTabOrder() {
  std::vector<QWidget*> chain;
  for (const TControlDesign* design : TabOrder(design_))
    if (design->Kind != TControlKind::GroupBox && design->Kind != TControlKind::Label)
      chain.push_back(Control(design->Name));
  for (std::size_t i = 1; i < chain.size(); ++i) setTabOrder(chain[i - 1], chain[i]);
  if (!chain.empty()) chain.front()->setFocus();  // taken when the dialog shows
}

void TModalDialog::ConnectButtons() {
  for (const TControlDesign& design : design_.Controls) {
    if (design.Kind != TControlKind::Button) continue;
    auto* button = Find<QPushButton>(design.Name);
    // Enter clicks the focused button, or else the default one; each shows which one that is.
    button->setAutoDefault(true);
    if (design_.DefaultButton && design.Name == std::string_view(design_.DefaultButton)) {
      button->setDefault(true);
      connect(button, &QPushButton::clicked, this, &QDialog::accept);
    }
    if (design_.CancelButton && design.Name == std::string_view(design_.CancelButton))
      connect(button, &QPushButton::clicked, this, &QDialog::reject);
  }
}

bool TModalDialog::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::Shortcut) {
    const auto frame = std::find(frames_.begin(), frames_.end(), watched);
    if (frame != frames_.end()) {
      QButtonGroup* group = optionGroups_[frame - frames_.begin()];
      QAbstractButton* selected = group->checkedButton() ? group->checkedButton() : group->buttons().value(0);
      if (selected) selected->setFocus(Qt::ShortcutFocusReason);
      return true;
    }
  }
  return QDialog::eventFilter(watched, event);
}

}  // namespace kousuan
