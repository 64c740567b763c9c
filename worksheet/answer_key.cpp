#include "answer_key.h"

#include <optional>

#include "problem_arithmetic.h"
#include "typed_characters.h"

namespace kousuan {
namespace {

using enum TTypedKind;

TTypedChar At(std::string_view line, std::size_t at) { return TypedCharAt(line, at); }

bool IsOperandStart(std::string_view line, std::size_t at) {
  const TTypedChar c = At(line, at);
  if (c.Is(tkDigit)) return true;
  return c.Is(tkMinus) && at + c.Bytes < line.size() && At(line, at + c.Bytes).Is(tkDigit);
}

// Spaces, and tabs too where `tabs` says so.
std::size_t SkipSpaces(std::string_view line, std::size_t at, bool tabs) {
  while (at < line.size()) {
    const TTypedChar c = At(line, at);
    if (!(c.Is(tkSpace) || (tabs && c.Is(tkTab)))) break;
    at += c.Bytes;
  }
  return at;
}

std::size_t Columns(std::string_view line, std::size_t from, std::size_t to) {
  std::size_t columns = 0;
  while (from < to) {
    const TTypedChar c = At(line, from);
    columns += c.Columns();
    from += c.Bytes;
  }
  return columns;
}

// Whether what stands before `at` makes a number there the tail of something longer: a number, a word, a
// decimal, a remainder, or an expression ("2x3x4=" is not "3x4=", "+3+4=" is no problem at all).
bool ContinuesSomething(std::string_view line, std::size_t at) {
  if (at == 0) return false;
  std::size_t before = PreviousCharStart(line, at);
  TTypedChar c = At(line, before);
  if (c.Is(tkDigit) || c.Is(tkLetter) || c.Is(tkPoint) || c.Is(tkEllipsis)) return true;
  while (c.IsSpace()) {
    if (before == 0) return false;
    before = PreviousCharStart(line, before);
    c = At(line, before);
  }
  return c.IsOperator();
}

struct TOperand {
  std::int64_t Value;
  std::size_t End;
  bool FullWidth;  // every digit
};

// A number with its sign right before its digits; none when it leaves 64 bits.
std::optional<TOperand> OperandAt(std::string_view line, std::size_t at) {
  if (at >= line.size() || !IsOperandStart(line, at)) return std::nullopt;
  TTypedChar c = At(line, at);
  const bool negative = c.Is(tkMinus);
  if (negative) at += c.Bytes;
  std::uint64_t magnitude = 0;
  bool fullWidth = true;
  for (; at < line.size() && (c = At(line, at)).Is(tkDigit); at += c.Bytes) {
    if (__builtin_mul_overflow(magnitude, std::uint64_t{10}, &magnitude) ||
        __builtin_add_overflow(magnitude, std::uint64_t{c.Digit}, &magnitude))
      return std::nullopt;
    fullWidth = fullWidth && c.IsFullWidth();
  }
  constexpr std::uint64_t kLargest = static_cast<std::uint64_t>(INT64_MAX);
  if (magnitude > kLargest + (negative ? 1 : 0)) return std::nullopt;
  const std::int64_t value = negative ? static_cast<std::int64_t>(0 - magnitude) : static_cast<std::int64_t>(magnitude);
  return TOperand{value, at, fullWidth};
}

char OperatorOf(const TTypedChar& c) {
  switch (c.Kind) {
    case tkPlus:
      return '+';
    case tkMinus:
      return '-';
    case tkTimes:
      return 'x';
    default:
      return '/';
  }
}

struct TProblemAt {
  std::size_t EqualsEnd;
  TProblemArithmetic Arithmetic;
  bool SpaceBeforeEquals;
  bool FullWidth;  // every digit of the problem
};

// A problem starting at `at`: numbers joined by operators, then "=", with spaces (and tabs) anywhere between.
std::optional<TProblemAt> ProblemAt(std::string_view line, std::size_t at) {
  if (ContinuesSomething(line, at)) return std::nullopt;
  const auto first = OperandAt(line, at);
  if (!first) return std::nullopt;
  TProblemArithmetic arithmetic(first->Value);
  bool fullWidth = first->FullWidth;
  bool hasOperator = false;
  std::size_t operandEnd = first->End;
  for (;;) {
    const std::size_t pos = SkipSpaces(line, operandEnd, true);
    if (pos >= line.size()) return std::nullopt;
    const TTypedChar c = At(line, pos);
    if (c.Is(tkEquals)) {
      if (!hasOperator || arithmetic.Outcome() == TProblemArithmetic::TOutcome::poOutOfRange) return std::nullopt;
      return TProblemAt{pos + c.Bytes, arithmetic, pos != operandEnd, fullWidth};
    }
    if (!c.IsOperator()) return std::nullopt;
    // "2x-3=7" is an equation in x: leave it to the reader rather than work out 2 × (−3).
    if ((line[pos] == 'x' || line[pos] == 'X') && pos == operandEnd && pos + 1 < line.size() &&
        At(line, pos + 1).Is(tkMinus))
      return std::nullopt;
    const auto operand = OperandAt(line, SkipSpaces(line, pos + c.Bytes, true));
    if (!operand) return std::nullopt;
    arithmetic.Apply(OperatorOf(c), operand->Value);
    fullWidth = fullWidth && operand->FullWidth;
    hasOperator = true;
    operandEnd = operand->End;
  }
}

bool EndsAnAnswer(std::string_view line, std::size_t at) {
  if (at == line.size()) return true;
  const TTypedChar c = At(line, at);
  return c.IsSpace() || c.Is(tkPause) || c.Is(tkClose);
}

bool IsRemainderSeparator(const TTypedChar& c) { return c.Is(tkEllipsis) || c.Is(tkPoint) || c.Is(tkRemainder); }

// The end of an answer written at `at`: a number, optionally with a remainder ("3……1", "3 ……1", "3…1", "3...1",
// "3余1", "3 余 1") or decimals ("3.5"). None when something other than a space, a pause or the end of the line
// (or of a bracket) follows it, since then it is not an answer: "95%", "7个", "3+4".
std::optional<std::size_t> WrittenAnswerEnd(std::string_view line, std::size_t at) {
  std::size_t end = at;
  TTypedChar c = At(line, end);
  if (c.Is(tkMinus)) end += c.Bytes;
  while (end < line.size() && (c = At(line, end)).Is(tkDigit)) end += c.Bytes;
  std::size_t pos = SkipSpaces(line, end, false);
  if (pos < line.size() && IsRemainderSeparator(At(line, pos))) {
    while (pos < line.size() && IsRemainderSeparator(c = At(line, pos))) pos += c.Bytes;
    end = pos;
    // The remainder, unless the number after the spaces is something else: "3……   1+1=".
    pos = SkipSpaces(line, pos, false);
    if (pos < line.size() && At(line, pos).Is(tkDigit)) {
      while (pos < line.size() && (c = At(line, pos)).Is(tkDigit)) pos += c.Bytes;
      if (EndsAnAnswer(line, pos)) return pos;
    }
  }
  if (EndsAnAnswer(line, end)) return end;
  return std::nullopt;
}

// Spaces after an answer: as many as the blank had columns left, and at least one before what follows on the line,
// unless that is a tab or a pause, which separate by themselves.
void AppendPadding(std::size_t blank, std::size_t answer, bool room, std::string& key) {
  const std::size_t wanted = room ? 1 : 0;
  key.append(blank >= answer + wanted ? blank - answer : wanted, ' ');
}

bool NeedsRoomBefore(std::string_view line, std::size_t at) {
  if (at >= line.size()) return false;
  const TTypedChar c = At(line, at);
  return !(c.Is(tkTab) || c.Is(tkPause));
}

class TLineKey {
 public:
  TLineKey(std::string_view line, std::string& key) : line_(line), key_(key) {}

  void Write() {
    std::size_t at = 0;
    while (at < line_.size()) {
      const TTypedChar c = At(line_, at);
      if (c.Is(tkDigit) || c.Is(tkMinus)) {
        // The problem that a blank ended at was read already.
        auto found = next_ && nextAt_ == at ? std::move(next_) : ProblemAt(line_, at);
        next_.reset();
        if (found) {
          at = Answer(*found);
          continue;
        }
      }
      at += c.Bytes;
    }
    key_.append(line_.substr(copied_));
  }

 private:
  // Writes the answer of `problem` and returns where to read on; a problem that cannot be answered in place is
  // left exactly as typed.
  std::size_t Answer(const TProblemAt& problem) {
    const std::size_t equalsEnd = problem.EqualsEnd;
    const std::string answer = AnswerText(problem.Arithmetic, problem.FullWidth);
    const std::size_t width = Columns(answer, 0, answer.size());
    std::size_t firstTab = line_.size();
    std::size_t next = equalsEnd;  // the first thing after the spaces and tabs that follow "="
    std::size_t spaceChars = 0;
    for (TTypedChar c; next < line_.size() && (c = At(line_, next)).IsSpace(); next += c.Bytes) {
      if (c.Is(tkTab) && firstTab == line_.size()) firstTab = next;
      ++spaceChars;
    }
    firstTab = std::min(firstTab, next);
    if (next == line_.size()) return AnswerInBlank(problem, answer, width, firstTab, next);
    const TTypedChar c = At(line_, next);
    if (IsOperandStart(line_, next)) {
      next_ = ProblemAt(line_, next);
      nextAt_ = next;
      if (next_) return AnswerInBlank(problem, answer, width, firstTab, next);
      const auto end = WrittenAnswerEnd(line_, next);
      if (end && (*end == line_.size() || !At(line_, *end).Is(tkClose)))
        return ReplaceWrittenAnswer(answer, width, next, *end);
      return equalsEnd;
    }
    if (c.Is(tkOpen)) return FillBrackets(equalsEnd, answer, width, next);
    if (c.Is(tkUnderscore)) return FillUnderscores(equalsEnd, answer, width, next);
    // Text right after "=" (or one space after it) is what the user wrote there, not an answer's blank.
    if (firstTab == next && spaceChars <= 1) return equalsEnd;
    return AnswerInBlank(problem, answer, width, firstTab, next);
  }

  // A blank of spaces from "=" to `firstTab`, then tabs and spaces as typed up to `next`.
  std::size_t AnswerInBlank(const TProblemAt& problem, const std::string& answer, std::size_t width,
                            std::size_t firstTab, std::size_t next) {
    if (answer.empty()) return problem.EqualsEnd;
    std::size_t blankStart = problem.EqualsEnd;
    CopyTo(blankStart);
    // "12 + 5 = " is answered "12 + 5 = 17": the space the user puts after "=" stays.
    if (problem.SpaceBeforeEquals) {
      if (blankStart < firstTab) {
        blankStart += At(line_, blankStart).Bytes;
        CopyTo(blankStart);
      } else if (firstTab == line_.size()) {
        key_ += ' ';  // at the end of the line it moves nothing
      }
    }
    key_ += answer;
    AppendPadding(Columns(line_, blankStart, firstTab), width, NeedsRoomBefore(line_, firstTab), key_);
    copied_ = firstTab;
    return next;
  }

  std::size_t ReplaceWrittenAnswer(const std::string& answer, std::size_t width, std::size_t start, std::size_t end) {
    CopyTo(start);
    const std::size_t blankEnd = SkipSpaces(line_, end, false);
    key_ += answer;
    AppendPadding(Columns(line_, start, blankEnd), width, NeedsRoomBefore(line_, blankEnd), key_);
    copied_ = blankEnd;
    return blankEnd;
  }

  // "（  ）": the answer goes between the brackets, in the middle, if it fits without moving the closing one.
  std::size_t FillBrackets(std::size_t equalsEnd, const std::string& answer, std::size_t width, std::size_t open) {
    const std::size_t inside = open + At(line_, open).Bytes;
    std::size_t close = SkipSpaces(line_, inside, false);
    bool written = false;
    if (close < line_.size() && IsOperandStart(line_, close)) {
      const auto end = WrittenAnswerEnd(line_, close);
      if (!end) return equalsEnd;
      close = SkipSpaces(line_, *end, false);
      written = true;
    }
    if (close == line_.size() || !At(line_, close).Is(tkClose)) return equalsEnd;
    const std::size_t room = Columns(line_, inside, close);
    if ((answer.empty() && !written) || width > room) return equalsEnd;
    CopyTo(inside);
    const std::size_t before = (room - width) / 2;
    key_.append(before, ' ');
    key_ += answer;
    key_.append(room - width - before, ' ');
    copied_ = close;
    return close;
  }

  // "___": the answer is written over the line's start, the rest of the line stays.
  std::size_t FillUnderscores(std::size_t equalsEnd, const std::string& answer, std::size_t width, std::size_t start) {
    std::size_t end = start;
    for (TTypedChar c; end < line_.size() && (c = At(line_, end)).Is(tkUnderscore);) end += c.Bytes;
    const std::size_t room = Columns(line_, start, end);
    if (answer.empty() || width > room) return equalsEnd;
    CopyTo(start);
    key_ += answer;
    key_.append(room - width, '_');
    copied_ = end;
    return end;
  }

  void CopyTo(std::size_t at) {
    key_.append(line_.substr(copied_, at - copied_));
    copied_ = at;
  }

  std::string_view line_;
  std::string& key_;
  std::size_t copied_ = 0;          // everything before this is in the key
  std::optional<TProblemAt> next_;  // the problem found at nextAt_ after a blank
  std::size_t nextAt_ = 0;
};

bool IsLineBreak(char c) { return c == '\n' || c == '\r'; }

}  // namespace

std::string AnswerKey(std::string_view text) {
  std::string key;
  key.reserve(text.size() + text.size() / 4);
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = start;
    while (end < text.size() && !IsLineBreak(text[end])) ++end;
    TLineKey(text.substr(start, end - start), key).Write();
    if (end < text.size()) key += text[end++];
    start = end;
  }
  return key;
}

}  // namespace kousuan
