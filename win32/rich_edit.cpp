#include "rich_edit.h"

#include <richedit.h>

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

}  // namespace

TRichEdit::TRichEdit(HWND parent, int id) {
  CreateControl(RichEditClass(),
                WS_VISIBLE | WS_CLIPSIBLINGS | WS_TABSTOP | WS_HSCROLL | WS_VSCROLL | ES_MULTILINE | ES_AUTOHSCROLL |
                    ES_AUTOVSCROLL | ES_WANTRETURN | ES_NOHIDESEL,
                WS_EX_CLIENTEDGE, parent, id, L"");
  // Plain text: the text carries no formatting of its own, so all of it is always in the area's one font.
  SendMessageW(Handle(), EM_SETTEXTMODE, TM_PLAINTEXT | TM_MULTILEVELUNDO | TM_MULTICODEPAGE, 0);
  // No word wrap: a long row scrolls sideways.
  SendMessageW(Handle(), EM_SETTARGETDEVICE, 0, 1);
  // The control's own limit, so typing and pasting stop where appending does.
  SendMessageW(Handle(), EM_EXLIMITTEXT, 0, static_cast<LPARAM>(kTextCapacity));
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

void TRichEdit::AppendLine(const std::string& line) {
  const std::size_t used = TextUnits();
  bool endsWithBreakOrEmpty = used == 0;
  if (!endsWithBreakOrEmpty) {
    wchar_t last[2] = {};
    TEXTRANGEW range{{static_cast<LONG>(used - 1), static_cast<LONG>(used)}, last};
    SendMessageW(Handle(), EM_GETTEXTRANGE, 0, reinterpret_cast<LPARAM>(&range));
    endsWithBreakOrEmpty = last[0] == L'\r';
  }
  const TAppendPlan plan = PlanAppendLine(used, endsWithBreakOrEmpty, line);
  std::wstring text = Utf8ToWide(plan.Text);
  std::replace(text.begin(), text.end(), L'\n', L'\r');  // the control's own line break
  CHARRANGE end{static_cast<LONG>(used), static_cast<LONG>(used)};
  SendMessageW(Handle(), EM_EXSETSEL, 0, reinterpret_cast<LPARAM>(&end));
  SendMessageW(Handle(), EM_REPLACESEL, FALSE, reinterpret_cast<LPARAM>(text.c_str()));
  SendMessageW(Handle(), EM_SCROLLCARET, 0, 0);  // the view follows the appended text
  if (!plan.Complete) throw ETextCapacityError();
}

void TRichEdit::Clear() { SetText(L""); }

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
