// Generates worksheets under arbitrary problem options, kinds, limit modes and ranges (the edges of every counted
// pattern among them) into the headless form, and checks every outcome: settings that allow no problem, or that
// cannot be counted at the range, stop with their message and leave the text as it was; any other sheet is made of
// cells that read back as problems the options' model allows, with the result after every blank the model's.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string>
#include <vector>

#include "headless_form.h"
#include "option_rules_model.h"
#include "option_sheet_reader.h"
#include "problem_options.h"
#include "worksheet_generator.h"

namespace {

using namespace kousuan;

[[noreturn]] void Fault(const std::string& what) {
  std::fprintf(stderr, "Generate under options left what the rules do not allow: %s\n", what.c_str());
  std::abort();
}

std::int64_t DrawRange(FuzzedDataProvider& data) {
  // The edges of what each pattern is counted up to, and of the numbers' widths.
  static const std::int64_t kEdges[] = {10,       11,       19,      20,      99,         100,       101,
                                        300,      301,      1000,    9999,    100000,     100001,    99999999,
                                        10000000, 10000001, 1999999, 2000000, 2147483646, 2147483647};
  switch (data.ConsumeIntegralInRange(0, 2)) {
    case 0:
      return data.PickValueInArray(kEdges);
    case 1:
      return data.ConsumeIntegralInRange<std::int64_t>(-5, 400);
    default:
      return data.ConsumeIntegralInRange<std::int64_t>(-5, 2147483647);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
  FuzzedDataProvider data(bytes, size);
  const auto kind = static_cast<TOperationKind>(data.ConsumeIntegralInRange(0, 5));
  const auto mode = static_cast<TLimitMode>(data.ConsumeIntegralInRange(0, 1));
  TProblemOptions options;
  options.Carry = static_cast<TCarryRule>(data.ConsumeIntegralInRange(0, 2));
  options.Table = static_cast<TTableRule>(data.ConsumeIntegralInRange(0, 1));
  options.Remainder = static_cast<TRemainderRule>(data.ConsumeIntegralInRange(0, 2));
  options.Blank = static_cast<TBlankPlace>(data.ConsumeIntegralInRange(0, 2));
  options.Numbers = data.ConsumeBool() ? 3 : 2;
  options.NoRepeats = data.ConsumeBool();
  options.NotTooEasy = data.ConsumeBool();
  const std::int64_t range = DrawRange(data);
  const int rows = data.ConsumeIntegralInRange(0, 8), columns = data.ConsumeIntegralInRange(1, 6);
  const int spacing = data.ConsumeIntegralInRange(-2, 12);
  TRandomSource random(data.ConsumeIntegral<std::uint64_t>());

  THeadlessWorksheetForm form;
  form.SetOperation(kind);
  form.SetLimitMode(mode);
  form.SetProblemOptions(options);
  form.SetField(TWorksheetField::Edit1, std::to_string(range));
  form.SetField(TWorksheetField::Edit2, std::to_string(rows));
  form.SetField(TWorksheetField::Edit3, std::to_string(columns));
  form.SetField(TWorksheetField::Edit4, std::to_string(spacing));
  form.SetText("before\n");
  try {
    GenerateWorksheet(form, random);
  } catch (const EProblemOptions& e) {
    if (form.Text() != "before\n") Fault(std::string("the text changed before: ") + e.what());
    if (std::string(e.what()).rfind("按现在的设置", 0) != 0) Fault(std::string("a message of its own: ") + e.what());
    return 0;
  } catch (const std::exception& e) {
    Fault(std::string("an error other than the options': ") + e.what());
  }

  const std::int64_t used = range < 10 ? 10 : range;
  // Whether a cell writes nothing past five digits: only then does it keep the sheet's width.
  const auto narrow = [](const model::TOptionCell& cell) {
    for (const std::int64_t number : cell.Problem.Numbers)
      if (number > 99999) return false;
    // The answer's quotient (with its sign) and remainder each take five columns.
    const std::size_t ellipsis = cell.Answer.find("\u2026\u2026");
    const std::size_t quotient = ellipsis == std::string::npos ? cell.Answer.size() : ellipsis;
    const std::size_t remainder = ellipsis == std::string::npos ? 0 : cell.Answer.size() - ellipsis - 6;
    return quotient <= 5 && remainder <= 5;
  };
  std::size_t width = 0;
  for (const std::string& line : form.Lines()) {
    if (line.find('=') == std::string::npos) continue;
    std::vector<model::TOptionCell> cells;
    std::size_t lineColumns = 0;
    if (!model::ReadOptionRow(line, cells, lineColumns)) Fault("a row that is not cells: " + line);
    if (static_cast<int>(cells.size()) != columns) Fault("a row of another length: " + line);
    for (std::size_t i = 0; i < cells.size(); ++i) {
      const model::TOptionCell& cell = cells[i];
      if (static_cast<int>(cell.Problem.Numbers.size()) != options.Numbers) Fault("a cell of other numbers: " + line);
      if (cell.Blank < 0 && !model::ModelAllows(cell.Problem, mode, used, options)) Fault("not allowed: " + line);
      if (cell.Blank >= 0 && options.Blank == TBlankPlace::bpResult) Fault("a blank not asked for: " + line);
      if (!cell.Filled.empty()) Fault("a blank written in: " + line);
      if (i > 0 && narrow(cells[i - 1])) {
        const std::size_t step = cell.Column - cells[i - 1].Column;
        if (width == 0) width = step;
        if (step != width) Fault("cells out of line: " + line);
      }
    }
  }
  return 0;
}
