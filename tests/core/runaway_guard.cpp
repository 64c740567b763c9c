/*
 * Lowers the process's address-space limit and starts an alarm while a guard lives, then undoes
 * both; on Windows the guard does nothing. The peak memory is read separately and needs no guard.
 */
#include "runaway_guard.h"

#ifdef _WIN32
#include <windows.h>
// psapi.h needs windows.h first.
#include <psapi.h>
#else
#include <sys/resource.h>
#include <unistd.h>
#endif

#include <algorithm>

namespace kousuan {

#ifdef _WIN32

TRunawayGuard::TRunawayGuard() = default;
TRunawayGuard::~TRunawayGuard() = default;

long PeakResidentKilobytes() {
  PROCESS_MEMORY_COUNTERS counters{};
  counters.cb = sizeof counters;
  if (!GetProcessMemoryInfo(GetCurrentProcess(), &counters, sizeof counters)) return 0;
  return static_cast<long>(counters.PeakWorkingSetSize / 1024);
}

#else

TRunawayGuard::TRunawayGuard() {
#if !defined(__SANITIZE_ADDRESS__)
  rlimit addressSpace{};
  getrlimit(RLIMIT_AS, &addressSpace);
  savedLimit_ = addressSpace.rlim_cur;
  rlimit capped = addressSpace;
  // Only the soft limit moves, and never upwards. The hard limit stays as it was, which lets the
  // destructor raise the soft one again without privileges.
  capped.rlim_cur = std::min<rlim_t>(addressSpace.rlim_cur, rlim_t{1} << 30);
  capped_ = setrlimit(RLIMIT_AS, &capped) == 0;
#endif
  alarm(600);
}

TRunawayGuard::~TRunawayGuard() {
  alarm(0);
  // Without a successful cap there is no limit to put back.
  if (capped_) {
    rlimit addressSpace{};
    getrlimit(RLIMIT_AS, &addressSpace);
    addressSpace.rlim_cur = savedLimit_;
    setrlimit(RLIMIT_AS, &addressSpace);
  }
}

long PeakResidentKilobytes() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss;
}

#endif

}  // namespace kousuan
