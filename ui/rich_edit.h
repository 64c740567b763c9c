#pragma once

#include <QPlainTextEdit>
#include <cstddef>
#include <string>

namespace kousuan {

// The worksheet's text area: plain text in the one font of the area, no wrapping, freely editable, holding
// at most kTextCapacity UTF-16 units (a line break counts as one) whether the text is appended, typed or
// pasted. Its context menu holds the standard edit commands and then, after a separator, the actions added
// to it with addAction.
class TRichEdit : public QPlainTextEdit {
  Q_OBJECT

 public:
  explicit TRichEdit(QWidget* parent = nullptr);

  // Adds `line` (UTF-8) as the new last line: after the text when it is empty or ends with a line break,
  // after a new line break otherwise. Throws ETextCapacityError, keeping what fitted, when it does not fit.
  void AppendLine(const std::string& line);

  // The length of the text in UTF-16 units, a line break counted as one.
  std::size_t TextUnits() const;

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void inputMethodEvent(QInputMethodEvent* event) override;
  void insertFromMimeData(const QMimeData* source) override;
  void contextMenuEvent(QContextMenuEvent* event) override;

 private:
  // How many units may replace the selection.
  qsizetype Room() const;
};

}  // namespace kousuan
