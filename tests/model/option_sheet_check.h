#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "problem_options.h"
#include "worksheet_types.h"

namespace kousuan::model {

// The window's settings and the options a sheet was drawn under.
struct TSheetSettings {
  TOperationKind Kind = TOperationKind::okAdd;
  TLimitMode Mode = TLimitMode::lmResult;
  std::int64_t Range = 100;
  TProblemOptions Options;
};

struct TSheetCheck {
  std::string Faults;  // one a line; empty when the sheet and its key hold
  int Problems = 0;
  int Blanks = 0;
};

// A sheet drawn under the options and its answer key, as printed and read back from paper (pdftotext): the text of
// each in full, lines broken where the paper broke them. Every problem on the sheet is one the settings allow, of
// the kind's operators and the options' count of numbers, blanks only where the options ask for them; with 不重复
// no problem comes twice before every problem the settings allow has come once (3+4 and 4+3 are the same). The key
// holds the same problems in the same order, each result after "=" the model's, each blank filled with a number
// that makes its problem come out as written and is itself allowed.
TSheetCheck CheckPrintedSheet(const TSheetSettings& settings, std::string_view sheet, std::string_view key);

// Whether the key writes `answer` (a model's answer, "7", "-5", "3……2"): its quotient must fit the key's 64 bits. A
// chain of products in 运算数 mode may pass them, and the key then works out nothing, neither result nor blank.
bool AnswerFitsTheKey(const std::string& answer);

// Settings written as the checking program takes them: "add result 20 carry=always blank=both" — a kind (add,
// subtract, add-subtract, multiply, divide, multiply-divide), a limit mode (result, operands), a range, then any
// of carry=always|never, table, remainder=exact|always, blank=operand|both, three, no-repeats, not-too-easy. False
// when a word is not one of these.
bool ParseSheetSettings(std::string_view words, TSheetSettings& settings);

}  // namespace kousuan::model
