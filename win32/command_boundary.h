#pragma once

#include <windows.h>

#include <exception>
#include <utility>

#include "dialogs.h"
#include "error_box.h"

namespace kousuan {

// Runs one command from a window's message. An error ends the command where it arose and goes to the error box
// here, so no exception ever unwinds through a window procedure.
template <class Command>
void RunCommand(HWND owner, IDialogs& dialogs, Command&& command) noexcept {
  try {
    std::forward<Command>(command)();
  } catch (const std::exception& error) {
    ShowException(owner, error, dialogs);
  }
}

}  // namespace kousuan
