// Times Windows programs from their start to their window: each run starts the program, waits until one of its
// top-level windows is visible and has answered a message (so its start-up work is done and its message loop
// runs), then closes it. The programs take turns, so that a slow moment of a shared machine falls on all of them.
//
//   start_to_window.exe <runs> <program.exe>...
// prints, per program, the median and the fastest run in milliseconds.
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cwchar>
#include <string>
#include <vector>

namespace {

struct TFound {
  DWORD ProcessId;
  HWND Window;
};

BOOL CALLBACK FindVisibleWindow(HWND window, LPARAM context) {
  auto* found = reinterpret_cast<TFound*>(context);
  DWORD processId = 0;
  GetWindowThreadProcessId(window, &processId);
  if (processId != found->ProcessId || !IsWindowVisible(window)) return TRUE;
  found->Window = window;
  return FALSE;
}

double Seconds(LARGE_INTEGER from, LARGE_INTEGER to) {
  LARGE_INTEGER frequency;
  QueryPerformanceFrequency(&frequency);
  return static_cast<double>(to.QuadPart - from.QuadPart) / static_cast<double>(frequency.QuadPart);
}

// One start of the program; the time to its window in seconds, or a negative value when it showed none.
double TimeOneStart(const std::wstring& program) {
  std::wstring commandLine = L"\"" + program + L"\"";
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION process{};
  LARGE_INTEGER start, shown;
  QueryPerformanceCounter(&start);
  if (!CreateProcessW(program.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                      &process)) {
    std::fwprintf(stderr, L"cannot start %ls (error %lu)\n", program.c_str(), GetLastError());
    return -1;
  }
  TFound found{process.dwProcessId, nullptr};
  for (int tries = 0; tries < 60000 && !found.Window; ++tries) {
    EnumWindows(FindVisibleWindow, reinterpret_cast<LPARAM>(&found));
    if (!found.Window) {
      if (WaitForSingleObject(process.hProcess, 1) == WAIT_OBJECT_0) break;
    }
  }
  double seconds = -1;
  DWORD_PTR result = 0;
  if (found.Window && SendMessageTimeoutW(found.Window, WM_NULL, 0, 0, SMTO_NORMAL, 60000, &result)) {
    QueryPerformanceCounter(&shown);
    seconds = Seconds(start, shown);
    PostMessageW(found.Window, WM_CLOSE, 0, 0);
  } else {
    std::fwprintf(stderr, L"%ls showed no window\n", program.c_str());
  }
  if (WaitForSingleObject(process.hProcess, 10000) != WAIT_OBJECT_0) TerminateProcess(process.hProcess, 1);
  CloseHandle(process.hThread);
  CloseHandle(process.hProcess);
  return seconds;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  if (argc < 3) {
    std::fwprintf(stderr, L"usage: start_to_window <runs> <program.exe>...\n");
    return 2;
  }
  const int runs = std::max(1, _wtoi(argv[1]));
  const std::vector<std::wstring> programs(argv + 2, argv + argc);
  std::vector<std::vector<double>> times(programs.size());
  for (int run = 0; run < runs; ++run)
    for (std::size_t i = 0; i < programs.size(); ++i) {
      const double seconds = TimeOneStart(programs[i]);
      if (seconds < 0) return 1;
      times[i].push_back(seconds);
    }
  for (std::size_t i = 0; i < programs.size(); ++i) {
    std::sort(times[i].begin(), times[i].end());
    std::wprintf(L"%ls median_ms %.1f fastest_ms %.1f\n", programs[i].c_str(), times[i][times[i].size() / 2] * 1000,
                 times[i].front() * 1000);
  }
  return 0;
}
