// The window's two costs a user waits for: opening it, and one Generate with the starting settings into an
// empty text area. Runs on the offscreen platform unless another one is asked for.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTest>

#include "main.h"
#include "rich_edit.h"

namespace {

using kousuan::TForm1;

void OpenWindow(benchmark::State& state) {
  for (auto _ : state) {
    TForm1 form;
    form.show();
    if (!QTest::qWaitForWindowExposed(&form)) state.SkipWithError("the window was not shown");
  }
}
BENCHMARK(OpenWindow)->Unit(benchmark::kMillisecond);

void GenerateWithStartingSettings(benchmark::State& state) {
  TForm1 form;
  form.show();
  if (!QTest::qWaitForWindowExposed(&form)) state.SkipWithError("the window was not shown");
  for (auto _ : state) {
    form.Button1Click();
    QApplication::processEvents();  // the text area lays out and paints what was appended
    state.PauseTiming();
    form.Button2Click();
    QApplication::processEvents();
    state.ResumeTiming();
  }
}
BENCHMARK(GenerateWithStartingSettings)->Unit(benchmark::kMillisecond);

}  // namespace
