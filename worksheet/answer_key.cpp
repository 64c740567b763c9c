#include "answer_key.h"

#include <cstdint>
#include <cstdlib>
#include <optional>

#include "field_conversion.h"

namespace kousuan {
namespace {

constexpr std::string_view kTimes = "\u00D7";
constexpr std::string_view kDivide = "\u00F7";
constexpr std::string_view kEllipsis = "\u2026";
constexpr std::int64_t kLargestOperand = 2147483647;

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

bool IsAsciiLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

bool IsLineBreak(char c) { return c == '\n' || c == '\r'; }

struct TOperatorAt {
  char Operator;  // as TProblem keeps it
  std::size_t Bytes;
};

std::optional<TOperatorAt> OperatorAt(std::string_view line, std::size_t at) {
  if (at >= line.size()) return std::nullopt;
  switch (line[at]) {
    case '+':
      return TOperatorAt{'+', 1};
    case '-':
      return TOperatorAt{'-', 1};
    case 'x':
    case 'X':
    case '*':
      return TOperatorAt{'x', 1};
    case '/':
      return TOperatorAt{'/', 1};
    default:
      break;
  }
  const std::string_view rest = line.substr(at);
  if (rest.starts_with(kTimes)) return TOperatorAt{'x', kTimes.size()};
  if (rest.starts_with(kDivide)) return TOperatorAt{'/', kDivide.size()};
  return std::nullopt;
}

// Whether the character that ends just before `at` could be part of a number or an expression, so that a
// problem cannot start at `at`.
bool ContinuesExpression(std::string_view line, std::size_t at) {
  if (at == 0) return false;
  const char before = line[at - 1];
  if (IsDigit(before) || IsAsciiLetter(before) || before == '.' || before == '+' || before == '-' || before == '*' ||
      before == '/')
    return true;
  const std::string_view head = line.substr(0, at);
  return head.ends_with(kTimes) || head.ends_with(kDivide) || head.ends_with(kEllipsis);
}

// The columns a blank's text takes in the text's fixed-pitch font. It holds spaces, digits, "-", "." and
// "…"; the text area's character set is Chinese (GB2312), whose faces draw "…" full-width, two columns.
std::size_t Columns(std::string_view blank) {
  std::size_t columns = 0;
  for (const char c : blank) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x80) {
      ++columns;
    } else if (byte >= 0xC0) {
      columns += 2;  // "…", the only character beyond ASCII a blank can hold
    }
  }
  return columns;
}

std::size_t SkipSpaces(std::string_view line, std::size_t at) {
  while (at < line.size() && line[at] == ' ') ++at;
  return at;
}

std::size_t SkipDigits(std::string_view line, std::size_t at) {
  while (at < line.size() && IsDigit(line[at])) ++at;
  return at;
}

// An operand at `at`, moving `at` past it.
std::optional<std::int32_t> OperandAt(std::string_view line, std::size_t& at) {
  std::size_t pos = at;
  const bool negative = pos < line.size() && line[pos] == '-';
  if (negative) ++pos;
  const std::size_t end = SkipDigits(line, pos);
  if (end == pos) return std::nullopt;
  std::int64_t magnitude = 0;
  for (; pos < end; ++pos) {
    magnitude = magnitude * 10 + (line[pos] - '0');
    if (magnitude > kLargestOperand) return std::nullopt;
  }
  at = end;
  return static_cast<std::int32_t>(negative ? -magnitude : magnitude);
}

struct TProblemAt {
  TProblem Problem;
  std::size_t End;  // just after its "="
};

std::optional<TProblemAt> ProblemAt(std::string_view line, std::size_t at) {
  if (ContinuesExpression(line, at)) return std::nullopt;
  const auto left = OperandAt(line, at);
  if (!left) return std::nullopt;
  at = SkipSpaces(line, at);
  const auto op = OperatorAt(line, at);
  if (!op) return std::nullopt;
  at = SkipSpaces(line, at + op->Bytes);
  const auto right = OperandAt(line, at);
  if (!right) return std::nullopt;
  at = SkipSpaces(line, at);
  if (at == line.size() || line[at] != '=') return std::nullopt;
  return TProblemAt{{op->Operator, *left, *right}, at + 1};
}

bool IsOperatorOrEquals(std::string_view line, std::size_t at) {
  return at < line.size() && (line[at] == '=' || OperatorAt(line, at));
}

// The end of an answer written at `at`, or `at` itself when none is written there.
std::size_t WrittenAnswerEnd(std::string_view line, std::size_t at) {
  if (ProblemAt(line, at)) return at;  // the next problem, not this one's answer
  std::size_t pos = at;
  if (pos < line.size() && line[pos] == '-') ++pos;
  const std::size_t digitsEnd = SkipDigits(line, pos);
  if (digitsEnd == pos) return at;
  pos = digitsEnd;
  const std::size_t separatorStart = pos;
  while (pos < line.size()) {
    if (line[pos] == '.') {
      ++pos;
    } else if (line.substr(pos).starts_with(kEllipsis)) {
      pos += kEllipsis.size();
    } else {
      break;
    }
  }
  if (pos != separatorStart) pos = SkipDigits(line, pos);
  // A number that an operator or "=" follows is the start of an expression the user wrote.
  return IsOperatorOrEquals(line, pos) ? at : pos;
}

// Appends one line's answer key to `key`.
void AnswerLine(std::string_view line, std::string& key) {
  std::size_t copied = 0;  // everything before this is in `key`
  std::size_t at = 0;
  while (at < line.size()) {
    const auto found = ProblemAt(line, at);
    if (!found) {
      ++at;
      continue;
    }
    key.append(line.substr(copied, found->End - copied));
    const std::size_t blankEnd = SkipSpaces(line, WrittenAnswerEnd(line, SkipSpaces(line, found->End)));
    const std::size_t blank = Columns(line.substr(found->End, blankEnd - found->End));
    const std::string answer = AnswerText(found->Problem);
    const std::size_t width = Columns(answer);
    key += answer;
    const std::size_t room = blankEnd == line.size() || answer.empty() ? 0 : 1;  // before what follows
    key.append(blank >= width + room ? blank - width : room, ' ');
    copied = at = blankEnd;
  }
  key.append(line.substr(copied));
}

}  // namespace

std::string AnswerText(const TProblem& problem) {
  const std::int64_t left = problem.Left;
  const std::int64_t right = problem.Right;
  switch (problem.Operator) {
    case '+':
      return IntToText(left + right);
    case '-':
      return IntToText(left - right);
    case 'x':
      return IntToText(left * right);
    case '/': {
      if (right == 0) return {};
      const std::int64_t remainder = (left % right + std::llabs(right)) % std::llabs(right);
      const std::string quotient = IntToText((left - remainder) / right);
      return remainder == 0 ? quotient : quotient + "\u2026\u2026" + IntToText(remainder);
    }
    default:
      return {};
  }
}

std::string AnswerKey(std::string_view text) {
  std::string key;
  key.reserve(text.size() + text.size() / 4);
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = start;
    while (end < text.size() && !IsLineBreak(text[end])) ++end;
    AnswerLine(text.substr(start, end - start), key);
    if (end < text.size()) key += text[end++];
    start = end;
  }
  return key;
}

}  // namespace kousuan
