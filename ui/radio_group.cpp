#include "radio_group.h"

#include <QButtonGroup>
#include <QRadioButton>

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

int TRadioGroup::ItemIndex() const { return group_->checkedId(); }

void TRadioGroup::SetItemIndex(int index) { group_->button(index)->setChecked(true); }

QRadioButton* TRadioGroup::Item(int index) const { return static_cast<QRadioButton*>(group_->button(index)); }

void TRadioGroup::resizeEvent(QResizeEvent* event) {
  QGroupBox::resizeEvent(event);
  ArrangeItems();
}

// Columns of equal width filled top to bottom, below a margin of one line of text, as the classic radio
// group lays them out: two items in a 121 × 32 group stand at 8,13 and 63,13, each 55 × 15.
void TRadioGroup::ArrangeItems() {
  const int count = static_cast<int>(group_->buttons().size());
  if (count == 0) return;
  const int perColumn = (count + columns_ - 1) / columns_;
  const int textHeight = 12;  // of the window's font as designed, whatever face stands in for it
  const int itemWidth = (width() - 10) / columns_;
  const int free = height() - textHeight - 5;
  const int itemHeight = free / perColumn;
  const int topMargin = textHeight + 1 + (free % perColumn) / 2;
  for (int i = 0; i < count; ++i) {
    Item(i)->setGeometry(i / perColumn * itemWidth + 8, i % perColumn * itemHeight + topMargin, itemWidth, itemHeight);
  }
}

}  // namespace kousuan
