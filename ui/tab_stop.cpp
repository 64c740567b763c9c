/*
 * Ties a button's focus policy to its checked state.
 */
#include "tab_stop.h"

#include <QAbstractButton>

namespace kousuan {

void TabStopOnlyWhenSelected(QAbstractButton* button) {
  const auto update = [button](bool selected) { button->setFocusPolicy(selected ? Qt::StrongFocus : Qt::ClickFocus); };
  // The toggled signal reports only changes, so the starting state is applied here.
  update(button->isChecked());
  QObject::connect(button, &QAbstractButton::toggled, button, update);
}

}  // namespace kousuan
