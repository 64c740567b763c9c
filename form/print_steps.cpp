#include "print_steps.h"

#include "field_conversion.h"

namespace kousuan {

void PrintCommand(const TPrintSteps& steps) {
  if (steps.ExecutePrintDialog()) steps.PrintTextArea();
}

void RepeatGenerateCommand(std::string_view copiesText, const TPrintSteps& steps) {
  const int copies = ParseFieldInt(copiesText);
  if (!steps.ExecutePrintDialog()) return;
  if (copies <= 0) return;
  const auto progress = OpenPrintProgress(steps.OpenProgress);
  for (int copy = 1; copy <= copies; ++copy) {
    steps.Clear();
    steps.Generate();
    // Said once the copy stands in the text area, so that the window shows the copy being sent.
    progress->Say(CopyProgressLine(copy, copies));
    steps.PrintTextArea();
    if (progress->Cancelled()) return;
  }
}

}  // namespace kousuan
