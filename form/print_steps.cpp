#include "print_steps.h"

#include "field_conversion.h"

namespace kousuan {

void PrintCommand(const TPrintSteps& steps) {
  if (steps.ExecutePrintDialog()) steps.PrintTextArea();
}

void RepeatGenerateCommand(std::string_view copiesText, const TPrintSteps& steps) {
  const int copies = ParseFieldInt(copiesText);
  if (!steps.ExecutePrintDialog()) return;
  for (int copy = 0; copy < copies; ++copy) {
    steps.Clear();
    steps.Generate();
    steps.PrintTextArea();
  }
}

}  // namespace kousuan
