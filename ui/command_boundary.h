#pragma once

#include <exception>
#include <utility>

#include "error_box.h"

class QWidget;

namespace kousuan {

// Runs one command from a Qt signal. An error ends the command where it arose and goes to the error box
// here, so no exception ever unwinds through Qt's own frames.
template <class Command>
void RunCommand(QWidget* owner, Command&& command) noexcept {
  try {
    std::forward<Command>(command)();
  } catch (const std::exception& error) {
    ShowException(owner, error);
  }
}

}  // namespace kousuan
