#pragma once

#include <map>
#include <string>

#include "worksheet_form.h"
#include "worksheet_types.h"

namespace kousuan::model {

// One Generate as the user set it up: the field texts, the choices and what the text area held before.
struct TGenerateSetup {
  std::map<TWorksheetField, std::string> Fields;
  TOperationKind Operation = TOperationKind::okAdd;
  TLimitMode LimitMode = TLimitMode::lmResult;
  std::string TextBefore;  // valid UTF-8 that fits the text area
};

// What a Generate left behind.
struct TGenerateOutcome {
  std::string Text;
  std::string RangeText;
  std::string Error;  // the message raised, empty when none
};

// Follows the composition rules line by line over what a run left, without drawing anything itself: each row of
// problems is read back from the text and checked against the form a row must have (cell count, widths,
// operators, operand bounds), each line of known text compared exactly, the text area's capacity and line model
// applied to every append, and the error checked against the point where the rules say the run stops.
// Returns an empty text when the outcome is one the rules allow, else the first difference found.
std::string CheckGenerateOutcome(const TGenerateSetup& setup, const TGenerateOutcome& outcome);

}  // namespace kousuan::model
