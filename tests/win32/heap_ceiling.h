#pragma once

#include <cstddef>

namespace kousuan {

// The C++ heap of the program this is linked into has a ceiling: an allocation that would take the bytes in use
// past it fails at once with std::bad_alloc, so a run that builds text without bound ends in an error instead of
// taking the shared machine's memory. The ceiling is far above what any correct run needs.
inline constexpr std::size_t kHeapCeiling = std::size_t{1} << 30;

// The most the C++ heap has held at once since the last call of ResetHeapPeak, in bytes.
std::size_t HeapPeakBytes();
void ResetHeapPeak();

}  // namespace kousuan
