// The answer key of a full text area (65,536 characters), composed as the print command does before printing:
// generated worksheets (default ones, wide mixed multiplication and division whose answers overflow their blanks
// and carry remainders, and divisions asking for a missing number), a worksheet typed by hand: problems of several
// numbers, full-width forms, answers already written in every form, tabs, drawn blanks, text after "=" that is no
// answer; and one pasted from Word, WPS and WeChat: numbered problems, their signs, blanks of every form and lines that
// hold no problem.

#include <benchmark/benchmark.h>

#include <string>

#include "answer_key.h"
#include "errors.h"
#include "headless_form.h"
#include "text_capacity.h"
#include "worksheet_generator.h"

namespace {

using namespace kousuan;

std::string FullTextArea(TOperationKind kind, TLimitMode mode, const char* range, const TProblemOptions& options = {}) {
  THeadlessWorksheetForm form;
  form.SetOperation(kind);
  form.SetLimitMode(mode);
  form.SetField(TWorksheetField::Edit1, range);
  form.SetProblemOptions(options);
  TRandomSource random(1);
  try {
    for (;;) GenerateWorksheet(form, random);
  } catch (const ETextCapacityError&) {
  }
  return form.Text();
}

// `lines` repeated until the next one would not fit; spaces fill the rest.
template <std::size_t N>
std::string FullTextAreaOf(const char* const (&lines)[N]) {
  std::string text;
  for (std::size_t i = 0;; ++i) {
    const std::string line = std::string(lines[i % N]) + "\n";
    const std::size_t room = kTextCapacity - Utf16Length(text);
    if (Utf16Length(line) > room) {
      text.append(kTextCapacity - Utf16Length(text), ' ');
      return text;
    }
    text += line;
  }
}

// Lines pasted from a word processor or a chat: numbered, with their signs, blanks and lines of no problem.
std::string FullPastedTextArea() {
  static const char* const kLines[] = {
      "(1) 3+4=   (2) 5+5=   (3) 12+5=(9)   (4) 8+5=(  )+10",
      "1. 10 – 3 + 2 =    2. 2✖️3+4=    3. 8➗2=    4. 9➖4=",
      "①３ｘ４＝  ②３＋４＝？  ③12+5=（  ）  ④3+4=□  ⑤7/2=___",
      "第1题：3+4=8，5+5=9；6+6=12    第2题 -3+5=2    -7-2=-9",
      "正确率：18/20=90 %    8:30+15=    1,000+2=    2x -3 = 7",
      "1  3+4=   2  5+5=   3  6+6=   4  7+7=   5  8+8=",
  };
  return FullTextAreaOf(kLines);
}

// Lines a parent or teacher types, repeated until the next one would not fit; spaces fill the rest.
std::string FullHandTypedTextArea() {
  static const char* const kLines[] = {
      "    姓名：                   日期：                   用时：                   准确率：19/20=95%",
      "",
      "1 + 2 + 3 =        25 + 17 + 3 =      3 x 4 - 5 =        8 ÷ 2 + 3 =",
      "１２＋５＝　　　　１２－５＝　　　　１２×５＝　　　　１２／５＝",
      "12+5=\t16\t7/2=3 ……1\t3-8=−5\t10 -3+5=",
      "7/2=3余1    12+5=　16   12+5=１７   20-6/3x2=   7/2+1=     4/0=cm",
      "12 + 5 = 17    2x-3=7      3+4=7个     12+5=（  ）  3+4=___   -7/-2=",
      "3+（ ）=8    ( )+5=8    3+□=8    7÷( )=3 余 1    3+( 6 )=8    0x( )=0    2x( )=7",
      "99999x99999=   9223372036854775807+1=   3037000499x3037000499=   1-2-3-4-5-6-7-8-9=",
  };
  return FullTextAreaOf(kLines);
}

void MeasureAnswerKey(benchmark::State& state, const std::string& text) {
  if (Utf16Length(text) != kTextCapacity) state.SkipWithError("the text area is not full");
  for (auto _ : state) benchmark::DoNotOptimize(AnswerKey(text));
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}

void ComposeAnswerKey(benchmark::State& state, TOperationKind kind, TLimitMode mode, const char* range) {
  MeasureAnswerKey(state, FullTextArea(kind, mode, range));
}

// Every cell asks for a missing number, the division's with its remainder: "(    )/7=4……2", "17/(    )=3……2".
void ComposeFillInAnswerKey(benchmark::State& state) {
  TProblemOptions options;
  options.Table = TTableRule::trWithinTable;
  options.Remainder = TRemainderRule::rrAlways;
  options.Blank = TBlankPlace::bpOperand;
  MeasureAnswerKey(state, FullTextArea(TOperationKind::okDivide, TLimitMode::lmResult, "100", options));
}

void ComposeHandTypedAnswerKey(benchmark::State& state) { MeasureAnswerKey(state, FullHandTypedTextArea()); }

void ComposePastedAnswerKey(benchmark::State& state) { MeasureAnswerKey(state, FullPastedTextArea()); }

BENCHMARK_CAPTURE(ComposeAnswerKey, default_worksheets, TOperationKind::okAdd, TLimitMode::lmResult, "100")
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(ComposeAnswerKey, wide_multiply_divide, TOperationKind::okMultiplyDivide, TLimitMode::lmOperands,
                  "2147483647")
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(ComposeFillInAnswerKey)->Name("ComposeAnswerKey/fill_in_worksheets")->Unit(benchmark::kMicrosecond);
BENCHMARK(ComposeHandTypedAnswerKey)->Name("ComposeAnswerKey/hand_typed")->Unit(benchmark::kMicrosecond);
BENCHMARK(ComposePastedAnswerKey)->Name("ComposeAnswerKey/pasted")->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
