#pragma once

#include <functional>
#include <string_view>

#include "print_progress.h"

namespace kousuan {

// The window's own steps that Print and Repeat generate are made of. Each edition fills them in with its
// toolkit; the order in which the commands take them is the same everywhere.
struct TPrintSteps {
  std::function<bool()> ExecutePrintDialog;  // true when the dialog was confirmed
  std::function<void()> Clear;               // the Clear command
  std::function<void()> Generate;            // the Generate command
  std::function<void()> PrintTextArea;       // one job of the text area as it stands, without a dialog
  TOpenPrintProgress OpenProgress;           // the progress window of a run of copies; none when empty
};

// Print: the dialog, and when it is confirmed, one job of the text area.
void PrintCommand(const TPrintSteps& steps);

// Repeat generate: converts the copies text first, so an invalid one stops the command before the dialog is
// shown; then, once the dialog is confirmed, clears, generates and prints that many times (none for 0 or
// fewer). An error ends the loop where it arises; the copies before it have been printed. While the copies print,
// the progress window says which one is printing; 取消 there ends the loop once the job being sent is done, and
// what was printed stays printed, as after an error.
void RepeatGenerateCommand(std::string_view copiesText, const TPrintSteps& steps);

}  // namespace kousuan
