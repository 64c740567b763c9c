/*
 * Turns a caught exception's UTF-8 message into the error box's text and shows it through
 * IDialogs.
 */
#include "error_box.h"

#include "application_window.h"
#include "error_text.h"
#include "wide_text.h"

namespace kousuan {

void ShowException(HWND owner, const std::exception& error, IDialogs& dialogs) {
  dialogs.ShowMessage(owner, Utf8ToWide(ErrorBoxText(error.what())), ProgramTitle(), MB_ICONSTOP | MB_OK);
}

}  // namespace kousuan
