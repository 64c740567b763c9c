#pragma once

#include <QPlainTextEdit>
#include <cstddef>
#include <string>

#include "text_area_undo.h"

namespace kousuan {

// The worksheet's text area: plain text in the one font of the area, no wrapping, freely editable, holding
// at most kTextCapacity UTF-16 units (a line break counts as one) whether the text is appended, typed or
// pasted; a paste cut to fit says so in a warning box. Ctrl+Z and 撤销 take back the user's edits and then the last
// command run under CommandUndo(). Its context menu holds the standard edit commands and then, after a separator,
// the actions added to it with addAction.
class TRichEdit : public QPlainTextEdit, private IUndoableText {
  Q_OBJECT

 public:
  explicit TRichEdit(QWidget* parent = nullptr);

  // Adds `line` (UTF-8) as the new last line: after the text when it is empty or ends with a line break,
  // after a new line break otherwise. Throws ETextCapacityError, keeping what fitted, when it does not fit.
  void AppendLine(const std::string& line);

  // The length of the text in UTF-16 units, a line break counted as one.
  std::size_t TextUnits() const;
  // Adds `text` (UTF-8, "\n" between lines) to the end as it is, in one insertion; the caller has made sure it fits.
  void AddAtEnd(const std::string& text);
  // Whether the text is empty or its last character is a line break, which decides how a line is appended.
  bool EndsWithBreakOrEmpty() const;

  // The commands that rewrite the text run under it (TUndoableCommand).
  TTextAreaUndo& CommandUndo() { return undo_; }

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void inputMethodEvent(QInputMethodEvent* event) override;
  void insertFromMimeData(const QMimeData* source) override;
  void contextMenuEvent(QContextMenuEvent* event) override;

 private:
  // How many units may replace the selection.
  qsizetype Room() const;

  std::string Text() const override;
  void RestoreText(const std::string& text) override;
  bool CanUndoEdit() const override;
  void UndoEdit() override;
  void ForgetEdits() override;

  TTextAreaUndo undo_{*this};
};

}  // namespace kousuan
