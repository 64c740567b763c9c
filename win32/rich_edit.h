#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "text_area_undo.h"
#include "text_font.h"
#include "window.h"

namespace kousuan {

// The worksheet's text area over the system's rich edit control: plain text in the one font of the area, no
// wrapping, both scroll bars when the text needs them, freely editable, holding at most kTextCapacity UTF-16
// units (a line break counts as one) whether the text is appended, typed or pasted. Ctrl+Z and 撤销 take back the
// user's edits and then the last command run under CommandUndo().
class TRichEdit : public TWindow, private IUndoableText {
 public:
  TRichEdit(HWND parent, int id, const RECT& bounds);

  // Adds `line` (UTF-8) as the new last line: after the text when it is empty or ends with a line break,
  // after a new line break otherwise. Throws ETextCapacityError, keeping what fitted, when it does not fit.
  void AppendLine(const std::string& line);
  // Adds `text` (UTF-8, "\n" between lines) to the end as it is, in one insertion that cannot be undone; the
  // caller has made sure it fits.
  void AddAtEnd(const std::string& text);
  // Whether the text is empty or its last character is a line break, which decides how a line is appended.
  bool EndsWithBreakOrEmpty() const;
  // Empties the text, keeping the font; what could be undone is gone.
  void Clear();

  // The commands that rewrite the text run under it (TUndoableCommand).
  TTextAreaUndo& CommandUndo() { return undo_; }
  // Run after a paste that did not fit whole, with how many UTF-16 units of it went in.
  std::function<void(std::size_t pasted)> OnPasteCut;

  // The text in UTF-8, each line break as "\n".
  std::string PlainText() const;
  // The length of the text in UTF-16 units, a line break counted as one.
  std::size_t TextUnits() const;

  // While a command appends line after line the control neither redraws nor scrolls; once it ends, the view
  // shows the end of the text. Nested calls count.
  void BeginUpdate();
  void EndUpdate();

  // The context menu: the standard edit commands (撤销, 剪切, 复制, 粘贴, 删除, 全选) enabled as they apply
  // now, then, after a separator, each item added with AddMenuItem. The caller destroys it.
  HMENU CreateContextMenu() const;
  // Adds an item to the end of the context menu that runs `onClick`.
  void AddMenuItem(std::wstring caption, std::function<void()> onClick);
  // Adds a line between the items added before and after it.
  void AddMenuSeparator();
  // Does what choosing the context menu's item of id `command` does (nothing for 0, the menu closed unchosen).
  void RunMenuCommand(UINT command);

  TTextFont TextFont() const;
  // Gives all of the text, and whatever is typed later, the font.
  void SetTextFont(const TTextFont& font);

 protected:
  LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

 private:
  struct TMenuItem {
    std::wstring Caption;
    std::function<void()> OnClick;  // none for a separator
  };

  // Makes the control in its place, just under `below` when given.
  void Create(HWND parent, int id, const RECT& bounds, HWND below);
  // Puts the clipboard's text in place of the selection, as much of it as fits.
  void Paste();
  // Shows the context menu at `at` (screen coordinates; at the caret when the keyboard asked for it) and runs
  // the command chosen.
  void ShowContextMenu(POINT at);

  std::string Text() const override;
  void RestoreText(const std::string& text) override;
  bool CanUndoEdit() const override;
  void UndoEdit() override;
  void ForgetEdits() override;

  std::vector<TMenuItem> menuItems_;
  TTextAreaUndo undo_{*this};
  // While set, EM_UNDO and EM_CANUNDO go to the control itself.
  mutable bool ownUndo_ = false;

  int updating_ = 0;
};

// Holds the text area's redrawing for as long as it lives.
class TTextAreaUpdate {
 public:
  explicit TTextAreaUpdate(TRichEdit& textArea) : textArea_(textArea) { textArea_.BeginUpdate(); }
  ~TTextAreaUpdate() { textArea_.EndUpdate(); }
  TTextAreaUpdate(const TTextAreaUpdate&) = delete;
  TTextAreaUpdate& operator=(const TTextAreaUpdate&) = delete;

 private:
  TRichEdit& textArea_;
};

}  // namespace kousuan
