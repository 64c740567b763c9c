#pragma once

#include <chrono>

namespace kousuan {

// Keeps a run that runs away from taking the machine: while it lives the process's address space is capped at
// 1 GiB, so that a runaway allocation fails at once, and an alarm ends a hang after ten minutes. Where no such
// cap exists (the sanitizers reserve their own address space; Windows sets none on a process by itself) the
// peak memory, checked afterwards, and the test runner's timeout stand in.
class TRunawayGuard {
 public:
  TRunawayGuard();
  ~TRunawayGuard();
  TRunawayGuard(const TRunawayGuard&) = delete;
  TRunawayGuard& operator=(const TRunawayGuard&) = delete;

 private:
  unsigned long long savedLimit_ = 0;
  bool capped_ = false;
};

// The most memory the process has held in physical memory so far, in kilobytes.
long PeakResidentKilobytes();

}  // namespace kousuan
