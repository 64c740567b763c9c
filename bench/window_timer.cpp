// Times Windows programs from outside, as a user waits for them, under Wine or Windows alike.
//
//   window_timer.exe start <runs> <program.exe>...
// Each run starts the program, waits until its main window (a visible top-level window with a caption and a sizing
// frame, of some size) is there and has answered a message (so its start-up work is done and its message loop
// runs), then closes it. The programs take turns, so that a
// slow moment of a shared machine falls on all of them.
//
//   window_timer.exe generate <runs> <kousuan.exe>...
// Starts each kousuan once and clicks Generate with the starting settings (addition, the default range), then
// with the range 2147483647 and division, clearing the text area after each, then with 640 rows, which nearly
// fills the text area (64,696 of its 65,536 characters), and times the Clear of that full text area too. The
// programs take turns case by case, so two builds are compared under the same load.
//
//   window_timer.exe extreme <runs> <kousuan.exe>...
// Starts each kousuan once and clicks Generate with layouts at the edges the fields allow: one row of 100,000
// columns, one row with a column spacing of 2147483647, two rows with a row spacing of 2147483647, and 2147483647
// rows. Each ends in the error box of the
// full text area; the time is from the click until the box is up.
//
//   window_timer.exe print <runs> <kousuan.exe>...
// Starts each kousuan once, clicks Generate with the starting settings, then Print, answering the print dialog
// with its OK button, until the command has run to its end (the job is with the spooler); the programs in turns.
//
// Each prints, per case, the median and the fastest run in milliseconds; with more than one kousuan, each case's
// name is followed by "@" and the program.
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cwchar>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "window_layout.h"

namespace {

struct TFound {
  DWORD ProcessId;
  HWND Window;
};

// A program's main window is what the user sees of it: a visible top-level window with a caption and a sizing
// frame that takes up room on the screen. kousuan's application window, the owner of its main window that stands
// for it in the task bar, is visible too, shown before it, but has no size and no sizing frame; its print dialog
// has no sizing frame either.
BOOL CALLBACK FindMainWindow(HWND window, LPARAM context) {
  auto* found = reinterpret_cast<TFound*>(context);
  DWORD processId = 0;
  GetWindowThreadProcessId(window, &processId);
  if (processId != found->ProcessId || !IsWindowVisible(window)) return TRUE;
  const LONG_PTR style = GetWindowLongPtrW(window, GWL_STYLE);
  RECT area{};
  GetWindowRect(window, &area);
  if ((style & WS_CAPTION) != WS_CAPTION || !(style & WS_THICKFRAME) || IsRectEmpty(&area)) return TRUE;
  found->Window = window;
  return FALSE;
}

double Seconds(LARGE_INTEGER from, LARGE_INTEGER to) {
  LARGE_INTEGER frequency;
  QueryPerformanceFrequency(&frequency);
  return static_cast<double>(to.QuadPart - from.QuadPart) / static_cast<double>(frequency.QuadPart);
}

double Now() {
  LARGE_INTEGER now;
  QueryPerformanceCounter(&now);
  return Seconds(LARGE_INTEGER{}, now);
}

// A started program and its window; closes the window and ends the program when it goes.
class TStarted {
 public:
  explicit TStarted(const std::wstring& program) {
    std::wstring commandLine = L"\"" + program + L"\"";
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    if (!CreateProcessW(program.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                        &process_)) {
      std::fwprintf(stderr, L"cannot start %ls (error %lu)\n", program.c_str(), GetLastError());
      return;
    }
    TFound found{process_.dwProcessId, nullptr};
    for (int tries = 0; tries < 60000 && !found.Window; ++tries) {
      EnumWindows(FindMainWindow, reinterpret_cast<LPARAM>(&found));
      if (!found.Window && WaitForSingleObject(process_.hProcess, 1) == WAIT_OBJECT_0) break;
    }
    DWORD_PTR result = 0;
    if (found.Window && SendMessageTimeoutW(found.Window, WM_NULL, 0, 0, SMTO_NORMAL, 60000, &result))
      window_ = found.Window;
    else
      std::fwprintf(stderr, L"%ls showed no window\n", program.c_str());
  }
  ~TStarted() {
    if (!process_.hProcess) return;
    if (window_) PostMessageW(window_, WM_CLOSE, 0, 0);
    if (WaitForSingleObject(process_.hProcess, 10000) != WAIT_OBJECT_0) TerminateProcess(process_.hProcess, 1);
    CloseHandle(process_.hThread);
    CloseHandle(process_.hProcess);
  }
  TStarted(const TStarted&) = delete;
  TStarted& operator=(const TStarted&) = delete;

  HWND Window() const { return window_; }

 private:
  PROCESS_INFORMATION process_{};
  HWND window_ = nullptr;
};

void PrintTimes(const std::wstring& name, std::vector<double>& seconds) {
  std::sort(seconds.begin(), seconds.end());
  std::wprintf(L"%ls median_ms %.1f fastest_ms %.1f\n", name.c_str(), seconds[seconds.size() / 2] * 1000,
               seconds.front() * 1000);
}

int TimeStarts(int runs, const std::vector<std::wstring>& programs) {
  std::vector<std::vector<double>> times(programs.size());
  for (int run = 0; run < runs; ++run)
    for (std::size_t i = 0; i < programs.size(); ++i) {
      const double start = Now();
      TStarted started(programs[i]);
      if (!started.Window()) return 1;
      times[i].push_back(Now() - start);
    }
  for (std::size_t i = 0; i < programs.size(); ++i) PrintTimes(programs[i], times[i]);
  return 0;
}

// kousuan numbers its controls from 100 in the order of the window's description.
HWND Control(HWND window, std::string_view name) {
  const auto controls = kousuan::Form1Controls();
  for (std::size_t i = 0; i < controls.size(); ++i)
    if (controls[i].Name == name) return GetDlgItem(window, 100 + static_cast<int>(i));
  return nullptr;
}

// Clicks a button and returns when its command has run to its end; false when it has not within two minutes
// (an error box waiting for an answer, say).
bool Click(HWND button) {
  DWORD_PTR result = 0;
  if (SendMessageTimeoutW(button, BM_CLICK, 0, 0, SMTO_NORMAL, 120000, &result)) return true;
  std::fwprintf(stderr, L"a click did not end within two minutes: is an error box open?\n");
  return false;
}

struct TDialogSearch {
  DWORD ProcessId;
  HWND Owner;
  HWND Dialog;
};

BOOL CALLBACK FindOwnedDialog(HWND window, LPARAM context) {
  auto* search = reinterpret_cast<TDialogSearch*>(context);
  DWORD processId = 0;
  GetWindowThreadProcessId(window, &processId);
  wchar_t className[16] = L"";
  GetClassNameW(window, className, 16);
  if (processId != search->ProcessId || window == search->Owner || !IsWindowVisible(window) ||
      std::wcscmp(className, L"#32770") != 0)
    return TRUE;
  search->Dialog = window;
  return FALSE;
}

// The dialog (print dialog, error box) the program of `window` shows over it, within `seconds`; nullptr if none.
HWND WaitForDialog(HWND window, double seconds) {
  DWORD processId = 0;
  GetWindowThreadProcessId(window, &processId);
  TDialogSearch search{processId, window, nullptr};
  for (const double end = Now() + seconds; !search.Dialog && Now() < end;) {
    EnumWindows(FindOwnedDialog, reinterpret_cast<LPARAM>(&search));
    if (!search.Dialog) Sleep(1);
  }
  return search.Dialog;
}

// One kousuan started for timing its commands, and the name its figures go under.
struct TTimed {
  std::unique_ptr<TStarted> Started;
  std::wstring Suffix;  // "@program" when several programs are compared
};

std::vector<TTimed> StartAll(const std::vector<std::wstring>& programs) {
  std::vector<TTimed> timed;
  for (const std::wstring& program : programs) {
    timed.push_back({std::make_unique<TStarted>(program), programs.size() > 1 ? L"@" + program : L""});
    if (!timed.back().Started->Window()) return {};
  }
  return timed;
}

int TimeGenerate(int runs, const std::vector<std::wstring>& programs) {
  struct TCase {
    std::wstring Name;
    std::wstring Range;
    const char* Operation;
    std::wstring Rows;
    std::wstring ClearName;  // the Clear after it is timed under this name, if any
  };
  // An empty range or rows is the field's text at start.
  const std::vector<TCase> cases = {{L"generate_default", L"", "RadioButton1", L"", L""},
                                    {L"generate_division_2147483647", L"2147483647", "RadioButton5", L"", L""},
                                    {L"generate_full", L"", "RadioButton1", L"640", L"clear_full"}};
  const std::vector<TTimed> timed = StartAll(programs);
  if (timed.empty()) return 1;
  // GetWindowText does not reach into an edit box of another process; WM_GETTEXT does.
  const auto fieldText = [](HWND window, const char* field) {
    wchar_t text[64] = L"";
    SendMessageW(Control(window, field), WM_GETTEXT, 64, reinterpret_cast<LPARAM>(text));
    return std::wstring(text);
  };
  std::vector<std::wstring> startingRange, startingRows;
  for (const TTimed& program : timed) {
    startingRange.push_back(fieldText(program.Started->Window(), "Edit1"));
    startingRows.push_back(fieldText(program.Started->Window(), "Edit2"));
  }
  std::map<std::wstring, std::vector<double>> seconds;
  std::vector<std::wstring> order;
  const auto record = [&](const std::wstring& name, double value) {
    if (!seconds.contains(name)) order.push_back(name);
    seconds[name].push_back(value);
  };
  for (int run = 0; run < runs; ++run)
    for (const TCase& c : cases)
      for (std::size_t i = 0; i < timed.size(); ++i) {
        const TTimed& program = timed[i];
        const HWND window = program.Started->Window();
        const HWND generate = Control(window, "Button1"), clear = Control(window, "Button2");
        const HWND range = Control(window, "Edit1"), rows = Control(window, "Edit2");
        const HWND operation = Control(window, c.Operation);
        if (!generate || !clear || !range || !rows || !operation) {
          std::fwprintf(stderr, L"cannot find Generate, Clear, the range, the rows or the operations\n");
          return 1;
        }
        const std::wstring rangeText = c.Range.empty() ? startingRange[i] : c.Range;
        SendMessageW(range, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(rangeText.c_str()));
        const std::wstring rowsText = c.Rows.empty() ? startingRows[i] : c.Rows;
        SendMessageW(rows, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(rowsText.c_str()));
        if (!Click(operation)) return 1;
        double start = Now();
        if (!Click(generate)) return 1;
        record(c.Name + program.Suffix, Now() - start);
        start = Now();
        if (!Click(clear)) return 1;
        if (!c.ClearName.empty()) record(c.ClearName + program.Suffix, Now() - start);
      }
  for (const std::wstring& name : order) PrintTimes(name, seconds[name]);
  return 0;
}

// Generate with a layout at the edge of what the fields allow, which ends in the error box: from the click until the
// box is up, as the user waits for it. The box is then closed and the text area cleared.
int TimeExtremeLayouts(int runs, const std::vector<std::wstring>& programs) {
  struct TCase {
    std::wstring Name;
    std::vector<std::pair<const char*, std::wstring>> Fields;  // set from the starting settings
  };
  // A row spacing is read only between two rows.
  const std::vector<TCase> cases = {{L"extreme_one_row_100000_columns", {{"Edit2", L"1"}, {"Edit3", L"100000"}}},
                                    {L"extreme_column_spacing_2147483647", {{"Edit2", L"1"}, {"Edit4", L"2147483647"}}},
                                    {L"extreme_row_spacing_2147483647", {{"Edit2", L"2"}, {"Edit5", L"2147483647"}}},
                                    {L"extreme_rows_2147483647", {{"Edit2", L"2147483647"}}}};
  const std::vector<TTimed> timed = StartAll(programs);
  if (timed.empty()) return 1;
  std::map<std::wstring, std::vector<double>> seconds;
  std::vector<std::wstring> order;
  for (int run = 0; run < runs; ++run)
    for (const TCase& c : cases)
      for (const TTimed& program : timed) {
        const HWND window = program.Started->Window();
        const HWND generate = Control(window, "Button1"), clear = Control(window, "Button2");
        if (!generate || !clear) {
          std::fwprintf(stderr, L"cannot find Generate or Clear\n");
          return 1;
        }
        std::vector<std::pair<HWND, std::wstring>> kept;
        for (const auto& [name, text] : c.Fields) {
          const HWND field = Control(window, name);
          wchar_t before[64] = L"";
          SendMessageW(field, WM_GETTEXT, 64, reinterpret_cast<LPARAM>(before));
          kept.emplace_back(field, before);
          SendMessageW(field, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text.c_str()));
        }
        const double start = Now();
        PostMessageW(generate, BM_CLICK, 0, 0);
        const HWND box = WaitForDialog(window, 300);
        if (!box) {
          std::fwprintf(stderr, L"%ls showed no error box\n", c.Name.c_str());
          return 1;
        }
        if (!seconds.contains(c.Name + program.Suffix)) order.push_back(c.Name + program.Suffix);
        seconds[c.Name + program.Suffix].push_back(Now() - start);
        PostMessageW(box, WM_COMMAND, IDOK, 0);
        while (IsWindow(box)) Sleep(1);
        DWORD_PTR result = 0;
        if (!SendMessageTimeoutW(window, WM_NULL, 0, 0, SMTO_NORMAL, 600000, &result)) return 1;
        for (const auto& [field, text] : kept)
          SendMessageW(field, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text.c_str()));
        if (!Click(clear)) return 1;
      }
  for (const std::wstring& name : order) PrintTimes(name, seconds[name]);
  return 0;
}

int TimePrint(int runs, const std::vector<std::wstring>& programs) {
  const std::vector<TTimed> timed = StartAll(programs);
  if (timed.empty()) return 1;
  for (const TTimed& program : timed) {
    const HWND generate = Control(program.Started->Window(), "Button1");
    if (!generate || !Control(program.Started->Window(), "Button3") || !Click(generate)) {
      std::fwprintf(stderr, L"cannot find or click Generate and Print\n");
      return 1;
    }
  }
  std::vector<std::vector<double>> seconds(timed.size());
  for (int run = 0; run < runs; ++run)
    for (std::size_t i = 0; i < timed.size(); ++i) {
      const HWND window = timed[i].Started->Window();
      DWORD processId = 0;
      GetWindowThreadProcessId(window, &processId);
      const double start = Now();
      // The command waits in the print dialog: it is clicked without waiting, and the dialog answered.
      PostMessageW(Control(window, "Button3"), BM_CLICK, 0, 0);
      TDialogSearch search{processId, window, nullptr};
      for (int tries = 0; tries < 30000 && !search.Dialog; ++tries) {
        EnumWindows(FindOwnedDialog, reinterpret_cast<LPARAM>(&search));
        if (!search.Dialog) Sleep(1);
      }
      const HWND ok = search.Dialog ? GetDlgItem(search.Dialog, IDOK) : nullptr;
      if (!ok) {
        std::fwprintf(stderr, L"no print dialog with an OK button\n");
        return 1;
      }
      PostMessageW(ok, BM_CLICK, 0, 0);
      DWORD_PTR result = 0;
      while (IsWindow(search.Dialog)) Sleep(1);
      if (!SendMessageTimeoutW(window, WM_NULL, 0, 0, SMTO_NORMAL, 600000, &result)) return 1;
      seconds[i].push_back(Now() - start);
    }
  for (std::size_t i = 0; i < timed.size(); ++i) PrintTimes(L"print_default" + timed[i].Suffix, seconds[i]);
  return 0;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  const std::wstring mode = argc > 1 ? argv[1] : L"";
  if (argc < 4 || (mode != L"start" && mode != L"generate" && mode != L"extreme" && mode != L"print")) {
    std::fwprintf(stderr,
                  L"usage: window_timer start <runs> <program.exe>... | generate|extreme|print <runs> "
                  L"<kousuan.exe>...\n");
    return 2;
  }
  const int runs = std::max(1, _wtoi(argv[2]));
  const std::vector<std::wstring> programs(argv + 3, argv + argc);
  if (mode == L"start") return TimeStarts(runs, programs);
  if (mode == L"generate") return TimeGenerate(runs, programs);
  if (mode == L"extreme") return TimeExtremeLayouts(runs, programs);
  return TimePrint(runs, programs);
}
