#pragma once

#include <QMessageBox>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <memory>

#include "main.h"

class QAbstractButton;
class QLineEdit;
class QMenu;
class QWidget;

namespace kousuan {

class TRichEdit;

// The window as the program opens it: created, shown, active.
std::unique_ptr<TForm1> ShowForm1();

// Clicks an option button where a user does, on its round indicator, through the window: the click goes to
// whatever control lies on top at that point, and lands inside the button's clickable area whatever the font.
void ClickOption(QAbstractButton* option);

// Replaces a field's text the way a user does: click into it, select everything, type.
void Retype(QLineEdit* field, const QString& text);

// Opens the text area's context menu the way a user does, with a right click on it or with the Menu key, and
// returns it (null when none opened).
enum class TMenuOpening { RightClick, MenuKey };
QMenu* OpenTextAreaMenu(TForm1& form, TMenuOpening opening = TMenuOpening::RightClick);

// Opens the text area's context menu and chooses the item whose key is `key`, as a user types it.
void ChooseFromTextAreaMenu(TForm1& form, Qt::Key key);

// The text area's lines; a final line break ends the last line rather than starting an empty one.
QStringList Lines(const TRichEdit* edit);

// The worksheet's shape, a letter a line: E empty, H the default header, R a row of problems, ? anything else.
QString Shape(const QStringList& lines);

// The shape of a worksheet with the default settings: an empty line, the header and an empty line, then 25
// rows with an empty line between neighbours.
QString DefaultShape();

// What the error box showed.
struct TShownBox {
  bool Shown = false;
  QString Text;
  QString Title;
  QMessageBox::Icon Icon = QMessageBox::NoIcon;
  QMessageBox::StandardButtons Buttons;
  bool Modal = false;
  QWidget* Owner = nullptr;
};

// Watches for the modal box a command opens, records what it shows and closes it with its OK button, so the
// command, blocked in the box, can finish.
class TErrorBoxWatcher : public QObject {
  Q_OBJECT

 public:
  TErrorBoxWatcher();
  const TShownBox& Box() const { return box_; }

 private:
  void Poll();

  QTimer timer_;
  TShownBox box_;
};

}  // namespace kousuan
