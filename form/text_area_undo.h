#pragma once

#include <optional>
#include <string>

namespace kousuan {

// What the undo of the text area needs of its edition's control. Texts are UTF-8, "\n" between lines.
class IUndoableText {
 public:
  virtual ~IUndoableText() = default;

  virtual std::string Text() const = 0;
  // Puts `text` in place of all of the text, as a command does, without recording it for the control's own undo.
  virtual void RestoreText(const std::string& text) = 0;
  // The control's own undo, which holds the user's edits since the last command.
  virtual bool CanUndoEdit() const = 0;
  virtual void UndoEdit() = 0;
  virtual void ForgetEdits() = 0;
};

// One step back over a command that rewrites the text area (Clear, Generate, Repeat generate, the class set). The
// control's own undo is of no use there: a command empties it or fills it with appends the user never made, and
// under Wine recording a whole worksheet for undoing costs time in proportion to the square of its lines. So the
// text is kept as it was before the outermost command, with what the command left, and undoing puts it back as long
// as the text is still what the command left; the user's edits made since are undone first, by the control.
class TTextAreaUndo {
 public:
  explicit TTextAreaUndo(IUndoableText& text) : text_(text) {}
  TTextAreaUndo(const TTextAreaUndo&) = delete;
  TTextAreaUndo& operator=(const TTextAreaUndo&) = delete;

  // Around a command; commands run inside another (Repeat generate clears and generates) count as part of it.
  void BeginCommand();
  // Also when the command ends in an error: what it had done by then is undone as a whole.
  void EndCommand();

  // Whether Ctrl+Z and 撤销 would change anything now.
  bool CanUndo() const;
  // Undoes the user's last edit while the control has one, else the last command, when the text is still what it
  // left. Does nothing otherwise: text that neither knows how to take back stays as it is.
  void Undo();

 private:
  struct TCommandText {
    std::string Before;
    std::string After;
  };
  bool CommandUndoable() const;

  IUndoableText& text_;
  int depth_ = 0;
  std::string before_;                  // while a command runs
  std::optional<TCommandText> undone_;  // the last command that changed the text, until it is undone
};

// Holds one command for undoing while it lives.
class TUndoableCommand {
 public:
  explicit TUndoableCommand(TTextAreaUndo& undo) : undo_(undo) { undo_.BeginCommand(); }
  ~TUndoableCommand() { undo_.EndCommand(); }
  TUndoableCommand(const TUndoableCommand&) = delete;
  TUndoableCommand& operator=(const TUndoableCommand&) = delete;

 private:
  TTextAreaUndo& undo_;
};

}  // namespace kousuan
