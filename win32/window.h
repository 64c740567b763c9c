#pragma once

#include <windows.h>

#include <functional>
#include <string>
#include <string_view>

namespace kousuan {

// One window of the program: owns its handle for its whole life and receives its messages in HandleMessage.
// A control of a system class (button, edit box, rich edit …) is subclassed, so its wrapper sees its messages
// before the class does; a window of the program's own class is created with its procedure.
class TWindow {
 public:
  TWindow(const TWindow&) = delete;
  TWindow& operator=(const TWindow&) = delete;
  virtual ~TWindow();

  HWND Handle() const { return handle_; }
  int Id() const { return GetDlgCtrlID(handle_); }

  std::wstring Text() const;
  void SetText(std::wstring_view text);
  // Without `redraw`, the window shows the font the next time it is drawn anyway, as while the window is made.
  void SetFont(HFONT font, bool redraw = true);
  void SetBounds(const RECT& rect);
  RECT Bounds() const;  // relative to the parent's client area

  // The wrapper of a window of this program, or nullptr.
  static TWindow* FromHandle(HWND handle);

  // Run when the window gains and loses the keyboard focus.
  std::function<void()> OnEnter;
  std::function<void()> OnExit;

 protected:
  TWindow() = default;

  // Creates a child control of a system class in its place, `bounds` in its parent's client area, under the controls
  // made before it (the system puts a new child window at the bottom of its siblings), or just under `below`.
  void CreateControl(const wchar_t* className, DWORD style, DWORD exStyle, HWND parent, int id, std::wstring_view text,
                     const RECT& bounds, HWND below = nullptr);
  // Lets go of the window without destroying it, and returns it; the wrapper then has no window.
  HWND Release();
  // Creates a window of the program's own class `className`, registered on first use with `background`, in its
  // place: `bounds` in its parent's client area, or on the screen for a window without a parent.
  void CreateOwnWindow(const wchar_t* className, HBRUSH background, HICON icon, DWORD style, DWORD exStyle, HWND parent,
                       std::wstring_view text, const RECT& bounds);

  virtual LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam);
  // What the class does with a message.
  LRESULT DefaultHandler(UINT message, WPARAM wParam, LPARAM lParam);

  // A notification (WM_COMMAND's code) the control sent to its parent about itself.
  virtual void Notified(WORD) {}

 private:
  static LRESULT CALLBACK OwnWindowProc(HWND handle, UINT message, WPARAM wParam, LPARAM lParam);
  static LRESULT CALLBACK SubclassProc(HWND handle, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                                       DWORD_PTR self);
  LRESULT Dispatch(UINT message, WPARAM wParam, LPARAM lParam);
  void Attach(HWND handle);
  void Detach();

  HWND handle_ = nullptr;
  bool subclassed_ = false;
};

}  // namespace kousuan
