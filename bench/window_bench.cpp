// The window's costs a user waits for: opening it, one Generate with the starting settings into an empty text area,
// and Generate with a layout at the edge of what the fields allow, until its error (the full text area). Runs on the
// offscreen platform unless another one is asked for.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QLineEdit>
#include <QTest>

#include "errors.h"
#include "main.h"
#include "rich_edit.h"

namespace {

using kousuan::ETextCapacityError;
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

// The rows and one field, as window_timer sets them for the Windows edition.
struct TExtremeLayout {
  const char* Rows;
  QLineEdit* TForm1::*Field;
  const char* Text;
};
const TExtremeLayout kExtremeLayouts[] = {{"1", &TForm1::Edit3, "100000"},
                                          {"1", &TForm1::Edit4, "2147483647"},
                                          {"2", &TForm1::Edit5, "2147483647"},
                                          {"2147483647", &TForm1::Edit2, "2147483647"}};

void GenerateAnExtremeLayout(benchmark::State& state, int which) {
  const TExtremeLayout& layout = kExtremeLayouts[which];
  TForm1 form;
  form.show();
  if (!QTest::qWaitForWindowExposed(&form)) state.SkipWithError("the window was not shown");
  form.Edit2->setText(QString::fromLatin1(layout.Rows));
  (form.*layout.Field)->setText(QString::fromLatin1(layout.Text));
  for (auto _ : state) {
    try {
      form.Button1Click();
      state.SkipWithError("the layout ended without its error");
    } catch (const ETextCapacityError&) {
    }
    QApplication::processEvents();  // the text area lays out and paints the full text, as under the error box
    state.PauseTiming();
    form.Button2Click();
    QApplication::processEvents();
    state.ResumeTiming();
  }
}
BENCHMARK_CAPTURE(GenerateAnExtremeLayout, one_row_100000_columns, 0)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(GenerateAnExtremeLayout, column_spacing_2147483647, 1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(GenerateAnExtremeLayout, row_spacing_2147483647, 2)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(GenerateAnExtremeLayout, rows_2147483647, 3)->Unit(benchmark::kMillisecond);

}  // namespace
