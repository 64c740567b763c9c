/*
 * Reads the text of a printed sheet and of its key into cells, pairs the cells by position and
 * holds each pair against the rules model. Faults are gathered as lines of text, so one bad
 * problem does not hide the next. A blanked problem is first completed with the key's number and
 * then judged by the settings like any other. Repeats are looked for last, over the completed
 * problems gathered on the way. The settings themselves come from words, through a parser that
 * works apart from the check.
 */
#include "option_sheet_check.h"

#include <algorithm>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <vector>

#include "option_rules_model.h"

namespace kousuan::model {
namespace {

struct TPrintedCell {
  TOptionProblem Problem;  // the blank's number as 0
  int Blank = -1;
  std::string Filled;  // digits in the blank
  std::string Answer;  // after "="
  std::string Text;
};

// The cells of a printed text in reading order. Paper breaks a row that is wider than the page between cells, so the
// lines are read as one stream; pdftotext, placing characters by where they stand on paper, may put a space of its
// own beside a bracket or an operator ("( 75 )/ 8=9……3"), never after "=".
std::vector<TPrintedCell> CellsOf(std::string_view text, std::string& faults) {
  std::string stream(text);
  std::replace(stream.begin(), stream.end(), '\n', ' ');
  std::replace(stream.begin(), stream.end(), '\f', ' ');
  // An answer must follow "=" at once: in "3+4= 5+6=" the 5 stands after a space, so it opens the
  // next cell and the first answer stays empty. Allowing a space there would take the next
  // problem's first number as an answer.
  static const std::regex kCell(R"(((?:\d+|\( *\d* *\))(?: *[-+x/] *(?:\d+|\( *\d* *\)))+) *=(-?\d+(?:……\d+)?)?)");
  static const std::regex kOperand(R"(\d+|\( *(\d*) *\)|[-+x/])");
  std::vector<TPrintedCell> cells;
  std::size_t read = 0;  // where the last cell ended
  for (auto match = std::sregex_iterator(stream.begin(), stream.end(), kCell); match != std::sregex_iterator();
       ++match) {
    // Every "=" on paper belongs to a cell: a problem the reading skipped would go unchecked.
    const auto skipped = stream.substr(read, static_cast<std::size_t>(match->position()) - read);
    if (skipped.find('=') != std::string::npos) faults += "not read as a problem: " + skipped + "\n";
    read = static_cast<std::size_t>(match->position() + match->length());
    TPrintedCell cell;
    cell.Text = match->str();
    cell.Answer = (*match)[2].str();
    const std::string problem = (*match)[1].str();
    for (auto part = std::sregex_iterator(problem.begin(), problem.end(), kOperand); part != std::sregex_iterator();
         ++part) {
      const std::string token = part->str();
      if (token.size() == 1 && std::string("+-x/").find(token[0]) != std::string::npos) {
        cell.Problem.Operators += token;
      } else if (token[0] == '(') {
        if (cell.Blank >= 0) faults += "two blanks in " + cell.Text + "\n";
        cell.Blank = static_cast<int>(cell.Problem.Numbers.size());
        cell.Filled = (*part)[1].str();
        // The 0 keeps numbers and operators aligned, and it is stored even when digits are written
        // in the blank. So "( 75 )/8" in the key and "(  )/8" on the sheet both become 0 and 8
        // with "/", and the two problems compare equal.
        cell.Problem.Numbers.push_back(0);
      } else {
        cell.Problem.Numbers.push_back(std::stoll(token));
      }
    }
    cells.push_back(cell);
  }
  // The loop looks only at the text before each match, so what follows the last cell needs its own
  // look.
  if (stream.find('=', read) != std::string::npos) faults += "not read as a problem: " + stream.substr(read) + "\n";
  return cells;
}

// A problem as 不重复 tells problems apart: two numbers added or multiplied in either order are the same.
TOptionProblem Identity(TOptionProblem problem) {
  // 4+3 becomes 3+4, which lets a set find the two equal; "-", "/" and chains of three numbers
  // keep their order.
  if (problem.Numbers.size() == 2 && (problem.Operators == "+" || problem.Operators == "x") &&
      problem.Numbers[0] > problem.Numbers[1])
    std::swap(problem.Numbers[0], problem.Numbers[1]);
  return problem;
}

}  // namespace

TSheetCheck CheckPrintedSheet(const TSheetSettings& settings, std::string_view sheet, std::string_view key) {
  TSheetCheck check;
  std::string& faults = check.Faults;
  const std::vector<TPrintedCell> cells = CellsOf(sheet, faults), keyCells = CellsOf(key, faults);
  if (cells.empty()) faults += "no problem on the sheet\n";
  if (keyCells.size() != cells.size())
    faults += "the sheet has " + std::to_string(cells.size()) + " problems, its key " +
              std::to_string(keyCells.size()) + "\n";
  const std::vector<std::string> patterns = ModelPatterns(settings.Kind, settings.Options.Numbers);
  const TProblemOptions& options = settings.Options;
  // A range below 10 is checked as 10, and the same raised value must go to both ModelAllows and
  // ModelCount, or the repeats would be counted over another set of problems.
  const std::int64_t range = std::max<std::int64_t>(settings.Range, 10);
  std::vector<TOptionProblem> drawn;
  int results = 0;
  // Stops at the shorter list: a difference in length is already a fault, and the cells both have
  // are still compared.
  for (std::size_t i = 0; i < std::min(cells.size(), keyCells.size()); ++i) {
    const TPrintedCell &cell = cells[i], &keyed = keyCells[i];
    const std::string where = "problem " + std::to_string(i + 1) + " " + cell.Text + " (key " + keyed.Text + "): ";
    ++check.Problems;
    if (std::find(patterns.begin(), patterns.end(), cell.Problem.Operators) == patterns.end())
      faults += where + "operators not of the kind\n";
    if (keyed.Problem != cell.Problem || keyed.Blank != cell.Blank) faults += where + "the key has another problem\n";
    TOptionProblem problem = cell.Problem;
    if (cell.Blank < 0) {
      ++results;
      if (!cell.Answer.empty()) faults += where + "an answer on the sheet\n";
      const std::string answer = ModelAnswer(cell.Problem);
      // A result too large for the key must be left out there, so the expected text is then empty.
      // A division by zero also expects nothing, since the model's answer is itself empty.
      if (keyed.Answer != (AnswerFitsTheKey(answer) ? answer : "")) faults += where + "the key's answer is wrong\n";
    } else {
      ++check.Blanks;
      if (options.Blank == TBlankPlace::bpResult) faults += where + "a blank the options do not ask for\n";
      if (!cell.Filled.empty()) faults += where + "the sheet's blank is written in\n";
      if (keyed.Answer != cell.Answer) faults += where + "the key changed the result\n";
      // With a result beyond 64 bits the key must leave the blank empty. No completed problem
      // exists then, so the cell skips the settings check and is not gathered for the repeats.
      if (!AnswerFitsTheKey(cell.Answer)) {
        if (!keyed.Filled.empty()) faults += where + "the key fills a blank it cannot work out\n";
        continue;
      }
      if (keyed.Filled.empty()) {
        faults += where + "the key leaves the blank empty\n";
        continue;
      }
      // Any number that gives the printed result passes here, not only the one the sheet was drawn
      // with: 75 in "(  )/8=9……3" holds because 75/8 is 9 with 3 left. ModelAllows then judges the
      // completed problem.
      problem.Numbers[static_cast<std::size_t>(cell.Blank)] = std::stoll(keyed.Filled);
      if (ModelAnswer(problem) != cell.Answer) faults += where + "the key's number does not give the result\n";
    }
    if (!ModelAllows(problem, settings.Mode, range, options)) faults += where + "not allowed by the settings\n";
    drawn.push_back(Identity(problem));
  }
  // At least nine in ten problems must have a blank, in whole numbers: of 20, 18 blanks pass (180
  // against 180) and 17 do not (170 against 180).
  if (options.Blank == TBlankPlace::bpOperand && check.Blanks * 10 < check.Problems * 9)
    faults += "only " + std::to_string(check.Blanks) + " blanks where the options ask for numbers\n";
  if (options.Blank == TBlankPlace::bpBoth && (check.Blanks == 0 || results == 0))
    faults += "blanks in one place only where the options ask for both\n";
  if (options.NoRepeats && !drawn.empty()) {
    // Every problem once before any comes again: each round of as many cells as there are problems holds none twice.
    const std::uint64_t count = ModelCount(settings.Kind, settings.Mode, range, options);
    std::set<TOptionProblem> round;
    for (std::size_t i = 0; i < drawn.size(); ++i) {
      // With 3 possible problems, entries 0 to 2 form one round, 3 to 5 the next, and a problem
      // may return only after the set is cleared. A count of 0 would make the remainder undefined,
      // so everything then stays in a single round.
      if (count != 0 && i % count == 0) round.clear();
      if (!round.insert(drawn[i]).second) faults += "problem " + std::to_string(i + 1) + " comes twice\n";
    }
  }
  return check;
}

// Works on the digits as text, because the number may be too large to convert. The remainder is
// cut off first, and the negative limit is one larger than the positive. Digits of equal length
// compare as text just as they do as numbers, provided there are no leading zeros.
bool AnswerFitsTheKey(const std::string& answer) {
  const std::string quotient = answer.substr(0, answer.find("……"));
  const bool negative = !quotient.empty() && quotient[0] == '-';
  const std::string digits = negative ? quotient.substr(1) : quotient;
  const std::string largest = negative ? "9223372036854775808" : "9223372036854775807";
  return digits.size() < largest.size() || (digits.size() == largest.size() && digits <= largest);
}

bool ParseSheetSettings(std::string_view words, TSheetSettings& settings) {
  static const std::map<std::string, TOperationKind> kKinds{{"add", TOperationKind::okAdd},
                                                            {"subtract", TOperationKind::okSubtract},
                                                            {"add-subtract", TOperationKind::okAddSubtract},
                                                            {"multiply", TOperationKind::okMultiply},
                                                            {"divide", TOperationKind::okDivide},
                                                            {"multiply-divide", TOperationKind::okMultiplyDivide}};
  std::istringstream in{std::string(words)};
  std::string kind, mode, range;
  // Digits only and at most ten of them, so std::stoll below can neither fail nor overflow. A
  // refusal here leaves the caller's settings untouched.
  if (!(in >> kind >> mode >> range) || !kKinds.count(kind) || (mode != "result" && mode != "operands") ||
      range.find_first_not_of("0123456789") != std::string::npos || range.size() > 10)
    return false;
  // Clears whatever the caller had, so options not named take their defaults; when one option is
  // given twice, the later word wins.
  settings = {};
  settings.Kind = kKinds.at(kind);
  settings.Mode = mode == "result" ? TLimitMode::lmResult : TLimitMode::lmOperands;
  settings.Range = std::stoll(range);
  TProblemOptions& o = settings.Options;
  for (std::string word; in >> word;) {
    if (word == "carry=always") {
      o.Carry = TCarryRule::crAlways;
    } else if (word == "carry=never") {
      o.Carry = TCarryRule::crNever;
    } else if (word == "table") {
      o.Table = TTableRule::trWithinTable;
    } else if (word == "remainder=exact") {
      o.Remainder = TRemainderRule::rrExact;
    } else if (word == "remainder=always") {
      o.Remainder = TRemainderRule::rrAlways;
    } else if (word == "blank=operand") {
      o.Blank = TBlankPlace::bpOperand;
    } else if (word == "blank=both") {
      o.Blank = TBlankPlace::bpBoth;
    } else if (word == "three") {
      o.Numbers = 3;
    } else if (word == "no-repeats") {
      o.NoRepeats = true;
    } else if (word == "not-too-easy") {
      o.NotTooEasy = true;
    } else {
      // By now the settings have been overwritten with the words read so far, so a caller must not
      // use them after false.
      return false;
    }
  }
  return true;
}

}  // namespace kousuan::model
