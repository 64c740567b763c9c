#include "rich_edit.h"

#include <richedit.h>
#include <windowsx.h>

#include <algorithm>

#include "errors.h"
#include "text_capacity.h"
#include "wide_text.h"

namespace kousuan {
namespace {

// The rich edit control of version 4.1 and later lives in Msftedit.dll, which is loaded on first use.
const wchar_t* RichEditClass() {
  static const HMODULE library = LoadLibraryW(L"Msftedit.dll");
  (void)library;
  return MSFTEDIT_CLASS;
}

// Every kind of line break a paste may carry becomes the control's own, so a break is one unit.
std::wstring WithPlainLineBreaks(std::wstring_view text) {
  std::wstring plain;
  plain.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == L'\r' && i + 1 < text.size() && text[i + 1] == L'\n') ++i;
    plain += text[i] == L'\n' || text[i] == L'\v' || text[i] == 0x2028 || text[i] == 0x2029 ? L'\r' : text[i];
  }
  return plain;
}

// Cuts `text` to at most `room` units without splitting a surrogate pair.
std::wstring Fitted(std::wstring text, std::size_t room) {
  if (text.size() <= room) return text;
  std::size_t cut = room;
  if (cut > 0 && IS_HIGH_SURROGATE(text[cut - 1])) --cut;
  text.resize(cut);
  return text;
}

std::wstring ClipboardText(HWND owner) {
  std::wstring text;
  if (!IsClipboardFormatAvailable(CF_UNICODETEXT) || !OpenClipboard(owner)) return text;
  if (const HANDLE data = GetClipboardData(CF_UNICODETEXT)) {
    if (const auto* chars = static_cast<const wchar_t*>(GlobalLock(data))) {
      text = chars;
      GlobalUnlock(data);
    }
  }
  CloseClipboard();
  return text;
}

// How many of the user's edits the control keeps for undoing: its own default, set where it is made and given back
// after every insertion made without undo.
constexpr WPARAM kUndoLimit = 100;

// The standard edit commands' ids in the context menu; added items follow from kFirstAddedItem.
enum : UINT { kUndo = 1, kCut, kCopy, kPaste, kDelete, kSelectAll, kFirstAddedItem = 100 };

}  // namespace

TRichEdit::TRichEdit(HWND parent, int id, const RECT& bounds) { Create(parent, id, bounds, nullptr); }

void TRichEdit::Create(HWND parent, int id, const RECT& bounds, HWND below) {
  CreateControl(RichEditClass(),
                WS_VISIBLE | WS_CLIPSIBLINGS | WS_TABSTOP | WS_HSCROLL | WS_VSCROLL | ES_MULTILINE | ES_AUTOHSCROLL |
                    ES_AUTOVSCROLL | ES_WANTRETURN | ES_NOHIDESEL,
                WS_EX_CLIENTEDGE, parent, id, L"", bounds, below);
  // Plain text: the text carries no formatting of its own, so all of it is always in the area's one font.
  SendMessageW(Handle(), EM_SETTEXTMODE, TM_PLAINTEXT | TM_MULTILEVELUNDO | TM_MULTICODEPAGE, 0);
  // No word wrap: a long row scrolls sideways.
  SendMessageW(Handle(), EM_SETTARGETDEVICE, 0, 1);
  // The control's own limit, so typing and pasting stop where appending does.
  SendMessageW(Handle(), EM_EXLIMITTEXT, 0, static_cast<LPARAM>(kTextCapacity));
  SendMessageW(Handle(), EM_SETUNDOLIMIT, kUndoLimit, 0);
}

std::size_t TRichEdit::TextUnits() const {
  GETTEXTLENGTHEX query{GTL_NUMCHARS | GTL_PRECISE, 1200};
  return static_cast<std::size_t>(SendMessageW(Handle(), EM_GETTEXTLENGTHEX, reinterpret_cast<WPARAM>(&query), 0));
}

std::string TRichEdit::PlainText() const {
  const std::size_t units = TextUnits();
  std::wstring text(units + 1, L'\0');
  GETTEXTEX query{static_cast<DWORD>(text.size() * sizeof(wchar_t)), GT_DEFAULT, 1200, nullptr, nullptr};
  text.resize(
      SendMessageW(Handle(), EM_GETTEXTEX, reinterpret_cast<WPARAM>(&query), reinterpret_cast<LPARAM>(text.data())));
  std::replace(text.begin(), text.end(), L'\r', L'\n');
  return WideToUtf8(text);
}

bool TRichEdit::EndsWithBreakOrEmpty() const {
  const std::size_t used = TextUnits();
  if (used == 0) return true;
  wchar_t last[2] = {};
  TEXTRANGEW range{{static_cast<LONG>(used - 1), static_cast<LONG>(used)}, last};
  SendMessageW(Handle(), EM_GETTEXTRANGE, 0, reinterpret_cast<LPARAM>(&range));
  return last[0] == L'\r';
}

void TRichEdit::AppendLine(const std::string& line) {
  const TAppendPlan plan = PlanAppendLine(TextUnits(), EndsWithBreakOrEmpty(), line);
  AddAtEnd(plan.Text);
  if (!plan.Complete) throw ETextCapacityError();
}

void TRichEdit::AddAtEnd(const std::string& text) {
  if (text.empty()) return;
  std::wstring wide = Utf8ToWide(text);
  std::replace(wide.begin(), wide.end(), L'\n', L'\r');  // the control's own line break
  const auto used = static_cast<LONG>(TextUnits());
  CHARRANGE end{used, used};
  SendMessageW(Handle(), EM_EXSETSEL, 0, reinterpret_cast<LPARAM>(&end));
  // Even an insertion that cannot be undone has the control record each paragraph for undoing while it goes,
  // which costs far more than the insertion itself (under Wine, time in proportion to the square of the lines).
  // Without a limit there is nothing to record; the user's own typing is undone as before.
  SendMessageW(Handle(), EM_SETUNDOLIMIT, 0, 0);
  SendMessageW(Handle(), EM_REPLACESEL, FALSE, reinterpret_cast<LPARAM>(wide.c_str()));
  SendMessageW(Handle(), EM_SETUNDOLIMIT, kUndoLimit, 0);
  if (!updating_) SendMessageW(Handle(), EM_SCROLLCARET, 0, 0);  // the view follows the appended text
}

void TRichEdit::BeginUpdate() {
  if (updating_++ == 0) SendMessageW(Handle(), WM_SETREDRAW, FALSE, 0);
}

void TRichEdit::EndUpdate() {
  if (--updating_ > 0) return;
  SendMessageW(Handle(), WM_SETREDRAW, TRUE, 0);
  SendMessageW(Handle(), EM_SCROLLCARET, 0, 0);
  // While drawing was held the control showed its scroll bars in a frame it could not draw, and turning drawing on
  // again redraws nothing: the frame with its scroll bars is drawn again along with the text.
  RedrawWindow(Handle(), nullptr, nullptr, RDW_FRAME | RDW_INVALIDATE | RDW_ERASE);
}

LRESULT TRichEdit::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  // The control pastes on Ctrl+V and Shift+Insert by itself, past the message; both come here instead.
  const bool pasteKey = message == WM_KEYDOWN && ((GetKeyState(VK_CONTROL) < 0 && wParam == 'V') ||
                                                  (GetKeyState(VK_SHIFT) < 0 && wParam == VK_INSERT));
  if (message == WM_PASTE || pasteKey) {
    Paste();
    return 0;
  }
  // The control's own undo would take back its part alone; Ctrl+Z, the menu's 撤销 and the messages go through the
  // undo that knows the commands too.
  const bool undoKey =
      message == WM_KEYDOWN && GetKeyState(VK_CONTROL) < 0 && GetKeyState(VK_MENU) >= 0 && wParam == 'Z';
  if ((message == WM_UNDO || message == EM_UNDO || undoKey) && !ownUndo_) {
    undo_.Undo();
    return TRUE;
  }
  if (message == EM_CANUNDO && !ownUndo_) return undo_.CanUndo();
  if (message == WM_CONTEXTMENU) {
    ShowContextMenu({GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)});
    return 0;
  }
  return TWindow::HandleMessage(message, wParam, lParam);
}

void TRichEdit::Paste() {
  if (GetWindowLongPtrW(Handle(), GWL_STYLE) & ES_READONLY) return;
  CHARRANGE selection{};
  SendMessageW(Handle(), EM_EXGETSEL, 0, reinterpret_cast<LPARAM>(&selection));
  // After select all, the control's selection takes in its own final paragraph mark too, one unit past the text:
  // what the paste replaces is the selection within the text.
  const std::size_t units = TextUnits();
  const auto within = [units](LONG at) { return std::min(static_cast<std::size_t>(std::max<LONG>(at, 0)), units); };
  const std::size_t kept = units - (within(selection.cpMax) - within(selection.cpMin));
  const std::size_t room = kept < kTextCapacity ? kTextCapacity - kept : 0;
  const std::wstring whole = WithPlainLineBreaks(ClipboardText(Handle()));
  const std::wstring text = Fitted(whole, room);
  SendMessageW(Handle(), EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>(text.c_str()));
  if (text.size() < whole.size() && OnPasteCut) OnPasteCut(text.size());
}

void TRichEdit::AddMenuItem(std::wstring caption, std::function<void()> onClick) {
  menuItems_.push_back({std::move(caption), std::move(onClick)});
}

void TRichEdit::AddMenuSeparator() { menuItems_.push_back({}); }

HMENU TRichEdit::CreateContextMenu() const {
  CHARRANGE selection{};
  SendMessageW(Handle(), EM_EXGETSEL, 0, reinterpret_cast<LPARAM>(&selection));
  const bool selected = selection.cpMax > selection.cpMin;
  const bool editable = !(GetWindowLongPtrW(Handle(), GWL_STYLE) & ES_READONLY);
  const auto state = [](bool enabled) { return MF_STRING | (enabled ? MF_ENABLED : MF_GRAYED); };
  const HMENU menu = CreatePopupMenu();
  AppendMenuW(menu, state(editable && undo_.CanUndo()), kUndo, L"撤销(&U)");
  AppendMenuW(menu, MF_SEPARATOR, 0, nullptr);
  AppendMenuW(menu, state(editable && selected), kCut, L"剪切(&T)");
  AppendMenuW(menu, state(selected), kCopy, L"复制(&C)");
  AppendMenuW(menu, state(editable && IsClipboardFormatAvailable(CF_UNICODETEXT)), kPaste, L"粘贴(&P)");
  AppendMenuW(menu, state(editable && selected), kDelete, L"删除(&D)");
  AppendMenuW(menu, MF_SEPARATOR, 0, nullptr);
  // No key of its own: A belongs to an item added after it.
  AppendMenuW(menu, state(TextUnits() > 0), kSelectAll, L"全选");
  if (!menuItems_.empty()) AppendMenuW(menu, MF_SEPARATOR, 0, nullptr);
  for (std::size_t i = 0; i < menuItems_.size(); ++i) {
    if (menuItems_[i].OnClick) {
      AppendMenuW(menu, MF_STRING, kFirstAddedItem + i, menuItems_[i].Caption.c_str());
    } else {
      AppendMenuW(menu, MF_SEPARATOR, 0, nullptr);
    }
  }
  return menu;
}

void TRichEdit::ShowContextMenu(POINT at) {
  if (at.x == -1 && at.y == -1) {
    CHARRANGE selection{};
    SendMessageW(Handle(), EM_EXGETSEL, 0, reinterpret_cast<LPARAM>(&selection));
    POINTL caret{};
    SendMessageW(Handle(), EM_POSFROMCHAR, reinterpret_cast<WPARAM>(&caret), selection.cpMax);
    at = {caret.x, caret.y};
    ClientToScreen(Handle(), &at);
  }
  const HMENU menu = CreateContextMenu();
  const UINT command = TrackPopupMenu(menu, TPM_RETURNCMD | TPM_RIGHTBUTTON, at.x, at.y, 0, Handle(), nullptr);
  DestroyMenu(menu);
  RunMenuCommand(command);
}

void TRichEdit::RunMenuCommand(UINT command) {
  switch (command) {
    case kUndo:
      undo_.Undo();
      break;
    case kCut:
      SendMessageW(Handle(), WM_CUT, 0, 0);
      break;
    case kCopy:
      SendMessageW(Handle(), WM_COPY, 0, 0);
      break;
    case kPaste:
      Paste();
      break;
    case kDelete:
      SendMessageW(Handle(), WM_CLEAR, 0, 0);
      break;
    case kSelectAll:
      SendMessageW(Handle(), EM_SETSEL, 0, -1);
      break;
    default:
      if (command >= kFirstAddedItem && command - kFirstAddedItem < menuItems_.size() &&
          menuItems_[command - kFirstAddedItem].OnClick)
        menuItems_[command - kFirstAddedItem].OnClick();
  }
}

void TRichEdit::Clear() {
  // The control empties itself in time that grows with the square of its lines (under Wine, minutes for 64,000 empty
  // lines), however it is asked to. A new control in its place, with its font and settings, is empty at once, and
  // the old one goes in time in proportion to its text.
  const TTextFont font = TextFont();
  const HWND old = Handle();
  const HWND parent = GetParent(old);
  const RECT bounds = Bounds();
  const int id = Id();
  const bool focused = GetFocus() == old;
  Release();
  Create(parent, id, bounds, old);
  SetTextFont(font);
  if (updating_ > 0) SendMessageW(Handle(), WM_SETREDRAW, FALSE, 0);
  if (focused) SetFocus(Handle());
  DestroyWindow(old);
}

std::string TRichEdit::Text() const { return PlainText(); }

void TRichEdit::RestoreText(const std::string& text) {
  // As the commands rewrite it, and as fast: a new control, and the text in one insertion.
  const TTextAreaUpdate update(*this);
  Clear();
  AddAtEnd(text);
}

bool TRichEdit::CanUndoEdit() const {
  ownUndo_ = true;
  const bool can = SendMessageW(Handle(), EM_CANUNDO, 0, 0) != 0;
  ownUndo_ = false;
  return can;
}

void TRichEdit::UndoEdit() {
  ownUndo_ = true;
  SendMessageW(Handle(), EM_UNDO, 0, 0);
  ownUndo_ = false;
}

void TRichEdit::ForgetEdits() { SendMessageW(Handle(), EM_EMPTYUNDOBUFFER, 0, 0); }

TTextFont TRichEdit::TextFont() const {
  CHARFORMAT2W format{};
  format.cbSize = sizeof format;
  SendMessageW(Handle(), EM_GETCHARFORMAT, SCF_DEFAULT, reinterpret_cast<LPARAM>(&format));
  return {format.szFaceName,
          static_cast<int>(format.yHeight),
          (format.dwEffects & CFE_BOLD) != 0,
          (format.dwEffects & CFE_ITALIC) != 0,
          (format.dwEffects & CFE_UNDERLINE) != 0,
          (format.dwEffects & CFE_STRIKEOUT) != 0,
          format.crTextColor,
          format.bCharSet};
}

void TRichEdit::SetTextFont(const TTextFont& font) {
  CHARFORMAT2W format{};
  format.cbSize = sizeof format;
  format.dwMask = CFM_FACE | CFM_SIZE | CFM_BOLD | CFM_ITALIC | CFM_UNDERLINE | CFM_STRIKEOUT | CFM_COLOR | CFM_CHARSET;
  format.dwEffects = (font.Bold ? CFE_BOLD : 0) | (font.Italic ? CFE_ITALIC : 0) |
                     (font.Underline ? CFE_UNDERLINE : 0) | (font.StrikeOut ? CFE_STRIKEOUT : 0);
  format.yHeight = font.Twips;
  format.crTextColor = font.Color;
  format.bCharSet = font.CharSet;
  lstrcpynW(format.szFaceName, font.Name.c_str(), LF_FACESIZE);
  SendMessageW(Handle(), EM_SETCHARFORMAT, SCF_DEFAULT, reinterpret_cast<LPARAM>(&format));
  SendMessageW(Handle(), EM_SETCHARFORMAT, SCF_ALL, reinterpret_cast<LPARAM>(&format));
}

}  // namespace kousuan
