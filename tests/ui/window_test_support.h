#pragma once

#include <QMessageBox>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <functional>
#include <memory>

#include "main.h"

class QAbstractButton;
class QLineEdit;
class QMenu;
class QWidget;

namespace kousuan {

class TModalDialog;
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

// Opens the text area's context menu and chooses the item whose key is `key`, as a user types it; returns once
// the item's command has run.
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

// Watches for the next dialog of the program's own that a command opens modal, and runs `whileShown` on it once
// it is up and active, to act as the user would, by keys or clicks. Should the dialog still be up a few seconds
// later, it is cancelled and the test fails.
class TModalDialogWatcher : public QObject {
  Q_OBJECT

 public:
  explicit TModalDialogWatcher(std::function<void(TModalDialog&)> whileShown);
  bool Seen() const { return seen_; }

 private:
  void Poll();

  std::function<void(TModalDialog&)> whileShown_;
  QTimer timer_;
  bool seen_ = false;
  int polls_ = 0;
};

// Waits while a button of `dialog` is shown pressed: a click by a caption's key lands a moment after the key.
void WaitForClicks(QWidget& dialog);

}  // namespace kousuan
