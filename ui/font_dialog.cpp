#include "font_dialog.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QIntValidator>
#include <QLineEdit>
#include <QListView>
#include <QSignalBlocker>
#include <QStringListModel>
#include <algorithm>

namespace kousuan {

TFontDialog::TFontDialog(QWidget* parent) : QFontDialog(parent) {
  const QList<QListView*> lists = findChildren<QListView*>(Qt::FindDirectChildrenOnly);
  sample_ = findChild<QLineEdit*>(QStringLiteral("qt_fontDialog_sampleEdit"));
  for (QLineEdit* edit : findChildren<QLineEdit*>(Qt::FindDirectChildrenOnly)) {
    if (qobject_cast<const QIntValidator*>(edit->validator())) size_ = edit;
  }
  if (lists.size() != 3 || !sample_ || !size_) return;  // not the dialog this was written for: its own styles only
  faces_ = lists[0];
  styles_ = lists[1];
  styleNames_ = qobject_cast<QStringListModel*>(styles_->model());
  sizeNames_ = qobject_cast<QStringListModel*>(lists[2]->model());
  if (!styleNames_ || !sizeNames_) return;
  // The dialog fills the list and then looks in it for the style it is to show, so the drawn styles must be there
  // by the time the list announces its new contents.
  connect(styleNames_, &QAbstractItemModel::modelReset, this, &TFontDialog::OfferDrawnStyles);
  connect(styles_->selectionModel(), &QItemSelectionModel::currentChanged, this, &TFontDialog::ApplyDrawnStyle);
  connect(this, &QFontDialog::currentFontChanged, this, &TFontDialog::ApplyDrawnStyle);
}

void TFontDialog::Load(const QFont& font) {
  points_ = QFontInfo(font).pointSize();
  setCurrentFont(font);
}

void TFontDialog::OfferDrawnStyles() {
  drawn_.clear();
  const QString face = faces_->currentIndex().data().toString();
  const QStringList own = styleNames_->stringList();
  if (face.isEmpty() || own.isEmpty() || !QFontDatabase::isSmoothlyScalable(face)) return;
  const auto has = [&](bool bold, bool italic) {
    return std::any_of(own.begin(), own.end(), [&](const QString& style) {
      return (QFontDatabase::weight(face, style) >= QFont::Bold) == bold &&
             QFontDatabase::italic(face, style) == italic;
    });
  };
  for (const TDrawnStyle style : {TDrawnStyle{true, false}, TDrawnStyle{false, true}, TDrawnStyle{true, true}}) {
    if (has(style.Bold, style.Italic)) continue;
    QFont font;
    font.setWeight(style.Bold ? QFont::Bold : QFont::Normal);
    font.setItalic(style.Italic);
    const QString name = QFontDatabase::styleString(font);  // as the dialog names a font it is given
    if (own.contains(name)) continue;
    const int row = styleNames_->rowCount();
    styleNames_->insertRows(row, 1);
    styleNames_->setData(styleNames_->index(row), name);
    drawn_.insert(name, style);
  }
}

void TFontDialog::ApplyDrawnStyle() {
  if (!styles_) return;
  if (const int points = size_->text().toInt(); points > 0) points_ = points;
  const auto drawn = drawn_.constFind(styles_->currentIndex().data().toString());
  if (drawn == drawn_.cend()) return;
  if (size_->text().isEmpty()) {
    const QSignalBlocker quiet(size_);
    size_->setText(QString::number(points_));
  }
  if (sizeNames_->rowCount() == 0) {
    QStringList sizes;
    for (const int size : QFontDatabase::standardSizes()) sizes << QString::number(size);
    sizeNames_->setStringList(sizes);
  }
  // The dialog made its font from the face's own style, the nearest it knows; Qt draws the rest.
  QFont font = sample_->font();
  font.setStyleName(QString());
  font.setPointSize(points_);
  font.setWeight(drawn->Bold ? QFont::Bold : QFont::Normal);
  font.setItalic(drawn->Italic);
  if (font != sample_->font()) sample_->setFont(font);
}

}  // namespace kousuan
