/*
 * Runs the real window inside a test: its dialogs and printer are replaced by recorders that
 * answer through a test's callbacks, its keys are handed straight to the window's keyboard
 * handling, and its state is read back as plain strings. A test builds a TShownForm, acts on its
 * Form, then reads what Dialogs and Printer recorded. Modal dialogs block their caller, so a
 * thread timer acts on them from within their own message loop. Everything relies on the focus and
 * message queue of the calling thread.
 */
#include "window_test_support.h"

#include <commctrl.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <utility>

#include "wide_text.h"
#include "window_layout.h"

namespace kousuan {

// Twips are twentieths of a point, so 240 prints as 12 pt. The stream goes back to decimal after
// the colour, or the script and whatever the test prints next would come out in hex.
std::ostream& operator<<(std::ostream& out, const TTextFont& font) {
  out << '"' << WideToUtf8(font.Name) << "\" " << font.Twips / 20.0 << " pt";
  for (const auto& [on, name] : {std::pair{font.Bold, " bold"}, std::pair{font.Italic, " italic"},
                                 std::pair{font.Underline, " underline"}, std::pair{font.StrikeOut, " strike-out"}})
    if (on) out << name;
  return out << " colour " << std::hex << font.Color << std::dec << " script " << int{font.CharSet};
}

bool TFakeDialogs::ExecutePrintDialog(HWND, TPrinterSettings& settings) {
  ++PrintDialogsShown;
  return AnswerPrintDialog(settings);
}

bool TFakeDialogs::ExecuteFontDialog(HWND, TTextFont& font) {
  // Recorded before the answer runs, because the callback may change `font` in place.
  FontDialogsShown.push_back(font);
  return AnswerFontDialog(font);
}

void TFakeDialogs::ShowMessage(HWND owner, const std::wstring& text, const std::wstring& title, UINT style) {
  Boxes.push_back({owner, text, title, style});
}

bool TFakeDialogs::ExecuteProblemOptionsDialog(HWND, const TDpiScale&, const TCountSettings& settings,
                                               TProblemOptions& options) {
  ProblemOptionsDialogsShown.push_back(settings);
  return AnswerProblemOptionsDialog(options);
}

void TFakePrinter::PrintText(std::wstring_view text, const TTextFont& font, const TPrinterSettings& settings) {
  // BeforeJob gets the job's index from 0 and runs before the job is recorded, so a job it throws
  // on leaves no entry: a throw on job 3 leaves jobs 0, 1 and 2.
  if (BeforeJob) BeforeJob(static_cast<int>(Jobs.size()));
  Jobs.push_back({WideToUtf8(text), font, DeviceOf(settings), CopiesOf(settings)});
}

// Builds the two movable global blocks a print dialog returns, DEVMODE and DEVNAMES. Neither is
// freed here; both handles go into the returned settings.
TPrinterSettings MakePrinterSettings(const std::wstring& device, short copies) {
  const HGLOBAL mode = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, sizeof(DEVMODEW));
  auto* devMode = static_cast<DEVMODEW*>(GlobalLock(mode));
  devMode->dmSize = sizeof(DEVMODEW);
  devMode->dmFields = DM_COPIES;
  devMode->dmCopies = copies;
  // Cuts the name to fit, 31 characters and the terminator; the DEVNAMES block below keeps it
  // whole, and DeviceOf reads it there.
  lstrcpynW(devMode->dmDeviceName, device.c_str(), CCHDEVICENAME);
  GlobalUnlock(mode);

  const std::wstring driver = L"winspool";
  const std::size_t chars = 1 + driver.size() + 1 + device.size() + 1 + 1;
  const HGLOBAL names = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, sizeof(DEVNAMES) + chars * sizeof(wchar_t));
  auto* devNames = static_cast<DEVNAMES*>(GlobalLock(names));
  auto* text = reinterpret_cast<wchar_t*>(devNames);
  // DEVNAMES offsets count characters from the start of the block, not bytes. The 8-byte header
  // puts the driver at 4; "winspool" and its terminator take 9, so the device is at 13, and
  // "Printer A" with its terminator puts the output at 23. The zeroed memory there reads as an
  // empty output name.
  WORD at = sizeof(DEVNAMES) / sizeof(wchar_t);
  devNames->wDriverOffset = at;
  std::memcpy(text + at, driver.c_str(), (driver.size() + 1) * sizeof(wchar_t));
  at += static_cast<WORD>(driver.size() + 1);
  devNames->wDeviceOffset = at;
  std::memcpy(text + at, device.c_str(), (device.size() + 1) * sizeof(wchar_t));
  at += static_cast<WORD>(device.size() + 1);
  devNames->wOutputOffset = at;
  GlobalUnlock(names);
  return TPrinterSettings(mode, names);
}

std::wstring DeviceOf(const TPrinterSettings& settings) {
  if (settings.Empty()) return L"";
  const auto* names = static_cast<const DEVNAMES*>(GlobalLock(settings.DevNames()));
  // The string is copied while the block is locked; the pointer must not be used after
  // GlobalUnlock.
  std::wstring device = reinterpret_cast<const wchar_t*>(names) + names->wDeviceOffset;
  GlobalUnlock(settings.DevNames());
  return device;
}

short CopiesOf(const TPrinterSettings& settings) {
  if (!settings.DevMode()) return 0;
  const auto* mode = static_cast<const DEVMODEW*>(GlobalLock(settings.DevMode()));
  const short copies = mode->dmCopies;
  GlobalUnlock(settings.DevMode());
  return copies;
}

// The static makes the common controls register once per process. When `dialogs` is given, the
// form gets it in place of the Dialogs member, which then records nothing. The final pump handles
// what showing and activating the window queued, before the test acts.
TShownForm::TShownForm(int dpi, IDialogs* dialogs) {
  static const bool controls = [] {
    INITCOMMONCONTROLSEX init{sizeof init, ICC_STANDARD_CLASSES | ICC_WIN95_CLASSES};
    return InitCommonControlsEx(&init);
  }();
  (void)controls;
  Form = std::make_unique<TForm1>(TForm1Services{dialogs ? *dialogs : Dialogs, Printer, InputMethod, dpi});
  Form->Show();
  SetForegroundWindow(Form->Handle());
  PumpMessages(Form.get());
}

void PumpMessages(TForm1* form) {
  MSG message;
  while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
    // A message the form takes as keyboard navigation must not be dispatched as well, or the key
    // would act twice.
    if (form && form->IsDialogMessage(message)) continue;
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
}

// The message is passed directly and never queued, so a key the form does not take is dropped,
// with no WM_CHAR and no key-up following.
bool PressKey(TForm1& form, WPARAM key) {
  const MSG message{GetFocus(), WM_KEYDOWN, key, 1, static_cast<DWORD>(GetMessageTime()), {}};
  return form.IsDialogMessage(message);
}

std::string FocusedControl(const TForm1& form) {
  const HWND focus = GetFocus();
  for (const TControlDesign& design : Form1Controls()) {
    const TWindow* control = form.Control(design.Name);
    if (control && control->Handle() == focus) return design.Name;
  }
  // The group's buttons are compared by handle and named by index, such as "RadioGroup2[1]".
  for (int item = 0; item < form.RadioGroup2->Count(); ++item)
    if (form.RadioGroup2->Item(item).Handle() == focus) return "RadioGroup2[" + std::to_string(item) + "]";
  return "";
}

// `enabled` is appended to, not cleared, so it lines up with the captions only if it comes in
// empty. Captions are cut at 63 characters.
std::vector<std::wstring> MenuItems(HMENU menu, std::vector<bool>* enabled) {
  std::vector<std::wstring> items;
  for (int i = 0; i < GetMenuItemCount(menu); ++i) {
    wchar_t text[64] = {};
    GetMenuStringW(menu, i, text, 64, MF_BYPOSITION);
    items.push_back(text);
    if (enabled) enabled->push_back(!(GetMenuState(menu, i, MF_BYPOSITION) & MF_GRAYED));
  }
  return items;
}

void ChooseFromTextAreaMenu(TForm1& form, const std::wstring& caption) {
  const HMENU menu = form.RichEdit1->CreateContextMenu();
  const std::vector<std::wstring> items = MenuItems(menu);
  const auto item = std::find(items.begin(), items.end(), caption);
  // An unknown caption becomes command 0, which the assertion reports once the menu is destroyed.
  // The assertion returns from this function only; the calling test runs on.
  const UINT command = item == items.end() ? 0 : GetMenuItemID(menu, static_cast<int>(item - items.begin()));
  DestroyMenu(menu);
  ASSERT_NE(command, 0u) << WideToUtf8(caption);
  form.RichEdit1->RunMenuCommand(command);
}

bool PressKey(TModalDialog& dialog, WPARAM key) {
  const MSG message{GetFocus(), WM_KEYDOWN, key, 1, static_cast<DWORD>(GetMessageTime()), {}};
  return dialog.IsDialogMessage(message);
}

bool PressAlt(TModalDialog& dialog, char key) {
  // The system sends a key pressed with Alt down as a system key, bit 29 of its flags telling Alt.
  const MSG message{
      GetFocus(), WM_SYSKEYDOWN, static_cast<WPARAM>(key), 1 | (1 << 29), static_cast<DWORD>(GetMessageTime()), {}};
  return dialog.IsDialogMessage(message);
}

std::string FocusedControl(const TModalDialog& dialog) {
  const HWND focus = GetFocus();
  for (const TControlDesign& design : dialog.Design().Controls) {
    const TWindow* control = dialog.Control(design.Name);
    if (control && control->Handle() == focus) return design.Name;
  }
  return "";
}

// A timer callback carries no pointer of its own, so the watcher is found through the static
// `current_`; only one may exist at a time. With no window given, the timer's messages go to
// whichever loop the thread is running, the dialog's included.
TModalDialogWatcher::TModalDialogWatcher(HWND owner, std::wstring className,
                                         std::function<void(TModalDialog&)> whileShown)
    : owner_(owner), className_(std::move(className)), whileShown_(std::move(whileShown)) {
  current_ = this;
  timer_ = SetTimer(nullptr, 0, 50, Tick);
}

TModalDialogWatcher::~TModalDialogWatcher() {
  KillTimer(nullptr, timer_);
  // A tick already queued outlives KillTimer; it finds null here and does nothing.
  current_ = nullptr;
}

void CALLBACK TModalDialogWatcher::Tick(HWND, UINT, UINT_PTR, DWORD) {
  TModalDialogWatcher* self = current_;
  if (!self) return;
  if (!self->Seen) {
    EnumThreadWindows(GetCurrentThreadId(), Visit, 0);
  } else if (++self->ticks_ == 20 && IsWindowVisible(self->dialog_->Handle())) {
    ADD_FAILURE() << "the dialog was still up a second after the test's keys and clicks";
    self->dialog_->EndModal(false);
  }
}

BOOL CALLBACK TModalDialogWatcher::Visit(HWND window, LPARAM) {
  TModalDialogWatcher& self = *current_;
  wchar_t className[64] = {};
  GetClassNameW(window, className, 64);
  auto* dialog = dynamic_cast<TModalDialog*>(TWindow::FromHandle(window));
  // Returning TRUE moves the enumeration on to the thread's next window; FALSE below ends it at
  // the first match.
  if (className != self.className_ || !dialog || !IsWindowVisible(window) || GetWindow(window, GW_OWNER) != self.owner_)
    return TRUE;
  // Set before `whileShown_` runs: if that pumps messages, a nested tick then counts time instead
  // of running it again. OwnerDisabled is likewise read first, since the callback may close the
  // dialog.
  self.Seen = true;
  self.dialog_ = dialog;
  self.OwnerDisabled = !IsWindowEnabled(self.owner_);
  self.whileShown_(*dialog);
  return FALSE;
}

// The dialog needs its window already, as class and owner are read from it. The watcher must exist
// before ShowModal, which returns only once the dialog has ended.
bool RunModal(TModalDialog& dialog, const std::function<void()>& whileShown) {
  wchar_t className[64] = {};
  GetClassNameW(dialog.Handle(), className, 64);
  TModalDialogWatcher watcher(GetWindow(dialog.Handle(), GW_OWNER), className, [&](TModalDialog&) { whileShown(); });
  const bool confirmed = dialog.ShowModal();
  EXPECT_TRUE(watcher.Seen) << "the dialog never showed";
  return confirmed;
}

std::string TextOf(HWND window) {
  // One extra character holds the terminator GetWindowTextW writes; the resize then drops it, so
  // "100" is read into 4 characters and kept as 3.
  std::wstring text(GetWindowTextLengthW(window) + 1, L'\0');
  text.resize(GetWindowTextW(window, text.data(), static_cast<int>(text.size())));
  return WideToUtf8(text);
}

std::string TextArea(const TForm1& form) { return form.RichEdit1->PlainText(); }

}  // namespace kousuan
