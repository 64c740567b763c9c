#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "print_progress.h"
#include "random_source.h"
#include "worksheet_form.h"

namespace kousuan {

// The copy number a class set writes on a copy's worksheet and on its key, so that the two can be matched
// once the stack is shuffled: "第 3 份".
std::string CopyMark(std::int64_t copy);

// Where the copies of one class set draw their problems from. A single value, drawn from the process source
// when the command starts, seeds every copy's own source; a copy's worksheet can then be drawn again for its key
// from the copy's number alone. Nothing is kept per copy, however many there are, and the process source moves
// on by that one draw.
class TClassSetSources {
 public:
  explicit TClassSetSources(TRandomSource& process);

  // The source copy `copy` (1, 2, …) draws from, at its start: the same every time it is asked for.
  TRandomSource Source(std::int64_t copy) const;

 private:
  std::uint64_t base_;
};

// The window's steps a class set is made of. Each edition fills them in with its toolkit.
struct TClassSetSteps {
  std::function<bool()> ExecutePrintDialog;  // true when the dialog was confirmed
  std::function<void()> Clear;               // the Clear command
  // The Generate command, drawing from `random` and writing `mark` on the header.
  std::function<void(TRandomSource& random, std::string_view mark)> Generate;
  std::function<void()> PrintTextArea;  // one job of the text area as it stands, without a dialog
  // One job of `text` as the text area would print it (its font), without a dialog: an answer key.
  std::function<void(const std::string& text)> PrintText;
  TOpenPrintProgress OpenProgress;  // the progress window of the run; none when empty
};

// Repeat generate with answer keys. As Repeat generate: converts the copies text first, so an invalid one stops
// the command before the dialog is shown; then, once the dialog is confirmed, clears, generates and prints each
// copy as its own job (none for 0 or fewer), with its copy mark on its header. Then the answer keys of all the
// copies in the same order, each its own job and carrying its copy's mark: each worksheet is generated again from
// its copy's source under `settings` (the window's fields, which nothing can change while the command runs), so
// no worksheet is kept. An error ends the command where it arises; what was printed before it stays printed. While
// the jobs print, the progress window says which copy or key is printing; 取消 there ends the command once the
// job being sent is done, as an error would, and says nothing more.
void ClassSetCommand(std::string_view copiesText, IWorksheetForm& settings, const TClassSetSteps& steps,
                     TRandomSource& process = ProcessRandom());

// The text the Generate command leaves in a cleared text area, drawn from `random` with `mark` on its header,
// made under `settings` without touching the text area.
std::string WorksheetText(IWorksheetForm& settings, TRandomSource& random, std::string_view mark);

}  // namespace kousuan
