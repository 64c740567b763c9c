/*
 * Prints a run of worksheets and then their answer keys, drawing each worksheet a second time
 * instead of keeping it. One draw from the process source gives a base, and the base plus the copy
 * number, mixed, seeds that copy's own source. The first loop goes through the window's text area,
 * the second through plain strings, so a key matches its sheet only while both draw in the same
 * order.
 */
#include "class_set.h"

#include <limits>

#include "answer_key.h"
#include "field_conversion.h"
#include "worksheet_in_one_piece.h"

namespace kousuan {
namespace {

// SplitMix64's finaliser: neighbouring copy numbers give seeds that share no pattern of bits.
std::uint64_t Mixed(std::uint64_t value) {
  // Unsigned arithmetic wraps and each step can be inverted, so different copies of a set get
  // different seeds.
  value += 0x9E3779B97F4A7C15u;
  value = (value ^ (value >> 30)) * 0xBF58476D1CE4E5B9u;
  value = (value ^ (value >> 27)) * 0x94D049BB133111EBu;
  return value ^ (value >> 31);
}

}  // namespace

std::string CopyMark(std::int64_t copy) { return "第 " + IntToText(copy) + " 份"; }

TClassSetSources::TClassSetSources(TRandomSource& process)
    : base_(process.Below(std::numeric_limits<std::uint64_t>::max())) {}

TRandomSource TClassSetSources::Source(std::int64_t copy) const {
  return TRandomSource(Mixed(base_ + static_cast<std::uint64_t>(copy)));
}

std::string WorksheetText(IWorksheetForm& settings, TRandomSource& random, std::string_view mark) {
  std::string text;
  GenerateWorksheetInOnePiece(
      settings, 0, true, [&text](const std::string& piece) { text += piece; }, random, mark);
  return text;
}

void ClassSetCommand(std::string_view copiesText, IWorksheetForm& settings, const TClassSetSteps& steps,
                     TRandomSource& process) {
  const std::int32_t copies = ParseFieldInt(copiesText);
  if (!steps.ExecutePrintDialog()) return;
  // Drawn after the dialog, so cancelling it leaves the process source unmoved.
  const TClassSetSources sources(process);
  if (copies <= 0) return;
  const auto progress = OpenPrintProgress(steps.OpenProgress);
  // The 64-bit counter can pass 2147483647, where a 32-bit one would overflow.
  for (std::int64_t copy = 1; copy <= copies; ++copy) {
    TRandomSource random = sources.Source(copy);
    steps.Clear();
    steps.Generate(random, CopyMark(copy));
    // Said once the copy stands in the text area, so that the window shows the copy being sent.
    progress->Say(CopyProgressLine(copy, copies));
    steps.PrintTextArea();
    if (progress->Cancelled()) return;
  }
  for (std::int64_t copy = 1; copy <= copies; ++copy) {
    progress->Say(KeyProgressLine(copy));
    TRandomSource random = sources.Source(copy);
    steps.PrintText(AnswerKey(WorksheetText(settings, random, CopyMark(copy))));
    if (progress->Cancelled()) return;
  }
}

}  // namespace kousuan
