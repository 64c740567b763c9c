/*
 * Ties a C++ object to a window handle and routes the window's messages to it. The object's
 * address is kept as a window property, through which FromHandle gets back from handle to object.
 * System controls reach Dispatch through a subclass procedure attached after creation, own windows
 * through their class procedure from WM_NCCREATE on. Dispatch handles control notifications, focus
 * changes and destruction, and passes the rest to the virtual HandleMessage, which ends in the
 * default procedure matching the kind of window.
 */
#include "window.h"

#include <commctrl.h>

#include <stdexcept>

namespace kousuan {
namespace {

constexpr wchar_t kWrapperProperty[] = L"kousuan.TWindow";

}  // namespace

// Detaching comes first, so the messages DestroyWindow sends no longer reach an object whose
// derived part is already gone. Detach clears handle_, hence the copy.
TWindow::~TWindow() {
  if (handle_) {
    const HWND handle = handle_;
    Detach();
    DestroyWindow(handle);
  }
}

TWindow* TWindow::FromHandle(HWND handle) {
  return handle ? static_cast<TWindow*>(GetPropW(handle, kWrapperProperty)) : nullptr;
}

void TWindow::Attach(HWND handle) {
  handle_ = handle;
  SetPropW(handle, kWrapperProperty, this);
}

HWND TWindow::Release() {
  const HWND handle = handle_;
  Detach();
  return handle;
}

// Does nothing on a second call. subclassed_ keeps its value, because Dispatch still reads it
// after detaching on WM_NCDESTROY.
void TWindow::Detach() {
  if (!handle_) return;
  if (subclassed_) RemoveWindowSubclass(handle_, SubclassProc, 0);
  RemovePropW(handle_, kWrapperProperty);
  handle_ = nullptr;
}

void TWindow::CreateControl(const wchar_t* className, DWORD style, DWORD exStyle, HWND parent, int id,
                            std::wstring_view text, const RECT& bounds, HWND below) {
  const std::wstring caption(text);
  const HWND handle =
      CreateWindowExW(exStyle, className, caption.c_str(), style | WS_CHILD, bounds.left, bounds.top,
                      bounds.right - bounds.left, bounds.bottom - bounds.top, parent,
                      reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), GetModuleHandleW(nullptr), nullptr);
  if (!handle) throw std::runtime_error("cannot create a window");
  Attach(handle);
  // Messages sent during creation have gone to the control's class alone; the wrapper sees them
  // only from here on.
  subclassed_ = SetWindowSubclass(handle, SubclassProc, 0, reinterpret_cast<DWORD_PTR>(this));
  if (below) SetWindowPos(handle, below, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

void TWindow::CreateOwnWindow(const wchar_t* className, HBRUSH background, HICON icon, DWORD style, DWORD exStyle,
                              HWND parent, std::wstring_view text, const RECT& bounds) {
  const HINSTANCE instance = GetModuleHandleW(nullptr);
  WNDCLASSEXW windowClass{};
  // A class already registered is used as it is, so a later window's background and icon arguments
  // have no effect.
  if (!GetClassInfoExW(instance, className, &windowClass)) {
    windowClass = {};
    windowClass.cbSize = sizeof windowClass;
    windowClass.style = CS_HREDRAW | CS_VREDRAW;
    windowClass.lpfnWndProc = OwnWindowProc;
    windowClass.hInstance = instance;
    windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    windowClass.hbrBackground = background;
    windowClass.hIcon = icon;
    windowClass.lpszClassName = className;
    if (!RegisterClassExW(&windowClass)) throw std::runtime_error("cannot register a window class");
  }
  const std::wstring caption(text);
  // `this` travels as the creation parameter to OwnWindowProc, which attaches it before this call
  // returns.
  const HWND handle =
      CreateWindowExW(exStyle, className, caption.c_str(), style, bounds.left, bounds.top, bounds.right - bounds.left,
                      bounds.bottom - bounds.top, parent, nullptr, instance, this);
  if (!handle) throw std::runtime_error("cannot create a window");
}

LRESULT CALLBACK TWindow::OwnWindowProc(HWND handle, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_NCCREATE) {
    auto* self = static_cast<TWindow*>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams);
    self->Attach(handle);
  }
  // Messages before WM_NCCREATE or after Detach find no wrapper and get the system's default
  // handling.
  if (TWindow* self = FromHandle(handle)) return self->Dispatch(message, wParam, lParam);
  return DefWindowProcW(handle, message, wParam, lParam);
}

LRESULT CALLBACK TWindow::SubclassProc(HWND, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR, DWORD_PTR self) {
  return reinterpret_cast<TWindow*>(self)->Dispatch(message, wParam, lParam);
}

LRESULT TWindow::Dispatch(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_COMMAND:
      // A control's notification goes to the control's own wrapper.
      if (TWindow* control = FromHandle(reinterpret_cast<HWND>(lParam)); control && control != this) {
        control->Notified(HIWORD(wParam));
        return 0;
      }
      // Menu and accelerator commands carry no control handle, so they go on to this window's
      // HandleMessage.
      break;
    case WM_SETFOCUS:
    case WM_KILLFOCUS: {
      // The focus change is processed first, so the handler runs once the control has reacted to
      // it.
      const LRESULT result = HandleMessage(message, wParam, lParam);
      const auto& handler = message == WM_SETFOCUS ? OnEnter : OnExit;
      if (handler) handler();
      return result;
    }
    // The last message a window gets: the wrapper lets go here, so its destructor won't destroy
    // the window again.
    case WM_NCDESTROY: {
      const HWND handle = handle_;
      Detach();
      return subclassed_ ? DefSubclassProc(handle, message, wParam, lParam)
                         : DefWindowProcW(handle, message, wParam, lParam);
    }
  }
  return HandleMessage(message, wParam, lParam);
}

LRESULT TWindow::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  return DefaultHandler(message, wParam, lParam);
}

LRESULT TWindow::DefaultHandler(UINT message, WPARAM wParam, LPARAM lParam) {
  // Themed controls that are partly transparent (option buttons, group boxes) ask their parent to draw what lies
  // behind them; the window's background is all there is.
  if (!subclassed_ && message == WM_PRINTCLIENT && (lParam & PRF_ERASEBKGND || lParam & PRF_CLIENT)) {
    RECT client{};
    GetClientRect(handle_, &client);
    FillRect(reinterpret_cast<HDC>(wParam), &client,
             reinterpret_cast<HBRUSH>(GetClassLongPtrW(handle_, GCLP_HBRBACKGROUND)));
    return 0;
  }
  return subclassed_ ? DefSubclassProc(handle_, message, wParam, lParam)
                     : DefWindowProcW(handle_, message, wParam, lParam);
}

std::wstring TWindow::Text() const {
  // One extra character holds the terminating null; the count GetWindowTextW returns leaves it
  // out, so "abc" takes four and is trimmed to three.
  std::wstring text(GetWindowTextLengthW(handle_) + 1, L'\0');
  text.resize(GetWindowTextW(handle_, text.data(), static_cast<int>(text.size())));
  return text;
}

void TWindow::SetText(std::wstring_view text) { SetWindowTextW(handle_, std::wstring(text).c_str()); }

// The window only borrows the font, which must outlive its use there.
void TWindow::SetFont(HFONT font, bool redraw) {
  SendMessageW(handle_, WM_SETFONT, reinterpret_cast<WPARAM>(font), redraw);
}

void TWindow::SetBounds(const RECT& rect) {
  SetWindowPos(handle_, nullptr, rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top,
               SWP_NOZORDER | SWP_NOACTIVATE);
}

RECT TWindow::Bounds() const {
  RECT rect{};
  GetWindowRect(handle_, &rect);
  // The rectangle is mapped as two points. Without a parent the target is null, meaning the
  // screen, and the coordinates stay as they are.
  MapWindowPoints(HWND_DESKTOP, GetParent(handle_), reinterpret_cast<POINT*>(&rect), 2);
  return rect;
}

}  // namespace kousuan
