// The answer key of a full text area (65,536 characters of generated worksheets), composed as the print
// command does before printing: default worksheets, and wide mixed multiplication and division whose answers
// overflow their blanks and carry remainders.

#include <benchmark/benchmark.h>

#include <string>

#include "answer_key.h"
#include "errors.h"
#include "headless_form.h"
#include "text_capacity.h"
#include "worksheet_generator.h"

namespace {

using namespace kousuan;

std::string FullTextArea(TOperationKind kind, TLimitMode mode, const char* range) {
  THeadlessWorksheetForm form;
  form.SetOperation(kind);
  form.SetLimitMode(mode);
  form.SetField(TWorksheetField::Edit1, range);
  TRandomSource random(1);
  try {
    for (;;) GenerateWorksheet(form, random);
  } catch (const ETextCapacityError&) {
  }
  return form.Text();
}

void ComposeAnswerKey(benchmark::State& state, TOperationKind kind, TLimitMode mode, const char* range) {
  const std::string text = FullTextArea(kind, mode, range);
  if (Utf16Length(text) != kTextCapacity) state.SkipWithError("the text area is not full");
  for (auto _ : state) benchmark::DoNotOptimize(AnswerKey(text));
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}

BENCHMARK_CAPTURE(ComposeAnswerKey, default_worksheets, TOperationKind::okAdd, TLimitMode::lmResult, "100")
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(ComposeAnswerKey, wide_multiply_divide, TOperationKind::okMultiplyDivide, TLimitMode::lmOperands,
                  "2147483647")
    ->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
