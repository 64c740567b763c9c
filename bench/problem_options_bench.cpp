// The problem options' cost. "sheet/<kind>/<option>/<range>": Generate of a full text area under one option, against
// "sheet/<kind>/default/<range>", the window's own full text area of the same kind. Cells under an option may be
// wider than the window's (a third number, a blank, a remainder) or as wide, so a full text area may hold fewer
// problems: each sheet has as many rows as fit its own cells, and its label says how many problems that is.
// scripts/bench.sh prints each sheet's time against its default's, and the time per problem against its default's.
// "count/<settings>": building the set of problems the dialog counts, from nothing (the count keeps the last two
// sets, which a dialog changing its choices does not hit), at the largest range each pattern is counted at.
//
//   problem_options_bench [--benchmark_filter=...]

#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>

#include "errors.h"
#include "headless_form.h"
#include "problem_set.h"
#include "worksheet_generator.h"

namespace {

using namespace kousuan;
using enum TOperationKind;

struct TNamedOptions {
  const char* name;
  TOperationKind kind;
  TProblemOptions options;
};

TProblemOptions With(void (*set)(TProblemOptions&)) {
  TProblemOptions options;
  set(options);
  return options;
}

const TNamedOptions kSheets[] = {
    {"add/default", okAdd, {}},
    {"add/carry", okAdd, With([](TProblemOptions& o) { o.Carry = TCarryRule::crAlways; })},
    {"add/no-carry", okAdd, With([](TProblemOptions& o) { o.Carry = TCarryRule::crNever; })},
    {"add/blank-number", okAdd, With([](TProblemOptions& o) { o.Blank = TBlankPlace::bpOperand; })},
    {"add/blank-either", okAdd, With([](TProblemOptions& o) { o.Blank = TBlankPlace::bpBoth; })},
    {"add/three-numbers", okAdd, With([](TProblemOptions& o) { o.Numbers = 3; })},
    {"add/no-repeats", okAdd, With([](TProblemOptions& o) { o.NoRepeats = true; })},
    {"add/not-too-easy", okAdd, With([](TProblemOptions& o) { o.NotTooEasy = true; })},
    {"subtract/default", okSubtract, {}},
    {"subtract/borrow", okSubtract, With([](TProblemOptions& o) { o.Carry = TCarryRule::crAlways; })},
    {"subtract/no-borrow", okSubtract, With([](TProblemOptions& o) { o.Carry = TCarryRule::crNever; })},
    {"multiply/default", okMultiply, {}},
    {"multiply/table", okMultiply, With([](TProblemOptions& o) { o.Table = TTableRule::trWithinTable; })},
    {"multiply/no-repeats", okMultiply, With([](TProblemOptions& o) { o.NoRepeats = true; })},
    {"divide/default", okDivide, {}},
    {"divide/table", okDivide, With([](TProblemOptions& o) { o.Table = TTableRule::trWithinTable; })},
    {"divide/exact", okDivide, With([](TProblemOptions& o) { o.Remainder = TRemainderRule::rrExact; })},
    {"divide/remainder", okDivide, With([](TProblemOptions& o) { o.Remainder = TRemainderRule::rrAlways; })},
};

void Fill(THeadlessWorksheetForm& form, TOperationKind kind, const TProblemOptions& options, const char* range,
          std::int32_t rows) {
  form.SetOperation(kind);
  form.SetField(TWorksheetField::Edit1, range);
  form.SetField(TWorksheetField::Edit2, std::to_string(rows));
  form.SetProblemOptions(options);
}

// The rows of a full text area: the most whose sheet fits, less a twentieth, so that the sheets drawn after it fit
// too though their numbers differ in length.
std::int32_t FullRows(TOperationKind kind, const TProblemOptions& options, const char* range) {
  const auto fits = [&](std::int32_t rows) {
    THeadlessWorksheetForm form;
    Fill(form, kind, options, range, rows);
    TRandomSource random(1);
    try {
      GenerateWorksheet(form, random);
      return true;
    } catch (const ETextCapacityError&) {
      return false;
    }
  };
  std::int32_t fitting = 1, failing = 4096;
  while (failing - fitting > 1) {
    const std::int32_t middle = fitting + (failing - fitting) / 2;
    (fits(middle) ? fitting : failing) = middle;
  }
  return fitting - fitting / 20;
}

void Sheet(benchmark::State& state, TOperationKind kind, TProblemOptions options, const char* range) {
  const std::int32_t rows = FullRows(kind, options, range);
  TRandomSource random(1);
  for (auto _ : state) {
    THeadlessWorksheetForm form;
    Fill(form, kind, options, range, rows);
    try {
      GenerateWorksheet(form, random);
    } catch (const ETextCapacityError&) {
      state.SkipWithError("the sheet overflowed the text area");
      break;
    }
    benchmark::DoNotOptimize(form.Text().data());
  }
  const std::int32_t columns = std::stoi(THeadlessWorksheetForm().FieldText(TWorksheetField::Edit3));
  state.SetLabel("problems=" + std::to_string(rows * columns));
}

struct TNamedCount {
  const char* name;
  TOperationKind kind;
  TLimitMode mode;
  std::int32_t range;
  TProblemOptions options;
};

constexpr std::int32_t kLargest = 2147483647;

// The slowest settings of each way of counting: digit automata with every constraint on, the longest runs of
// divisors, the largest tables.
const TNamedCount kCounts[] = {
    {"add/carry/result/2147483647", okAdd, TLimitMode::lmResult, kLargest,
     With([](TProblemOptions& o) { o.Carry = TCarryRule::crAlways; })},
    {"add/no-carry/operands/one-per-pair/2147483647", okAdd, TLimitMode::lmOperands, kLargest,
     With([](TProblemOptions& o) {
       o.Carry = TCarryRule::crNever;
       o.NoRepeats = true;
       o.NotTooEasy = true;
     })},
    {"add-subtract/carry/three/operands/not-too-easy/2147483647", okAddSubtract, TLimitMode::lmOperands, kLargest,
     With([](TProblemOptions& o) {
       o.Carry = TCarryRule::crAlways;
       o.Numbers = 3;
       o.NotTooEasy = true;
     })},
    {"add-subtract/any/three/operands/not-too-easy/2147483647", okAddSubtract, TLimitMode::lmOperands, kLargest,
     With([](TProblemOptions& o) {
       o.Numbers = 3;
       o.NotTooEasy = true;
     })},
    {"subtract/no-borrow/three/result/2147483647", okSubtract, TLimitMode::lmResult, kLargest,
     With([](TProblemOptions& o) {
       o.Carry = TCarryRule::crNever;
       o.Numbers = 3;
     })},
    {"multiply/result/one-per-pair/2147483647", okMultiply, TLimitMode::lmResult, kLargest,
     With([](TProblemOptions& o) { o.NoRepeats = true; })},
    {"multiply/three/result/10000000", okMultiply, TLimitMode::lmResult, 10'000'000,
     With([](TProblemOptions& o) { o.Numbers = 3; })},
    {"divide/remainder/result/2147483647", okDivide, TLimitMode::lmResult, kLargest,
     With([](TProblemOptions& o) { o.Remainder = TRemainderRule::rrAlways; })},
    {"divide/remainder/operands/2147483647", okDivide, TLimitMode::lmOperands, kLargest,
     With([](TProblemOptions& o) { o.Remainder = TRemainderRule::rrAlways; })},
    {"divide/three/operands/10000000", okDivide, TLimitMode::lmOperands, 10'000'000,
     With([](TProblemOptions& o) { o.Numbers = 3; })},
    {"multiply-divide/three/result/100000", okMultiplyDivide, TLimitMode::lmResult, 100'000,
     With([](TProblemOptions& o) { o.Numbers = 3; })},
    {"multiply-divide/three/operands/300", okMultiplyDivide, TLimitMode::lmOperands, 300,
     With([](TProblemOptions& o) { o.Numbers = 3; })},
    {"multiply-divide/table/three/result/2147483647", okMultiplyDivide, TLimitMode::lmResult, kLargest,
     With([](TProblemOptions& o) {
       o.Numbers = 3;
       o.Table = TTableRule::trWithinTable;
     })},
};

void Count(benchmark::State& state, const TNamedCount& settings) {
  for (auto _ : state) {
    const TProblemSet set(settings.kind, settings.mode, settings.range, settings.options);
    benchmark::DoNotOptimize(set.Count());
  }
  state.SetLabel(TProblemSet(settings.kind, settings.mode, settings.range, settings.options).Count().Decimal());
}

const int kRegistered = [] {
  for (const char* range : {"100", "2147483647"})
    for (const TNamedOptions& sheet : kSheets)
      benchmark::RegisterBenchmark((std::string("sheet/") + sheet.name + "/" + range).c_str(), Sheet, sheet.kind,
                                   sheet.options, range)
          ->Unit(benchmark::kMicrosecond);
  for (const TNamedCount& count : kCounts)
    benchmark::RegisterBenchmark((std::string("count/") + count.name).c_str(), Count, count)
        ->Unit(benchmark::kMillisecond);
  return 0;
}();

}  // namespace

BENCHMARK_MAIN();
