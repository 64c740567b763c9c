#include "text_area_undo.h"

#include <utility>

namespace kousuan {

void TTextAreaUndo::BeginCommand() {
  if (depth_++ == 0) before_ = text_.Text();
}

void TTextAreaUndo::EndCommand() {
  if (--depth_ > 0) return;
  std::string after = text_.Text();
  // A command that changed nothing (Clear of an empty area, a field that stopped Generate at once) leaves the undo
  // as it was, so the step before it can still be taken back.
  if (after == before_) return;
  undone_ = TCommandText{std::move(before_), std::move(after)};
  before_.clear();
  text_.ForgetEdits();
}

bool TTextAreaUndo::CommandUndoable() const { return undone_ && text_.Text() == undone_->After; }

bool TTextAreaUndo::CanUndo() const { return text_.CanUndoEdit() || CommandUndoable(); }

void TTextAreaUndo::Undo() {
  if (text_.CanUndoEdit()) {
    text_.UndoEdit();
    return;
  }
  if (!CommandUndoable()) return;
  const TCommandText command = std::move(*undone_);
  undone_.reset();
  text_.RestoreText(command.Before);
  text_.ForgetEdits();
}

}  // namespace kousuan
