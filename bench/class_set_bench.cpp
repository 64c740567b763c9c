// Repeat generate with answer keys, whatever the number of copies: the time a copy takes (its worksheet drawn,
// printed, drawn again and keyed) and the most memory the command holds at once, at 10 and at 100,000 copies of a
// worksheet that fills the text area. The window is a headless one and its printer throws each page away, so what
// is measured is the command's own work and bookkeeping. Peak memory is the C++ heap's high-water mark during the
// command, counted by this program's operator new; peak_rss_MiB is the whole process's, for reference.
//
//   class_set_bench [--benchmark_filter=ClassSet/10/]   (./test runs the 10 copies once)

#include <benchmark/benchmark.h>
#include <malloc.h>
#include <sys/resource.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <new>
#include <string>

#include "class_set.h"
#include "errors.h"
#include "headless_form.h"
#include "text_capacity.h"
#include "worksheet_generator.h"

namespace {

std::atomic<std::size_t> heapNow{0};
std::atomic<std::size_t> heapPeak{0};

void* Counted(void* block) {
  if (!block) throw std::bad_alloc();
  const std::size_t now = heapNow += malloc_usable_size(block);
  std::size_t peak = heapPeak;
  while (now > peak && !heapPeak.compare_exchange_weak(peak, now)) {
  }
  return block;
}

void Uncounted(void* block) {
  if (!block) return;
  heapNow -= malloc_usable_size(block);
  std::free(block);
}

}  // namespace

void* operator new(std::size_t size) { return Counted(std::malloc(size ? size : 1)); }
void* operator new[](std::size_t size) { return Counted(std::malloc(size ? size : 1)); }
void operator delete(void* block) noexcept { Uncounted(block); }
void operator delete[](void* block) noexcept { Uncounted(block); }
void operator delete(void* block, std::size_t) noexcept { Uncounted(block); }
void operator delete[](void* block, std::size_t) noexcept { Uncounted(block); }

namespace {

using namespace kousuan;

// The most rows of the default worksheet that still fit the text area with the longest copy mark on the header:
// every cell is as wide whatever is drawn, so each copy fills it alike.
std::string RowsOfAFullTextArea() {
  std::int32_t fits = 1;
  for (std::int32_t step = 1024; step > 0; step /= 2) {
    THeadlessWorksheetForm form;
    form.SetField(TWorksheetField::Edit2, std::to_string(fits + step));
    TRandomSource random(1);
    try {
      GenerateWorksheet(form, random, CopyMark(100000));
      fits += step;
    } catch (const ETextCapacityError&) {
    }
  }
  return std::to_string(fits);
}

void ClassSet(benchmark::State& state) {
  const auto copies = static_cast<std::int32_t>(state.range(0));
  THeadlessWorksheetForm window;
  window.SetField(TWorksheetField::Edit2, RowsOfAFullTextArea());
  std::size_t printed = 0;  // units handed to the printer, so that nothing is optimised away
  const TClassSetSteps steps{
      [] { return true; },
      [&] { window.SetText(""); },
      [&](TRandomSource& random, std::string_view mark) { GenerateWorksheet(window, random, mark); },
      [&] { printed += window.Text().size(); },
      [&](const std::string& key) { printed += key.size(); },
      {}};
  TRandomSource process(1);
  double seconds = 0;
  std::size_t fullest = 0;
  for (auto _ : state) {
    window.SetText("");
    const std::size_t before = heapNow;
    heapPeak = before;
    const auto start = std::chrono::steady_clock::now();
    ClassSetCommand(std::to_string(copies), window, steps, process);
    seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    fullest = Utf16Length(window.Text());
    state.counters["peak_heap_KiB"] = static_cast<double>(heapPeak - before) / 1024;
  }
  if (fullest * 100 < kTextCapacity * 99) state.SkipWithError("the text area is not full");
  benchmark::DoNotOptimize(printed);
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  state.counters["ms_per_copy"] = seconds * 1000 / copies;
  state.counters["text_area_units"] = static_cast<double>(fullest);
  state.counters["peak_rss_MiB"] = static_cast<double>(usage.ru_maxrss) / 1024;
}
BENCHMARK(ClassSet)->Arg(10)->Arg(100000)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace

BENCHMARK_MAIN();
