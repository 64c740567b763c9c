#include "control_factory.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <limits>

#include "radio_group.h"
#include "rich_edit.h"

namespace kousuan {

QWidget* MakeControl(const TControlDesign& design, QWidget* parent) {
  const QString text = QString::fromUtf8(design.Text);
  switch (design.Kind) {
    case TControlKind::Label: {
      // Shown as it stands: a label may tell what the user typed, which Qt would otherwise take for markup.
      auto* label = new QLabel(text, parent);
      label->setTextFormat(Qt::PlainText);
      return label;
    }
    case TControlKind::GroupBox:
      return new QGroupBox(text, parent);
    case TControlKind::Button:
      return new QPushButton(text, parent);
    case TControlKind::Edit: {
      // No field switches an input method on when it gets the focus: on Linux the input method (fcitx, IBus, …)
      // and when it is active are the user's own choice, made for the whole desktop; the fields take its text.
      auto* edit = new QLineEdit(text, parent);
      edit->setMaxLength(std::numeric_limits<int>::max());  // a field takes text of any length
      edit->setCursorPosition(0);                           // a text longer than its field shows its beginning
      return edit;
    }
    case TControlKind::RadioButton:
      return new QRadioButton(text, parent);
    case TControlKind::RadioGroup: {
      QStringList items;
      for (const char* item : kRadioGroup2Items) items << QString::fromUtf8(item);
      return new TRadioGroup(items, kRadioGroup2Columns, parent);
    }
    case TControlKind::RichEdit:
      return new TRichEdit(parent);
    case TControlKind::CheckBox:
      return new QCheckBox(text, parent);
  }
  return nullptr;
}

}  // namespace kousuan
