// kousuan's window made the plainest way the system allows: the same controls from the same description, each
// created in its place with CreateWindowEx and given the window's font, in a maximized window with the message
// loop, and nothing else: no wrappers, no commands, no dialogs or printer. Starting kousuan.exe is measured
// against it in the same run, so the ratio shows what the program costs beyond the system's own controls.
#include <windows.h>
// The headers below need the types of windows.h.
#include <commctrl.h>
#include <richedit.h>

#include <string>

#include "radio_group_layout.h"
#include "window_layout.h"

namespace {

std::wstring Wide(const char* utf8) {
  std::wstring wide(MultiByteToWideChar(CP_UTF8, 0, utf8, -1, nullptr, 0), L'\0');
  MultiByteToWideChar(CP_UTF8, 0, utf8, -1, wide.data(), static_cast<int>(wide.size()));
  wide.pop_back();  // the terminating null
  return wide;
}

LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_DESTROY) {
    PostQuitMessage(0);
    return 0;
  }
  return DefWindowProcW(window, message, wParam, lParam);
}

struct TClass {
  const wchar_t* Name;
  DWORD Style;
  DWORD ExStyle;
};

TClass ClassOf(kousuan::TControlKind kind) {
  using enum kousuan::TControlKind;
  switch (kind) {
    case Label:
      return {L"STATIC", SS_LEFT | SS_NOPREFIX, 0};
    case GroupBox:
    case RadioGroup:
      return {L"BUTTON", BS_GROUPBOX, 0};
    case Button:
      return {L"BUTTON", WS_TABSTOP | BS_PUSHBUTTON, 0};
    case Edit:
      return {L"EDIT", WS_TABSTOP | ES_AUTOHSCROLL, WS_EX_CLIENTEDGE};
    case RadioButton:
      return {L"BUTTON", BS_AUTORADIOBUTTON, 0};
    case CheckBox:
      return {L"BUTTON", WS_TABSTOP | BS_AUTOCHECKBOX, 0};
    case RichEdit:
      return {MSFTEDIT_CLASS,
              WS_TABSTOP | WS_HSCROLL | WS_VSCROLL | ES_MULTILINE | ES_AUTOHSCROLL | ES_AUTOVSCROLL | ES_WANTRETURN,
              WS_EX_CLIENTEDGE};
  }
  return {L"STATIC", 0, 0};
}

}  // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int) {
  INITCOMMONCONTROLSEX controls{sizeof controls, ICC_STANDARD_CLASSES | ICC_WIN95_CLASSES};
  InitCommonControlsEx(&controls);
  LoadLibraryW(L"Msftedit.dll");
  WNDCLASSW windowClass{};
  windowClass.lpfnWndProc = WindowProc;
  windowClass.hInstance = instance;
  windowClass.hCursor = LoadCursorW(nullptr, MAKEINTRESOURCEW(32512));  // IDC_ARROW
  windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
  windowClass.lpszClassName = L"PlainControlsWindow";
  if (!RegisterClassW(&windowClass)) return 1;
  const HDC screen = GetDC(nullptr);
  const int dpi = GetDeviceCaps(screen, LOGPIXELSY);
  ReleaseDC(nullptr, screen);
  const auto scaled = [dpi](int designed) { return MulDiv(designed, dpi, 96); };
  const kousuan::TWindowDesign& design = kousuan::kForm1;
  const HWND window =
      CreateWindowExW(WS_EX_CONTROLPARENT, L"PlainControlsWindow", Wide(design.Caption).c_str(), WS_OVERLAPPEDWINDOW,
                      scaled(design.Frame.Left), scaled(design.Frame.Top), scaled(design.Frame.Width),
                      scaled(design.Frame.Height), nullptr, nullptr, instance, nullptr);
  if (!window) return 1;
  const HFONT font = CreateFontW(-scaled(design.Font.PixelHeight), 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE,
                                 GB2312_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                                 DEFAULT_PITCH | FF_DONTCARE, Wide(design.Font.Name).c_str());
  const auto create = [&](const TClass& kind, const std::wstring& text, const kousuan::TBounds& at) {
    const HWND control = CreateWindowExW(
        kind.ExStyle, kind.Name, text.c_str(), kind.Style | WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS, scaled(at.Left),
        scaled(at.Top), scaled(at.Width), scaled(at.Height), window, nullptr, instance, nullptr);
    SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
  };
  // A new control goes under those made before it, so the description is made from its end: each control then lies
  // on those before it, as in kousuan's window, with no call to restack it.
  const auto designs = kousuan::Form1Controls();
  for (auto control = designs.rbegin(); control != designs.rend(); ++control) {
    if (control->Kind == kousuan::TControlKind::RadioGroup) {
      // The group's items, at the group's place in the window, over its frame.
      const auto items =
          kousuan::RadioGroupItemBounds(control->Bounds.Width, control->Bounds.Height,
                                        std::size(kousuan::kRadioGroup2Items), kousuan::kRadioGroup2Columns);
      for (std::size_t i = items.size(); i-- > 0;) {
        kousuan::TBounds at = items[i];
        at.Left += control->Bounds.Left;
        at.Top += control->Bounds.Top;
        create(ClassOf(kousuan::TControlKind::RadioButton), Wide(kousuan::kRadioGroup2Items[i]), at);
      }
    }
    create(ClassOf(control->Kind), Wide(control->Text), control->Bounds);
  }
  ShowWindow(window, SW_SHOWMAXIMIZED);
  UpdateWindow(window);
  MSG message;
  while (GetMessageW(&message, nullptr, 0, 0) > 0) {
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
  DeleteObject(font);
  return static_cast<int>(message.wParam);
}
