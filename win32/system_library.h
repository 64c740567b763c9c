#pragma once

#include <windows.h>

namespace kousuan {

// A function of a system library, the library loaded the first time one of its functions is asked for. The common
// dialogs and the print spooler are reached this way, so that starting the program does not load them and the
// libraries they bring along (under Wine, a good part of a start) for commands the user may never give. Throws
// std::runtime_error when the library or the function is missing.
FARPROC SystemProcedure(const wchar_t* library, const char* name);

template <class Function>
Function* SystemFunction(const wchar_t* library, const char* name) {
  // Through the generic function type, which any function pointer converts to and from.
  return reinterpret_cast<Function*>(reinterpret_cast<void (*)()>(SystemProcedure(library, name)));
}

}  // namespace kousuan
