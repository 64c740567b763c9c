#pragma once

#include <windows.h>

#include <exception>

#include "dialogs.h"

namespace kousuan {

// The program's one error handler: shows the error in a stop box with a single OK button, modal to `owner`,
// titled with the application's title, and returns when the user has closed it.
void ShowException(HWND owner, const std::exception& error, IDialogs& dialogs);

}  // namespace kousuan
