#include "line_reading.h"

#include <optional>

#include "fill_in_problem.h"

namespace kousuan::line_reading {
namespace {

using enum TTypedKind;

// Inside a cell spaces stand alone, so a problem's parts are at most one space apart.
std::size_t SkipSpace(std::string_view line, std::size_t at, std::size_t end) {
  return at < end && At(line, at).Is(tkSpace) ? at + At(line, at).Bytes : at;
}

// Between the numbers and signs of a problem, where a cell holds wider spaces only when they stand inside it.
std::size_t SkipSpaces(std::string_view line, std::size_t at, std::size_t end) {
  for (TTypedChar c; at < end && (c = At(line, at)).IsSpace();) at += c.Bytes;
  return at;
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

// Whether the spaces from `from` to `to` stand inside a problem, however wide: after a sign ("1 +  2 + 3 =",
// "３＋４＋　　５＝", "3 +\t4 =") or before a sign or "=" ("１２　＋　５　＝"). What comes before them is then
// no finished problem, and what comes after is no problem of its own. A sign is no operator when it is a number's
// own, and a variation selector belongs to the sign before it only when that is an operator ("✖️", not "✔️").
bool InsideAProblem(std::string_view line, std::size_t from, std::size_t to) {
  if (from == 0 || to == line.size()) return false;
  std::size_t last = PreviousCharStart(line, from);
  while (last > 0 && At(line, last).Is(tkVariation)) last = PreviousCharStart(line, last);
  const TTypedChar sign = At(line, last);
  // The "x" that ends a word ("Max") is no sign.
  const bool letterX =
      sign.Is(tkTimes) && sign.Digit == 1 && last > 0 && At(line, PreviousCharStart(line, last)).Is(tkLetter);
  if (sign.IsOperator() && !letterX) return true;
  const TTypedChar after = At(line, to);
  return after.Is(tkEquals) || (after.IsOperator() && !StartsNumber(line, to, line.size()));
}

// Whether the cell from `start` to the spaces at `from` may be the start of a problem that the cell at `to`
// continues, read either way: it ends in a number, holds no "=", and a signed number follows ("10  -5-1=",
// "3+4  -3+5="). A tab parts a spreadsheet's columns and keeps them apart.
bool MayBeContinued(std::string_view line, std::size_t start, std::size_t from, std::size_t to, bool tab) {
  if (tab || to == line.size() || !At(line, PreviousCharStart(line, from)).Is(tkDigit)) return false;
  if (!At(line, to).Is(tkMinus) || !StartsNumber(line, to, line.size())) return false;
  for (std::size_t at = start; at < from;) {
    const TTypedChar c = At(line, at);
    if (c.Is(tkEquals)) return false;
    at += c.Bytes;
  }
  return true;
}

}  // namespace

void SplitCells(std::string_view line, std::vector<TCell>& cells) {
  cells.clear();
  std::size_t start = kNone;
  bool maybeATail = false;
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
      const bool separates = at == line.size() || ((tab || columns >= 2) && !InsideAProblem(line, spaces, at));
      if (start != kNone && separates) {
        cells.push_back({start, spaces, maybeATail});
        maybeATail = MayBeContinued(line, start, spaces, at, tab);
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
  if (start != kNone) cells.push_back({start, line.size(), maybeATail});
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
    // "(5)-2+1=" may as well be a problem with its first number in brackets.
    if (after < end && At(line, after).IsOperator()) return kNone;
  } else if (c.Is(tkDigit)) {
    const std::size_t pos = SkipDigits(line, at, end);
    if (pos >= end) return kNone;
    c = At(line, pos);
    if ((c.Is(tkClose) && c.Digit == 0) || line.substr(pos, 3) == "\u3001") {
      after = pos + c.Bytes;
      if (c.Is(tkClose) && after < end && At(line, after).IsOperator()) return kNone;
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

// Spaces inside a bracket, before or after what is written there.
std::size_t SkipInsideSpaces(std::string_view line, std::size_t at, std::size_t close) {
  while (at < close && At(line, at).Is(tkSpace)) at += At(line, at).Bytes;
  return at;
}

// A bracket at `at` that closes before `end`, taken as an answer's place: `place` spans what is inside it. Returns
// where the inside starts past its spaces, or kNone when the bracket does not close in time.
std::size_t BracketPlaceAt(std::string_view line, std::size_t at, std::size_t end, TAnswerPlace& place) {
  const std::size_t close = BracketClose(line, at);
  if (close == kNone || close >= end) return kNone;
  place.Place = TPlace::plBracket;
  place.From = at + At(line, at).Bytes;
  place.To = close;
  place.End = close + At(line, close).Bytes;
  return SkipInsideSpaces(line, place.From, close);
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
    std::size_t inside = BracketPlaceAt(line, at, end, place);
    if (inside == kNone) return std::nullopt;
    const std::size_t close = place.To;
    if (inside == close) return place;
    if (!StartsNumber(line, inside, close)) return std::nullopt;
    inside = SkipInsideSpaces(line, WrittenAnswerEnd(line, inside, close), close);
    if (inside != close) return std::nullopt;
    place.Written = true;
    return place;
  }
  if (pos == at) return std::nullopt;
  place.To = place.End = pos;
  return place;
}

struct TOperator {
  char Op;
  std::size_t Operand;  // where the number after it starts
};

// The operator at `pos`, after a number that ends at `numberEnd`; none when what stands there is no operator.
std::optional<TOperator> OperatorAt(std::string_view line, std::size_t pos, std::size_t end, std::size_t numberEnd) {
  const TTypedChar c = At(line, pos);
  if (!c.IsOperator()) return std::nullopt;
  std::size_t operand = pos + c.Bytes;
  while (operand < end && At(line, operand).Is(tkVariation)) operand += At(line, operand).Bytes;
  const std::size_t afterSpace = SkipSpaces(line, operand, end);
  // A letter is "times" only standing as a sign does, spaced alike on both sides: "2x -3", "2x-3" and
  // "2x+3" are equations in x.
  if (c.Is(tkTimes) && c.Digit == 1 &&
      ((pos != numberEnd) != (afterSpace != operand) ||
       (afterSpace == operand && operand < end && At(line, operand).Is(tkMinus))))
    return std::nullopt;
  return TOperator{OperatorOf(c), afterSpace};
}

std::optional<TProblem> FillInProblemAt(std::string_view line, std::size_t at, std::size_t end);

// A problem at `at`, up to its answer's place: numbers joined by operators, then "=", with the spaces the cell holds
// between them.
std::optional<TProblem> ProblemAt(std::string_view line, std::size_t at, std::size_t end) {
  auto number = NumberAt(line, at, end);
  if (!number) return FillInProblemAt(line, at, end);
  TProblemArithmetic arithmetic(number->Value);
  bool fullWidth = number->FullWidth;
  bool hasOperator = false;
  for (;;) {
    const std::size_t pos = SkipSpaces(line, number->End, end);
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
    const auto op = OperatorAt(line, pos, end, number->End);
    if (!op) return std::nullopt;
    number = NumberAt(line, op->Operand, end);
    if (!number) return FillInProblemAt(line, at, end);
    arithmetic.Apply(op->Op, number->Value);
    fullWidth = fullWidth && number->FullWidth;
    hasOperator = true;
  }
}

// The blank of a problem that asks for one of its numbers: "( )", "（  ）", "[ ]", "□", "?", "___", or a bracket
// with an answer written in it, digits alone ("( 4 )"; "(-3)" is a number in brackets, not an answer).
std::optional<TAnswerPlace> OperandBlankAt(std::string_view line, std::size_t at, std::size_t end) {
  if (at >= end) return std::nullopt;
  TTypedChar c = At(line, at);
  TAnswerPlace blank;
  blank.From = at;
  if (c.Is(tkMark)) {
    blank.Place = TPlace::plReplace;
    blank.To = blank.End = at + c.Bytes;
  } else if (c.Is(tkUnderscore)) {
    blank.Place = TPlace::plUnderscores;
    std::size_t pos = at;
    while (pos < end && (c = At(line, pos)).Is(tkUnderscore)) pos += c.Bytes;
    blank.To = blank.End = pos;
  } else if (c.Is(tkOpen)) {
    const std::size_t digits = BracketPlaceAt(line, at, end, blank);
    if (digits == kNone) return std::nullopt;
    const std::size_t close = blank.To;
    const std::size_t inside = SkipDigits(line, digits, close);
    blank.Written = inside != digits;
    if (SkipInsideSpaces(line, inside, close) != close) return std::nullopt;
  } else {
    return std::nullopt;
  }
  return blank;
}

// The result written after "=" of a problem that asks for one of its numbers: a whole number, maybe with its
// remainder ("3……1", "3 余 1"); where it ends, or kNone.
std::size_t WrittenResultAt(std::string_view line, std::size_t at, std::size_t end, TFillInProblem& problem,
                            bool& fullWidth) {
  const auto result = NumberAt(line, at, end);
  if (!result) return kNone;
  problem.Result = result->Value;
  fullWidth = fullWidth && result->FullWidth;
  const std::size_t written = WrittenAnswerEnd(line, at, end);
  if (written == result->End) return written;
  // Decimals ("3.5") are no whole number; a remainder ends with its digits ("3……" has none).
  if (At(line, result->End).Is(tkPoint) && result->End + 1 < end && At(line, result->End + 1).Is(tkDigit)) return kNone;
  std::size_t digits = written;
  while (digits > result->End && At(line, PreviousCharStart(line, digits)).Is(tkDigit))
    digits = PreviousCharStart(line, digits);
  const auto remainder = NumberAt(line, digits, written);
  if (digits == written || !remainder) return kNone;
  problem.Remainder = remainder->Value;
  fullWidth = fullWidth && remainder->FullWidth;
  return written;
}

// A problem with a blank for one of its numbers and its result written, "3+( )=7": its answer is the missing
// number, and its place the blank. Read apart from the problems that ask for their result, which are most of a
// worksheet and need no more than their arithmetic.
std::optional<TProblem> FillInProblemAt(std::string_view line, std::size_t at, std::size_t end) {
  TFillInProblem fillIn;
  std::optional<TAnswerPlace> blank;
  bool fullWidth = true;
  std::size_t pos = at;
  for (;;) {
    std::size_t numberEnd;
    if (const auto number = NumberAt(line, pos, end)) {
      fillIn.Numbers.push_back(number->Value);
      fullWidth = fullWidth && number->FullWidth;
      numberEnd = number->End;
    } else {
      const auto place = OperandBlankAt(line, pos, end);
      if (!place || blank) return std::nullopt;
      blank = place;
      fillIn.Blank = fillIn.Numbers.size();
      fillIn.Numbers.push_back(0);
      numberEnd = place->End;
    }
    pos = SkipSpaces(line, numberEnd, end);
    if (pos >= end) return std::nullopt;
    if (At(line, pos).Is(tkEquals)) break;
    const auto op = OperatorAt(line, pos, end, numberEnd);
    if (!op) return std::nullopt;
    fillIn.Operators += op->Op;
    pos = op->Operand;
  }
  const std::size_t equalsEnd = pos + At(line, pos).Bytes;
  const std::size_t resultEnd = WrittenResultAt(line, SkipSpace(line, equalsEnd, end), end, fillIn, fullWidth);
  if (!blank || resultEnd == kNone) return std::nullopt;
  const auto missing = MissingNumber(fillIn);
  if (!missing) return std::nullopt;
  TProblem problem{TProblemArithmetic(*missing), fullWidth, false, equalsEnd, *blank};
  problem.Answer.End = resultEnd;
  return problem;
}

// The value of a number of digits alone, or -1 beyond 64 bits.
std::int64_t BareValueOf(std::string_view line, std::size_t at, std::size_t end) {
  const auto number = NumberAt(line, at, end);
  return number ? number->Value : -1;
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
  // A problem that may be the tail of one begun in the cell before is never answered as one of its own.
  for (std::size_t from = numbered == kNone ? at : numbered; numbered != kNone || !cell.MaybeATail;) {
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
    if (reading.BareInteger) reading.BareValue = BareValueOf(line, cell.Start, cell.End);
  }
  if (numbered == cell.End) {
    reading.BracketAnswer = reading.Kind == TCellKind::ckAnswer;
    reading.InWords = IsWord(At(line, cell.Start));
    reading.Kind = TCellKind::ckNumbering;
  } else if (reading.Kind == TCellKind::ckOther && IsWord(At(line, cell.Start))) {
    reading.Kind = TCellKind::ckText;
  }
  return reading;
}

namespace {

// The digits from `at` to the first that is none, as a magnitude; false beyond 64 bits.
bool ReadMagnitude(std::string_view line, std::size_t& at, std::size_t end, std::uint64_t& magnitude) {
  magnitude = 0;
  bool fits = true;
  for (TTypedChar c; at < end && (c = At(line, at)).Is(tkDigit); at += c.Bytes)
    fits = fits && !__builtin_mul_overflow(magnitude, std::uint64_t{10}, &magnitude) &&
           !__builtin_add_overflow(magnitude, std::uint64_t{c.Digit}, &magnitude);
  return fits;
}

// Whether `value` is the signed number of `negative` and `magnitude`.
bool SameNumber(std::int64_t value, bool negative, std::uint64_t magnitude) {
  const std::uint64_t size = value < 0 ? 0 - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
  return size == magnitude && (value < 0) == (negative && magnitude != 0);
}

}  // namespace

TVerdict JudgeWritten(std::string_view line, std::size_t from, std::size_t to, const TProblemArithmetic& arithmetic) {
  using enum TProblemArithmetic::TOutcome;
  while (from < to && At(line, from).IsSpace()) from += At(line, from).Bytes;
  while (to > from && At(line, PreviousCharStart(line, to)).IsSpace()) to = PreviousCharStart(line, to);
  if (arithmetic.Outcome() == poNoAnswer) return TVerdict::vdWrong;
  if (arithmetic.Outcome() != poValue) return TVerdict::vdUnknown;
  const bool negative = from < to && At(line, from).Is(tkMinus);
  if (negative) from += At(line, from).Bytes;
  std::size_t at = from;
  std::uint64_t whole = 0;
  if (!ReadMagnitude(line, at, to, whole) || at == from) return TVerdict::vdUnknown;
  const bool wholeRight = SameNumber(arithmetic.Value(), negative, whole);
  if (at == to) return wholeRight && arithmetic.Remainder() == 0 ? TVerdict::vdRight : TVerdict::vdWrong;

  // A decimal ("3.5" for 7/2) is right when it is the quotient exactly: decimals x divisor = dividend x 10^k.
  const std::size_t point = at;
  const std::size_t decimals = point + At(line, point).Bytes;
  if (At(line, point).Is(tkPoint) && decimals < to && At(line, decimals).Is(tkDigit)) {
    std::size_t pos = from;
    std::uint64_t digits = 0;  // the decimal x 10^k, its point left out
    std::int64_t scale = 1;    // 10^k
    if (!ReadMagnitude(line, pos, point, digits)) return TVerdict::vdUnknown;
    pos = decimals;
    for (TTypedChar c; pos < to && (c = At(line, pos)).Is(tkDigit); pos += c.Bytes)
      if (__builtin_mul_overflow(digits, std::uint64_t{10}, &digits) ||
          __builtin_add_overflow(digits, std::uint64_t{c.Digit}, &digits) ||
          __builtin_mul_overflow(scale, std::int64_t{10}, &scale))
        return TVerdict::vdUnknown;
    if (pos != to || digits > static_cast<std::uint64_t>(INT64_MAX)) return TVerdict::vdUnknown;
    const std::int64_t scaled = negative ? -static_cast<std::int64_t>(digits) : static_cast<std::int64_t>(digits);
    const bool uneven = arithmetic.Remainder() != 0;
    const std::int64_t divisor = uneven ? arithmetic.Divisor() : 1;
    const std::int64_t dividend = uneven ? arithmetic.Dividend() : arithmetic.Value();
    std::int64_t left = 0;
    std::int64_t right = 0;
    if (__builtin_mul_overflow(scaled, divisor, &left) || __builtin_mul_overflow(dividend, scale, &right))
      return TVerdict::vdUnknown;
    return left == right ? TVerdict::vdRight : TVerdict::vdWrong;
  }

  // A remainder, however it is written: "3……1", "3 …… 1", "3…1", "3...1", "3余1", "3 余 1".
  at = SkipSpace(line, at, to);
  std::size_t separators = at;
  for (TTypedChar c;
       separators < to && ((c = At(line, separators)).Is(tkEllipsis) || c.Is(tkPoint) || c.Is(tkRemainder));)
    separators += c.Bytes;
  if (separators == at) return TVerdict::vdUnknown;
  at = SkipSpace(line, separators, to);
  std::uint64_t remainder = 0;
  const std::size_t digits = at;
  if (!ReadMagnitude(line, at, to, remainder)) return TVerdict::vdWrong;
  if (at != to) return TVerdict::vdUnknown;
  // "3……" with nothing after it is not written out, whatever the remainder.
  if (at == digits) return TVerdict::vdWrong;
  return wholeRight && SameNumber(arithmetic.Remainder(), false, remainder) ? TVerdict::vdRight : TVerdict::vdWrong;
}

}  // namespace kousuan::line_reading
