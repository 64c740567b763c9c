// What a user waits for when printing: Print of a default worksheet and of its answer key, and Repeat generate
// of 10 copies, each from the click until the last job is in the spooler's hands, the print dialog confirmed at
// once. Run it through scripts/measure-printing.sh, which gives it a private spooler to print to.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QLineEdit>
#include <QPrintDialog>
#include <QTimer>

#include "main.h"

namespace {

using kousuan::TForm1;

// Confirms every print dialog as soon as it shows.
class TConfirmPrintDialogs {
 public:
  TConfirmPrintDialogs() {
    QObject::connect(&timer_, &QTimer::timeout, [] {
      if (auto* dialog = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget())) dialog->accept();
    });
    timer_.start(1);
  }

 private:
  QTimer timer_;
};

void PrintDefaultWorksheet(benchmark::State& state) {
  TForm1 form;
  form.show();
  form.Button1Click();
  TConfirmPrintDialogs confirm;
  for (auto _ : state) form.Button3Click();
}
BENCHMARK(PrintDefaultWorksheet)->Unit(benchmark::kMillisecond)->Iterations(1);

void PrintAnswerKeyOfDefaultWorksheet(benchmark::State& state) {
  TForm1 form;
  form.show();
  form.Button1Click();
  TConfirmPrintDialogs confirm;
  for (auto _ : state) form.PrintAnswers1Click();
}
BENCHMARK(PrintAnswerKeyOfDefaultWorksheet)->Unit(benchmark::kMillisecond)->Iterations(1);

void RepeatGenerateTenCopies(benchmark::State& state) {
  TForm1 form;
  form.show();
  form.Edit6->setText(QStringLiteral("10"));
  TConfirmPrintDialogs confirm;
  for (auto _ : state) form.Button5Click();
}
BENCHMARK(RepeatGenerateTenCopies)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
