#include "line_reading.h"

#include <optional>

namespace kousuan::line_reading {
namespace {

using enum TTypedKind;

// Inside a cell spaces stand alone, so a problem's parts are at most one space apart.
std::size_t SkipSpace(std::string_view line, std::size_t at, std::size_t end) {
  return at < end && At(line, at).Is(tkSpace) ? at + At(line, at).Bytes : at;
}

std::size_t SkipDigits(std::string_view line, std::size_t at, std::size_t end) {
  for (TTypedChar c; at < end && (c = At(line, at)).Is(tkDigit);) at += c.Bytes;
  return at;
}

bool StartsNumber(std::string_view line, std::size_t at, std::size_t end) {
  if (at >= end) return false;
  const TTypedChar c = At(line, at);
  if (c.Is(tkDigit)) return true;
  return c.Is(tkMinus) && at + c.Bytes < end && At(line, at + c.Bytes).Is(tkDigit);
}

// Where the bracket opened at `open` closes when all it holds is what a blank or an answer is made of, so that the
// spaces inside it belong to it; kNone otherwise.
std::size_t BracketClose(std::string_view line, std::size_t open) {
  const std::uint8_t pair = At(line, open).Digit;
  for (std::size_t at = open + At(line, open).Bytes; at < line.size();) {
    const TTypedChar c = At(line, at);
    if (c.Is(tkClose)) return c.Digit == pair ? at : kNone;
    if (!(c.Is(tkSpace) || c.Is(tkDigit) || c.Is(tkMinus) || c.Is(tkEllipsis) || c.Is(tkRemainder) || c.Is(tkPoint)))
      return kNone;
    at += c.Bytes;
  }
  return kNone;
}

// Whether the spaces from `from` to `to` stand inside a problem, as a lone ideographic space does in
// "１２　＋　５　＝": after a sign, or before a sign or "=". A sign is no operator when it is a number's own.
bool InsideAProblem(std::string_view line, std::size_t from, std::size_t to) {
  const TTypedChar space = At(line, from);
  if (from == 0 || to == line.size() || from + space.Bytes != to || space.Columns() != 2) return false;
  const TTypedChar before = At(line, PreviousCharStart(line, from));
  if (before.IsOperator() || before.Is(tkVariation)) return true;
  const TTypedChar after = At(line, to);
  return after.Is(tkEquals) || (after.IsOperator() && !StartsNumber(line, to, line.size()));
}

}  // namespace

void SplitCells(std::string_view line, std::vector<TCell>& cells) {
  cells.clear();
  std::size_t start = kNone;
  for (std::size_t at = 0; at < line.size();) {
    TTypedChar c = At(line, at);
    if (c.IsSpace()) {
      const std::size_t spaces = at;
      std::size_t columns = 0;
      bool tab = false;
      // Runs of plain spaces are most of a worksheet's text.
      while (at < line.size()) {
        if (line[at] == ' ') {
          ++columns;
          ++at;
          continue;
        }
        if (!(c = At(line, at)).IsSpace()) break;
        columns += c.Columns();
        tab = tab || c.Is(tkTab);
        at += c.Bytes;
      }
      const bool separates = tab || (columns >= 2 && !InsideAProblem(line, spaces, at)) || at == line.size();
      if (start != kNone && separates) {
        cells.push_back({start, spaces});
        start = kNone;
      }
      continue;
    }
    if (start == kNone) start = at;
    if (c.Is(tkOpen)) {
      const std::size_t close = BracketClose(line, at);
      if (close != kNone) {
        at = close + At(line, close).Bytes;
        continue;
      }
    }
    at += c.Bytes;
  }
  if (start != kNone) cells.push_back({start, line.size()});
}

namespace {

// The end of a problem's number at the start of a cell or after a pause ("1. ", "1、", "1)", "(1)", "（1）", "①",
// "第1题", "第一题：") with the space after it; kNone when there is none.
std::size_t NumberingEnd(std::string_view line, std::size_t at, std::size_t end) {
  TTypedChar c = At(line, at);
  std::size_t after = kNone;
  if (c.Is(tkCircled)) {
    after = at + c.Bytes;
  } else if (c.Is(tkOrdinal)) {
    std::size_t pos = at + c.Bytes;
    const std::size_t numeral = pos;
    while (pos < end && ((c = At(line, pos)).Is(tkDigit) || c.Is(tkNumeral))) pos += c.Bytes;
    if (pos == numeral || pos >= end || !At(line, pos).Is(tkProblemWord)) return kNone;
    pos += At(line, pos).Bytes;
    if (pos < end && At(line, pos).Is(tkColon)) pos += At(line, pos).Bytes;
    after = pos;
  } else if (c.Is(tkOpen) && c.Digit == 0) {
    const std::size_t digits = at + c.Bytes;
    const std::size_t pos = SkipDigits(line, digits, end);
    if (pos == digits || pos >= end || !At(line, pos).Is(tkClose) || At(line, pos).Digit != 0) return kNone;
    after = pos + At(line, pos).Bytes;
  } else if (c.Is(tkDigit)) {
    const std::size_t pos = SkipDigits(line, at, end);
    if (pos >= end) return kNone;
    c = At(line, pos);
    if ((c.Is(tkClose) && c.Digit == 0) || line.substr(pos, 3) == "\u3001") {
      after = pos + c.Bytes;
    } else if (c.Is(tkPoint)) {
      // "1.5" is a decimal: a number ends at its point only before a space.
      after = pos + c.Bytes;
      if (after < end && !At(line, after).Is(tkSpace)) return kNone;
    } else {
      return kNone;
    }
  }
  return after == kNone ? kNone : SkipSpace(line, after, end);
}

struct TNumber {
  std::int64_t Value;
  std::size_t End;
  bool FullWidth;  // every digit
};

// A number with its sign right before its digits; none when it leaves 64 bits.
std::optional<TNumber> NumberAt(std::string_view line, std::size_t at, std::size_t end) {
  if (!StartsNumber(line, at, end)) return std::nullopt;
  TTypedChar c = At(line, at);
  const bool negative = c.Is(tkMinus);
  if (negative) at += c.Bytes;
  std::uint64_t magnitude = 0;
  bool fullWidth = true;
  for (; at < end && (c = At(line, at)).Is(tkDigit); at += c.Bytes) {
    if (__builtin_mul_overflow(magnitude, std::uint64_t{10}, &magnitude) ||
        __builtin_add_overflow(magnitude, std::uint64_t{c.Digit}, &magnitude))
      return std::nullopt;
    fullWidth = fullWidth && c.IsFullWidth();
  }
  constexpr std::uint64_t kLargest = static_cast<std::uint64_t>(INT64_MAX);
  if (magnitude > kLargest + (negative ? 1 : 0)) return std::nullopt;
  const std::int64_t value = negative ? static_cast<std::int64_t>(0 - magnitude) : static_cast<std::int64_t>(magnitude);
  return TNumber{value, at, fullWidth};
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

bool IsRemainderSeparator(const TTypedChar& c) { return c.Is(tkEllipsis) || c.Is(tkPoint) || c.Is(tkRemainder); }

// The end of an answer written at `at`: a number, with a remainder ("3……1", "3 ……1", "3…1", "3...1", "3余1",
// "3 余 1", "3……") or decimals ("3.5"). What follows it decides whether it is an answer.
std::size_t WrittenAnswerEnd(std::string_view line, std::size_t at, std::size_t end) {
  if (At(line, at).Is(tkMinus)) at += At(line, at).Bytes;
  std::size_t pos = SkipDigits(line, at, end);
  if (pos < end && At(line, pos).Is(tkPoint)) {
    const std::size_t decimals = pos + At(line, pos).Bytes;
    if (decimals < end && At(line, decimals).Is(tkDigit)) return SkipDigits(line, decimals, end);
  }
  const std::size_t separator = SkipSpace(line, pos, end);
  if (separator >= end || !IsRemainderSeparator(At(line, separator))) return pos;
  TTypedChar c;
  std::size_t points = 0;
  bool word = false;  // "…" or "余": a lone "." after a number ends it ("2.") and is no remainder
  for (pos = separator; pos < end && IsRemainderSeparator(c = At(line, pos)); pos += c.Bytes) {
    points += c.Is(tkPoint);
    word = word || !c.Is(tkPoint);
  }
  if (!word && points < 2) return SkipDigits(line, at, end);
  const std::size_t remainder = SkipSpace(line, pos, end);
  return remainder < end && At(line, remainder).Is(tkDigit) ? SkipDigits(line, remainder, end) : pos;
}

// The place of an answer at `at` ("=" and one space before it), up to `end`: what stands there must be all
// of an answer or a blank, or else nothing is.
std::optional<TAnswerPlace> AnswerPlaceAt(std::string_view line, std::size_t at, std::size_t end) {
  TAnswerPlace place;
  place.From = at;
  if (at >= end) {
    place.End = at;
    return place;
  }
  TTypedChar c = At(line, at);
  if (c.Is(tkPause)) {
    place.Place = TPlace::plInsert;
    place.To = place.End = at;
    return place;
  }
  std::size_t pos = at;
  if (StartsNumber(line, at, end)) {
    pos = WrittenAnswerEnd(line, at, end);
    place.Written = true;
    place.Place = TPlace::plReplace;
  }
  if (c.Is(tkMark)) {
    place.Place = TPlace::plReplace;
    pos += c.Bytes;
  } else if (pos < end && At(line, pos).Is(tkUnderscore)) {
    place.Place = TPlace::plUnderscores;
    while (pos < end && (c = At(line, pos)).Is(tkUnderscore)) pos += c.Bytes;
  } else if (c.Is(tkOpen)) {
    const std::size_t close = BracketClose(line, at);
    if (close == kNone || close >= end) return std::nullopt;
    place.Place = TPlace::plBracket;
    place.From = at + c.Bytes;
    place.To = close;
    place.End = close + At(line, close).Bytes;
    std::size_t inside = place.From;
    while (inside < close && At(line, inside).Is(tkSpace)) inside += At(line, inside).Bytes;
    if (inside == close) return place;
    if (!StartsNumber(line, inside, close)) return std::nullopt;
    inside = WrittenAnswerEnd(line, inside, close);
    while (inside < close && At(line, inside).Is(tkSpace)) inside += At(line, inside).Bytes;
    if (inside != close) return std::nullopt;
    place.Written = true;
    return place;
  }
  if (pos == at) return std::nullopt;
  place.To = place.End = pos;
  return place;
}

// A problem at `at`, up to its answer's place: numbers joined by operators, then "=", one space at most between.
std::optional<TProblem> ProblemAt(std::string_view line, std::size_t at, std::size_t end) {
  auto number = NumberAt(line, at, end);
  if (!number) return std::nullopt;
  TProblemArithmetic arithmetic(number->Value);
  bool fullWidth = number->FullWidth;
  bool hasOperator = false;
  for (;;) {
    const std::size_t pos = SkipSpace(line, number->End, end);
    if (pos >= end) return std::nullopt;
    const TTypedChar c = At(line, pos);
    if (c.Is(tkEquals)) {
      if (!hasOperator || arithmetic.Outcome() == TProblemArithmetic::TOutcome::poOutOfRange) return std::nullopt;
      TProblem problem{arithmetic, fullWidth, pos != number->End, pos + c.Bytes, {}};
      const auto place = AnswerPlaceAt(line, SkipSpace(line, problem.EqualsEnd, end), end);
      if (!place) return std::nullopt;
      problem.Answer = *place;
      return problem;
    }
    if (!c.IsOperator()) return std::nullopt;
    std::size_t operand = pos + c.Bytes;
    while (operand < end && At(line, operand).Is(tkVariation)) operand += At(line, operand).Bytes;
    const std::size_t afterSpace = SkipSpace(line, operand, end);
    // A letter is "times" only standing as a sign does, spaced alike on both sides: "2x -3", "2x-3" and
    // "2x+3" are equations in x.
    if (c.Is(tkTimes) && c.Digit == 1 &&
        ((pos != number->End) != (afterSpace != operand) ||
         (afterSpace == operand && operand < end && At(line, operand).Is(tkMinus))))
      return std::nullopt;
    number = NumberAt(line, afterSpace, end);
    if (!number) return std::nullopt;
    arithmetic.Apply(OperatorOf(c), number->Value);
    fullWidth = fullWidth && number->FullWidth;
    hasOperator = true;
  }
}

bool IsWord(const TTypedChar& c) {
  return c.Is(tkLetter) || c.Is(tkNumeral) || c.Is(tkOrdinal) || c.Is(tkProblemWord) || c.Is(tkRemainder) ||
         (c.Is(tkOther) && c.Bytes >= 3);
}

}  // namespace

TCellReading ReadCell(std::string_view line, const TCell& cell, std::vector<TProblem>& problems) {
  TCellReading reading;
  reading.FirstProblem = problems.size();
  std::size_t at = cell.Start;
  const std::size_t numbered = NumberingEnd(line, at, cell.End);
  for (std::size_t from = numbered == kNone ? at : numbered;;) {
    auto problem = ProblemAt(line, from, cell.End);
    if (!problem) break;
    problems.push_back(*problem);
    at = problem->Answer.End;
    // A pause ends a problem and its answer; after it, the next problem or the end of the cell.
    if (at < cell.End && At(line, at).Is(tkPause)) at = SkipSpace(line, at + At(line, at).Bytes, cell.End);
    if (at == cell.End) {
      reading.Kind = TCellKind::ckProblems;
      reading.Problems = problems.size() - reading.FirstProblem;
      reading.Numbering = numbered == kNone                 ? TNumbering::nuNone
                          : At(line, cell.Start).Is(tkOpen) ? TNumbering::nuBracket
                                                            : TNumbering::nuOther;
      return reading;
    }
    if (at == problem->Answer.End) break;
    const std::size_t next = NumberingEnd(line, at, cell.End);
    from = next == kNone ? at : next;
  }
  problems.erase(problems.begin() + static_cast<std::ptrdiff_t>(reading.FirstProblem), problems.end());
  const auto answer = AnswerPlaceAt(line, cell.Start, cell.End);
  if (answer && answer->End == cell.End) {
    reading.Answer = *answer;
    reading.Kind = TCellKind::ckAnswer;
    reading.BareInteger =
        answer->Place == TPlace::plReplace && answer->Written && SkipDigits(line, cell.Start, cell.End) == cell.End;
  }
  if (numbered == cell.End && !IsWord(At(line, cell.Start))) {
    reading.BracketAnswer = reading.Kind == TCellKind::ckAnswer;
    reading.Kind = TCellKind::ckNumbering;
  } else if (reading.Kind == TCellKind::ckOther && IsWord(At(line, cell.Start))) {
    reading.Kind = TCellKind::ckText;
  }
  return reading;
}

}  // namespace kousuan::line_reading
