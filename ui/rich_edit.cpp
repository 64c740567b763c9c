#include "rich_edit.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QTextBlock>
#include <QTextCursor>

#include "error_text.h"
#include "errors.h"
#include "paste_cut.h"
#include "text_capacity.h"

namespace kousuan {
namespace {

// Every kind of line break a paste may carry becomes the one the text area keeps, so a break is one unit.
QString WithPlainLineBreaks(QString text) {
  text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
  text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  text.replace(QChar::LineSeparator, QLatin1Char('\n'));
  text.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
  return text;
}

// Cuts `text` to at most `room` units without splitting a surrogate pair.
QString Fitted(QString text, qsizetype room) {
  if (text.size() <= room) return text;
  qsizetype cut = std::max<qsizetype>(room, 0);
  if (cut > 0 && text.at(cut - 1).isHighSurrogate()) --cut;
  text.truncate(cut);
  return text;
}

}  // namespace

TRichEdit::TRichEdit(QWidget* parent) : QPlainTextEdit(parent) {
  setLineWrapMode(QPlainTextEdit::NoWrap);
  // Tab moves on to the next control, as it does everywhere else in the window.
  setTabChangesFocus(true);
}

std::size_t TRichEdit::TextUnits() const {
  // The document counts a closing paragraph mark that is not part of the text.
  return static_cast<std::size_t>(document()->characterCount() - 1);
}

qsizetype TRichEdit::Room() const {
  const QTextCursor cursor = textCursor();
  const auto used = static_cast<qsizetype>(TextUnits()) - (cursor.selectionEnd() - cursor.selectionStart());
  return static_cast<qsizetype>(kTextCapacity) - used;
}

// An empty last block means the text is empty or ends with a line break.
bool TRichEdit::EndsWithBreakOrEmpty() const { return document()->lastBlock().length() == 1; }

void TRichEdit::AppendLine(const std::string& line) {
  const TAppendPlan plan = PlanAppendLine(TextUnits(), EndsWithBreakOrEmpty(), line);
  AddAtEnd(plan.Text);
  if (!plan.Complete) throw ETextCapacityError();
}

void TRichEdit::AddAtEnd(const std::string& text) {
  QTextCursor cursor = textCursor();
  cursor.movePosition(QTextCursor::End);
  cursor.insertText(QString::fromUtf8(text));
  setTextCursor(cursor);  // the caret follows the appended text, and the view scrolls to it
}

void TRichEdit::keyPressEvent(QKeyEvent* event) {
  if (event->matches(QKeySequence::Undo)) {
    undo_.Undo();
    event->accept();
    return;
  }
  const bool lineBreak = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
  if (lineBreak && event->modifiers() & Qt::ShiftModifier) {
    // Shift+Enter would put a break inside a line; the text knows only one kind of line break.
    QKeyEvent plain(event->type(), event->key(), event->modifiers() & ~Qt::ShiftModifier, event->text());
    keyPressEvent(&plain);
    event->setAccepted(plain.isAccepted());
    return;
  }
  const QString text = event->text();
  // A paste's keys may carry the letter's text; the paste fits itself to the room.
  const bool typesText = !text.isEmpty() && text.at(0).isPrint() && !event->matches(QKeySequence::Paste);
  const qsizetype units = lineBreak ? 1 : typesText ? text.size() : 0;
  if (units > Room()) {
    event->accept();  // full: the key types nothing
    return;
  }
  QPlainTextEdit::keyPressEvent(event);
}

void TRichEdit::inputMethodEvent(QInputMethodEvent* event) {
  const QString commit = event->commitString();
  if (commit.size() <= Room()) {
    QPlainTextEdit::inputMethodEvent(event);
    return;
  }
  QInputMethodEvent fitted(event->preeditString(), event->attributes());
  fitted.setCommitString(Fitted(commit, Room()), event->replacementStart(), event->replacementLength());
  QPlainTextEdit::inputMethodEvent(&fitted);
}

void TRichEdit::insertFromMimeData(const QMimeData* source) {
  // Only the text of a paste or drop is taken, without any formatting it carries.
  if (!source->hasText()) return;
  const QString whole = WithPlainLineBreaks(source->text());
  const QString fitted = Fitted(whole, Room());
  QTextCursor cursor = textCursor();
  cursor.insertText(fitted);
  setTextCursor(cursor);
  if (fitted.size() == whole.size()) return;
  const std::string title = ApplicationTitle(QCoreApplication::applicationFilePath().toStdString());
  QMessageBox box(QMessageBox::Warning, QString::fromStdString(title),
                  QString::fromUtf8(PasteCutMessage(static_cast<std::size_t>(fitted.size()))), QMessageBox::Ok,
                  window());
  box.exec();
}

void TRichEdit::contextMenuEvent(QContextMenuEvent* event) {
  QMenu* menu = createStandardContextMenu();
  if (!menu) return;
  // The standard 撤销 knows only the control's own undo; in its place, one that takes back a command as well.
  for (QAction* standard : menu->actions()) {
    if (standard->objectName() != QLatin1String("edit-undo")) continue;
    auto* undo = new QAction(standard->text(), menu);
    undo->setObjectName(standard->objectName());
    undo->setEnabled(!isReadOnly() && undo_.CanUndo());
    connect(undo, &QAction::triggered, this, [this] { undo_.Undo(); });
    menu->insertAction(standard, undo);
    menu->removeAction(standard);
    standard->deleteLater();
  }
  if (!actions().isEmpty()) {
    menu->addSeparator();
    menu->addActions(actions());
  }
  menu->setAttribute(Qt::WA_DeleteOnClose);
  menu->popup(event->globalPos());
}

std::string TRichEdit::Text() const { return toPlainText().toStdString(); }

void TRichEdit::RestoreText(const std::string& text) {
  setPlainText(QString::fromStdString(text));
  moveCursor(QTextCursor::End);
}

bool TRichEdit::CanUndoEdit() const { return document()->isUndoAvailable(); }

void TRichEdit::UndoEdit() { undo(); }

void TRichEdit::ForgetEdits() { document()->clearUndoRedoStacks(); }

}  // namespace kousuan
