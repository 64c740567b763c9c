// Problems drawn per second for every operator at ranges from 10 to the largest, with the program's drawing
// ("new/…") and the plain rejection loop ("literal/…"), and whole worksheets into the headless form.
// scripts/bench.sh runs it and prints the ratios.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>

#include "headless_form.h"
#include "literal_drawing.h"
#include "problem_drawing.h"
#include "worksheet_generator.h"

namespace {

using namespace kousuan;

constexpr std::int64_t kRanges[] = {10, 100, 10'000, 1'000'000, 100'000'000, 2'147'483'647};
struct TNamedOperator {
  char op;
  const char* name;  // "/" cannot stand in a benchmark name that the script splits at "/"
};
constexpr TNamedOperator kOperators[] = {{'+', "add"}, {'-', "subtract"}, {'x', "multiply"}, {'/', "divide"}};

void DrawNew(benchmark::State& state, char op, std::int32_t range) {
  TRandomSource random(1);
  for (auto _ : state) benchmark::DoNotOptimize(DrawProblem(op, TLimitMode::lmResult, range, random));
  state.SetItemsProcessed(state.iterations());
}

void DrawOld(benchmark::State& state, char op, std::int64_t range) {
  TRandomSource random(1);
  for (auto _ : state) benchmark::DoNotOptimize(bench::DrawLiterally(op, range, random));
  state.SetItemsProcessed(state.iterations());
}

void Worksheet(benchmark::State& state, TOperationKind kind, const char* range) {
  TRandomSource random(1);
  for (auto _ : state) {
    THeadlessWorksheetForm form;
    form.SetOperation(kind);
    form.SetField(TWorksheetField::Edit1, range);
    GenerateWorksheet(form, random);
    benchmark::DoNotOptimize(form.Text().data());
  }
}

const int kRegistered = [] {
  for (const auto [op, opName] : kOperators) {
    for (const std::int64_t range : kRanges) {
      const std::string suffix = std::string(opName) + "/" + std::to_string(range);
      benchmark::RegisterBenchmark(("new/" + suffix).c_str(), DrawNew, op, static_cast<std::int32_t>(range));
      // One literal division at the largest range takes seconds: a single timed iteration of each is enough
      // to show the ratio, and keeps the whole run within a minute.
      auto* old = benchmark::RegisterBenchmark(("literal/" + suffix).c_str(), DrawOld, op, range);
      if (range >= 100'000'000 && (op == 'x' || op == '/')) old->Iterations(op == '/' ? 2 : 20);
    }
  }
  benchmark::RegisterBenchmark("worksheet/default", Worksheet, TOperationKind::okAdd, "100");
  benchmark::RegisterBenchmark("worksheet/division/2147483647", Worksheet, TOperationKind::okDivide, "2147483647");
  benchmark::RegisterBenchmark("worksheet/multiplication/2147483647", Worksheet, TOperationKind::okMultiply,
                               "2147483647");
  return 0;
}();

}  // namespace

BENCHMARK_MAIN();
