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
    progress->Say(CopyProgressLine(copy, copies));
    steps.Clear();
    steps.Generate();
    steps.PrintTextArea();
    if (progress->Cancelled()) return;
  }
}

}  // namespace kousuan
