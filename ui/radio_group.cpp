/*
 * Numbers the option buttons by their place in the list and uses that number as the button group's
 * id, so selection, lookup and layout share one index. Geometry is recomputed on each resize.
 */
#include "radio_group.h"

#include <QButtonGroup>
#include <QRadioButton>

#include "radio_group_layout.h"
#include "tab_stop.h"

namespace kousuan {

TRadioGroup::TRadioGroup(const QStringList& items, int columns, QWidget* parent)
    : QGroupBox(parent), group_(new QButtonGroup(this)), columns_(columns) {
  for (int i = 0; i < items.size(); ++i) {
    auto* item = new QRadioButton(items[i], this);
    group_->addButton(item, i);
    TabStopOnlyWhenSelected(item);
  }
}

// Gives -1 while no item is selected.
int TRadioGroup::ItemIndex() const { return group_->checkedId(); }

// The index must name an existing item; the exclusive group clears the previous selection.
void TRadioGroup::SetItemIndex(int index) { group_->button(index)->setChecked(true); }

QRadioButton* TRadioGroup::Item(int index) const { return static_cast<QRadioButton*>(group_->button(index)); }

void TRadioGroup::resizeEvent(QResizeEvent* event) {
  QGroupBox::resizeEvent(event);
  ArrangeItems();
}

void TRadioGroup::ArrangeItems() {
  const auto items = group_->buttons();
  const std::vector<TBounds> bounds = RadioGroupItemBounds(width(), height(), static_cast<int>(items.size()), columns_);
  for (int i = 0; i < static_cast<int>(bounds.size()); ++i)
    Item(i)->setGeometry(bounds[i].Left, bounds[i].Top, bounds[i].Width, bounds[i].Height);
}

}  // namespace kousuan
