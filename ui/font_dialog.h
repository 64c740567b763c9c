#pragma once

#include <QFontDialog>
#include <QMap>

class QLineEdit;
class QListView;
class QStringListModel;

namespace kousuan {

// The font dialog. Besides each face's own styles it offers bold, italic and bold italic for a face that lacks
// them, as Qt draws those from its one style: the text area's stand-in Song face has a single light style, and
// without a bold one to choose, confirming the dialog would turn the worksheet thin with no way back.
// It is always Qt's own dialog (a desktop's native one would offer only the face's own styles).
class TFontDialog : public QFontDialog {
  Q_OBJECT

 public:
  explicit TFontDialog(QWidget* parent = nullptr);

  // Sets the dialog up to show `font`: its face, style, size and effects.
  void Load(const QFont& font);

 private:
  struct TDrawnStyle {
    bool Bold = false;
    bool Italic = false;
  };

  // Adds the styles Qt can draw to the list of the chosen face's styles, each time the list is filled anew.
  void OfferDrawnStyles();
  // When a drawn style is chosen, gives the dialog's font (its sample) that weight and slant. Qt knows no sizes
  // for a style it does not list itself, so the size chosen before is kept, and the usual sizes are offered.
  void ApplyDrawnStyle();

  // Qt's dialog keeps these unnamed: its three lists are, in order, the faces, their styles and the sizes.
  QListView* faces_ = nullptr;
  QListView* styles_ = nullptr;
  QStringListModel* styleNames_ = nullptr;
  QStringListModel* sizeNames_ = nullptr;
  QLineEdit* size_ = nullptr;
  QLineEdit* sample_ = nullptr;
  int points_ = 12;                   // the size last chosen
  QMap<QString, TDrawnStyle> drawn_;  // by name, the styles added to the current face's list
};

}  // namespace kousuan
