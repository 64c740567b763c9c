/*
 * Replaces the global allocation functions to keep a running count of heap bytes and its peak.
 * Both counters are atomic, so threads can allocate at once.
 */
#include "heap_ceiling.h"

#include <malloc.h>

#include <atomic>
#include <cstdlib>
#include <new>

namespace kousuan {
namespace {

std::atomic<std::size_t> inUse{0};
std::atomic<std::size_t> peak{0};

}  // namespace

std::size_t HeapPeakBytes() { return peak.load(); }

void ResetHeapPeak() { peak.store(inUse.load()); }

}  // namespace kousuan

// The replaceable allocation functions; the array and non-throwing forms of the library come through these.
void* operator new(std::size_t size) {
  using namespace kousuan;
  if (size > kHeapCeiling - inUse.load()) throw std::bad_alloc();
  void* block = std::malloc(size ? size : 1);
  if (!block) throw std::bad_alloc();
  // _msize gives the block's real size, and delete subtracts the same measure, so the count
  // balances.
  const std::size_t now = inUse += _msize(block);
  for (std::size_t seen = peak.load(); now > seen && !peak.compare_exchange_weak(seen, now);) {
  }
  return block;
}

void operator delete(void* block) noexcept {
  if (!block) return;
  kousuan::inUse -= _msize(block);
  std::free(block);
}

void operator delete(void* block, std::size_t) noexcept { operator delete(block); }
