#include "typed_worksheet.h"

#include <array>
#include <cstdint>
#include <iterator>

namespace kousuan::model {
namespace {

// Every step in 64 bits, as the key works, an overflow meaning no answer; the checked builtins keep this model
// plain on 32-bit x86 too, which has no 128-bit integer.
std::string Decimal(std::int64_t value) {
  if (value == 0) return "0";
  const bool negative = value < 0;
  std::uint64_t rest = negative ? 0 - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
  std::string digits;
  for (; rest != 0; rest /= 10) digits.insert(digits.begin(), static_cast<char>('0' + rest % 10));
  return negative ? "-" + digits : digits;
}

// term / operand with a remainder that is never negative; false when the quotient leaves 64 bits.
bool DivideEuclidean(std::int64_t term, std::int64_t operand, std::int64_t& quotient, std::int64_t& rest) {
  if (operand == -1) {
    rest = 0;
    return !__builtin_sub_overflow(std::int64_t{0}, term, &quotient);
  }
  quotient = term / operand;
  rest = term % operand;
  if (rest < 0) {
    // |operand| >= 2 here, so the quotient is far from the ends of the range.
    rest = operand > 0 ? rest + operand : rest - operand;
    quotient += operand > 0 ? -1 : 1;
  }
  return true;
}

// The full-width forms of what a key writes, and of what full-width mode types.
struct TWidePair {
  std::string_view Ascii;
  std::string_view Wide;
};
constexpr TWidePair kWide[] = {
    {"0", "０"}, {"1", "１"}, {"2", "２"}, {"3", "３"}, {"4", "４"}, {"5", "５"}, {"6", "６"}, {"7", "７"}, {"8", "８"},
    {"9", "９"}, {"+", "＋"}, {"-", "－"}, {"*", "＊"}, {"/", "／"}, {"=", "＝"}, {"(", "（"}, {")", "）"}, {"?", "？"},
    {"_", "＿"}, {",", "，"}, {";", "；"}, {":", "："}, {".", "．"}, {"x", "ｘ"}, {"X", "Ｘ"},
};

std::string Widened(std::string_view ascii) {
  std::string wide;
  for (const char c : ascii) {
    bool found = false;
    for (const TWidePair& pair : kWide)
      if (pair.Ascii.size() == 1 && pair.Ascii[0] == c) {
        wide += pair.Wide;
        found = true;
        break;
      }
    if (!found) wide += c;
  }
  return wide;
}

// Characters a key may put in or take out around an answer: spaces of every kind and underscores.
constexpr std::string_view kSqueezed[] = {" ", "\t", "\u3000", "\u00A0", "\u202F", "_", "＿"};

std::string Squeezed(std::string_view text) {
  std::string kept;
  for (std::size_t at = 0; at < text.size();) {
    bool skipped = false;
    for (const std::string_view s : kSqueezed)
      if (text.substr(at).starts_with(s)) {
        at += s.size();
        skipped = true;
        break;
      }
    if (!skipped) kept += text[at++];
  }
  return kept;
}

template <std::size_t N>
std::string_view Pick(const TChoose& choose, const std::array<std::string_view, N>& forms) {
  return forms[choose(N)];
}

constexpr std::array<std::string_view, 3> kPlus = {"+", "＋", "➕"};
constexpr std::array<std::string_view, 5> kMinus = {"-", "－", "−", "–", "➖\uFE0F"};
constexpr std::array<std::string_view, 10> kTimes = {"x", "X", "*", "×", "＊", "✕", "✖\uFE0F", "✖", "ｘ", "Ｘ"};
constexpr std::array<std::string_view, 4> kDivide = {"/", "÷", "／", "➗"};
constexpr std::array<std::string_view, 3> kSign = {"-", "－", "−"};

// Cells that are no problem, each kept as typed.
constexpr std::array<std::string_view, 17> kNoProblem = {
    "8:30+15=", "1,000+2=", "2x -3 = 7", "正确率：18/20=90 %", "3.5+1=",  "8+5=(  )+10", "(3+4)x2=", "3+□=8", "2^3=",
    "√9=",      "3²=",      "2x+3=7",    "1+2=3+4=",           "3+4=7个", "12+5=3.5cm",  "2x-3=7",   "a1+2=",
};
constexpr std::array<std::string_view, 4> kWords = {"姓名：", "日期：", "第二题", "cm"};
constexpr std::array<std::string_view, 10> kGaps = {"  ",  "    ",   "\t",     "\u3000",  "\u3000\u3000",
                                                    " \t", "      ", "  \t  ", "\u00A0 ", "\u202F\u202F"};
constexpr std::array<std::string_view, 5> kPauses = {"，", "、", "；", ", ", "。"};
// Between a problem's numbers and signs: one space of any kind, or wider, as Word justifies a line, a tab, or
// careless typing leaves it.
constexpr std::array<std::string_view, 10> kInsideSpaces = {" ",  " ",  "\u00A0",  "\u202F",       "\u3000",
                                                            "  ", "\t", "\u00A0 ", "\u3000\u3000", "   "};

// The UTF-8 of a character of the Basic Multilingual Plane.
std::string Utf8(char32_t code) {
  if (code < 0x800) return {static_cast<char>(0xC0 | code >> 6), static_cast<char>(0x80 | (code & 0x3F))};
  return {static_cast<char>(0xE0 | code >> 12), static_cast<char>(0x80 | (code >> 6 & 0x3F)),
          static_cast<char>(0x80 | (code & 0x3F))};
}

std::string Number(std::int64_t value, bool wide) {
  const std::string ascii = std::to_string(value);
  return wide ? Widened(ascii) : ascii;
}

std::string Numbering(const TChoose& choose, int n) {
  const std::string digits = std::to_string(n);
  switch (choose(12)) {
    case 0:
      return digits + ". ";
    case 1:
      return digits + "、";
    case 2:
      return digits + ") ";
    case 3:
      return "(" + digits + ")";
    case 4:
      return "（" + digits + "）";
    case 5:
      return Utf8(U'\u2460' + static_cast<char32_t>(choose(20)));  // ①–⑳, whatever the cell's place
    case 8:
      return Utf8(U'\u2474' + static_cast<char32_t>(choose(20))) + (choose(2) == 0 ? " " : "");  // ⑴–⒇
    case 6:
      return "第" + digits + "题：";
    case 7:
      return "第" + digits + "题 ";
    default:
      return "";
  }
}

struct TDrawnProblem {
  std::string Text;   // up to and with "="
  std::string Canon;  // in ASCII, for the model
  bool Spaced = false;
  bool Wide = false;  // every digit full-width
};

TDrawnProblem DrawProblem(const TChoose& choose, bool signedFirst) {
  TDrawnProblem problem;
  problem.Spaced = choose(2) == 0;
  const std::size_t widths = choose(10);  // all ASCII, all full-width, or each number its own
  const auto wideNumber = [&] { return widths < 3 ? true : widths < 9 ? false : choose(2) == 0; };
  const std::size_t operands = choose(4) == 0 ? 3 : 2;
  std::int64_t first = static_cast<std::int64_t>(choose(3) == 0 ? choose(1000) : choose(20));
  const bool negative = choose(6) == 0 && signedFirst;
  bool allWide = true;
  const bool wide = wideNumber();
  allWide = allWide && wide;
  problem.Text += negative ? std::string(Pick(choose, kSign)) : "";
  problem.Canon += negative ? "-" : "";
  problem.Text += Number(first, wide);
  problem.Canon += std::to_string(first);
  for (std::size_t k = 1; k < operands; ++k) {
    const char op = "+-x/"[choose(4)];
    std::int64_t operand = static_cast<std::int64_t>(choose(3) == 0 ? choose(1000) : choose(13));
    if (op == '/' && operands == 2 && k == 1 && choose(2) == 0 && operand != 0) {
      // Even divisions as a worksheet has them: the first number a multiple of the second.
      problem.Text.clear();
      problem.Canon.clear();
      first = operand * static_cast<std::int64_t>(choose(12));
      problem.Text = Number(first, wide);
      problem.Canon = std::to_string(first);
    }
    std::string_view sign = op == '+'   ? Pick(choose, kPlus)
                            : op == '-' ? Pick(choose, kMinus)
                            : op == 'x' ? Pick(choose, kTimes)
                                        : Pick(choose, kDivide);
    const bool operandWide = wideNumber();
    allWide = allWide && operandWide;
    problem.Text += problem.Spaced ? Pick(choose, kInsideSpaces) : "";
    problem.Text += sign;
    problem.Text += problem.Spaced ? Pick(choose, kInsideSpaces) : "";
    problem.Text += Number(operand, operandWide);
    problem.Canon += op;
    problem.Canon += std::to_string(operand);
  }
  problem.Text += problem.Spaced ? Pick(choose, kInsideSpaces) : "";
  problem.Text += choose(4) == 0 ? "＝" : "=";
  problem.Wide = allWide;
  return problem;
}

// The answer as the key writes it for a problem whose digits are all full-width or not.
std::string InItsDigits(const std::string& answer, bool wide) { return wide ? Widened(answer) : answer; }

// Whether the problem divides by zero, so that no answer is right; any other problem without an answer has one
// that is no whole number ("7/2+1"), which the key cannot judge.
bool DividesByZero(std::string_view canon) {
  for (std::size_t at = canon.find("/0"); at != std::string_view::npos; at = canon.find("/0", at + 1))
    if (at + 2 == canon.size() || canon[at + 2] < '0' || canon[at + 2] > '9') return true;
  return false;
}

// `canon` (an answer in ASCII, "-3" or "3……1") spelled as people write it: in either width or both, with any
// minus, and a remainder after "…", "余" or "...", spaced or not. Every spelling has the same value.
std::string Spelled(const TChoose& choose, std::string_view canon) {
  constexpr std::array<std::string_view, 4> kAnswerMinus = {"-", "－", "−", "–"};
  constexpr std::array<std::string_view, 7> kRemainder = {"……", "…", "余", " 余 ", " ……", "...", "……"};
  const std::size_t widths = choose(4);  // ASCII, full width, or each digit its own
  std::string text;
  for (std::size_t at = 0; at < canon.size();) {
    if (canon.substr(at).starts_with("……")) {
      text += Pick(choose, kRemainder);
      at += std::string_view("……").size();
    } else if (canon[at] == '-') {
      text += Pick(choose, kAnswerMinus);
      ++at;
    } else {
      const bool wide = widths == 1 || (widths == 3 && choose(2) == 0);
      text += wide ? Widened(canon.substr(at, 1)) : std::string(canon.substr(at, 1));
      ++at;
    }
  }
  return text;
}

// What a cell's place holds when an answer is written there.
struct TWritten {
  std::string Text;
  bool Right = false;
};

// A cell with a problem; `endsWithEquals` tells whether "=" ends it, `takesPause` whether a pause may follow
// it right after its answer's place, and `endsWithNumber` whether it ends with an answer in a cell of its own,
// which a signed number after it would continue. `signedFirst`: its first number may be signed; `ownCell`: an
// answer may be written in a cell of its own; `tailless`: "=" ends it.
TTypedCell DrawProblemCell(const TChoose& choose, const std::string& numbering, bool signedFirst, bool ownCell,
                           bool tailless, bool& endsWithEquals, bool& takesPause, bool& endsWithNumber) {
  TTypedCell cell;
  const TDrawnProblem problem = DrawProblem(choose, signedFirst);
  cell.Head = numbering + problem.Text;
  const std::optional<std::string> answer = ModelAnswer(problem.Canon);
  const bool provablyNone = !answer && DividesByZero(problem.Canon);
  cell.Answer = answer ? std::optional(InItsDigits(*answer, problem.Wide)) : std::nullopt;
  const std::string space = problem.Spaced || choose(5) == 0 ? " " : "";
  const auto written = [&]() -> TWritten {
    if (answer && choose(3) == 0) return {Spelled(choose, *answer), true};
    // Wrong, in any spelling: a number near nothing in particular, with a remainder or not.
    const std::int64_t value = static_cast<std::int64_t>(choose(30)) - 5;
    const std::size_t form = choose(4);
    // "3.5" is right only for a quotient with a remainder (7/2), which gets no decimal.
    if (form == 1 && (!answer || answer->find("……") == std::string::npos)) return {std::to_string(value) + ".5", false};
    const std::string remainder = form == 0 ? "……" + std::to_string(1 + choose(4)) : "";
    std::string wrong = std::to_string(value) + remainder;
    if (answer && wrong == *answer) wrong = std::to_string(value + 1) + remainder;
    return {Spelled(choose, wrong), false};
  };
  // What the key leaves of a written answer: a right one, or one it cannot judge, as typed; a wrong one goes.
  const auto settle = [&](const TWritten& w) {
    if (w.Right) cell.Answer = w.Text;
    return !answer && !provablyNone;  // kept as it stands, with no answer written
  };
  endsWithEquals = false;
  endsWithNumber = false;
  takesPause = true;
  switch (tailless ? 0 : choose(9)) {
    case 0:
    case 1:
      endsWithEquals = true;
      break;
    case 2: {
      const TWritten w = written();
      cell.Tail = space + w.Text;
      if (settle(w)) cell.Open = w.Text;
      break;
    }
    case 3: {
      constexpr std::array<std::string_view, 3> kMarks = {"?", "？", "□"};
      const std::string_view mark = Pick(choose, kMarks);
      cell.Tail = space + std::string(mark);
      if (!answer) cell.Open = mark;
      break;
    }
    case 4:
    case 5: {
      constexpr std::array<std::string_view, 4> kOpen = {"(", "（", "[", "【"};
      constexpr std::array<std::string_view, 4> kClose = {")", "）", "]", "】"};
      const std::size_t pair = choose(4);
      constexpr std::array<std::string_view, 5> kInside = {"", " ", "  ", "\u3000", "   "};
      cell.Open = kOpen[pair];
      cell.Close = kClose[pair];
      if (choose(3) == 0) {
        const TWritten w = written();
        cell.Tail = space + std::string(kOpen[pair]) + " " + w.Text + " " + std::string(kClose[pair]);
        if (settle(w)) cell.Open += w.Text;
      } else {
        cell.Tail = space + std::string(kOpen[pair]) + std::string(Pick(choose, kInside)) + std::string(kClose[pair]);
      }
      break;
    }
    case 6: {
      constexpr std::array<std::string_view, 5> kLines = {"___", "__", "＿＿＿", "_", "______"};
      // Underscores, maybe with an answer written over their start.
      cell.Tail = space;
      if (choose(3) == 0) {
        const TWritten w = written();
        cell.Tail += w.Text;
        if (settle(w)) cell.Open = w.Text;
      }
      cell.Tail += Pick(choose, kLines);
      break;
    }
    case 7: {
      if (!ownCell) {
        endsWithEquals = true;
        break;
      }
      // Written in a cell of its own, after the blank; a problem without an answer leaves it as it stands.
      const TWritten w = written();
      cell.Tail = Pick(choose, kGaps);
      cell.Tail += w.Text;
      if (w.Right) cell.Answer = w.Text;
      if (!answer) cell.Open = cell.Tail;
      takesPause = false;
      endsWithNumber = true;
      break;
    }
    default: {
      const TWritten w = written();
      cell.Tail = w.Text;
      if (settle(w)) cell.Open = w.Text;
      break;
    }
  }
  return cell;
}

// Numbers in cells of their own before each problem, counting on ("1  3+4=   2  5+5="), or a spreadsheet's rows
// pasted with tabs: number, problem, answer ("1\t3+4=\t7\t2\t5+6=\t11").
TTypedLine DrawNumberedLine(const TChoose& choose, bool spreadsheet) {
  TTypedLine line;
  const std::size_t cells = 1 + choose(4);
  const int first = 1 + static_cast<int>(choose(30));
  for (std::size_t k = 0; k < cells; ++k) {
    const int n = first + static_cast<int>(k);
    const std::string gap = spreadsheet ? "\t" : std::string(Pick(choose, kGaps));
    bool endsWithEquals = false;
    bool takesPause = false;
    bool endsWithNumber = false;
    // A signed number after a number in a cell of its own may continue it: only a tab keeps them apart.
    TTypedCell cell = DrawProblemCell(choose, std::to_string(n) + gap, spreadsheet, false, spreadsheet, endsWithEquals,
                                      takesPause, endsWithNumber);
    if (spreadsheet) {
      // The answer's column: empty, or an answer right or wrong, never the next row's number.
      const std::optional<std::string> answer = cell.Answer;
      const bool written = choose(3) != 0;
      if (written) {
        std::string text = answer && choose(2) == 0 ? *answer : std::to_string(static_cast<int>(choose(40)) - 5);
        if (text == std::to_string(n + 1)) text = std::to_string(n + 41);
        if (answer && Narrowed(text) == Narrowed(*answer)) cell.Answer = text;
        cell.Tail = "\t" + text;
        if (!answer) cell.Open = cell.Tail;
      }
    }
    line.Cells.push_back(cell);
    line.Gaps.push_back(k == 0 ? "" : spreadsheet ? "\t" : std::string(Pick(choose, kGaps)));
  }
  return line;
}

TTypedLine DrawLine(const TChoose& choose) {
  const std::size_t form = choose(8);
  if (form < 2) return DrawNumberedLine(choose, form == 0);
  TTypedLine line;
  const std::size_t cells = 1 + choose(5);
  bool endsWithEquals = false;  // the cell before ends with "=": what follows must not take its blank away
  bool takesPause = false;      // the cell before ends with its problem's answer or blank
  bool endsWithNumber = false;  // the cell before ends with an answer in a cell of its own
  for (std::size_t k = 0; k < cells; ++k) {
    const std::size_t kind = choose(10);
    std::string gap = k == 0 ? (choose(2) == 0 ? "    " : "") : std::string(Pick(choose, kGaps));
    const bool pause = takesPause && choose(5) == 0;
    if (pause) gap = Pick(choose, kPauses);
    const bool blank = gap.size() >= 2 && gap != "\u3000" && gap.find('\t') == std::string::npos;
    if (kind == 0 && !pause && !endsWithEquals) {
      line.Cells.push_back({std::string(Pick(choose, kNoProblem)), "", "", "", std::nullopt});
      endsWithEquals = takesPause = endsWithNumber = false;
    } else if (kind == 1 && !pause && blank) {
      line.Cells.push_back({std::string(Pick(choose, kWords)), "", "", "", std::nullopt});
      endsWithEquals = takesPause = endsWithNumber = false;
    } else {
      // Never a bare number's own cell: after a problem whose "=" ends its cell it would be read as its answer.
      const bool signedFirst = !endsWithNumber || gap.find('\t') != std::string::npos;
      // "(2)-4-9=" may as well be a problem with its first number in brackets.
      const std::string numbering = Numbering(choose, static_cast<int>(k + 1));
      const bool bracketRightBefore = numbering.ends_with(")") || numbering.ends_with("）");
      line.Cells.push_back(DrawProblemCell(choose, numbering, signedFirst && !bracketRightBefore, true, false,
                                           endsWithEquals, takesPause, endsWithNumber));
    }
    line.Gaps.push_back(gap);
  }
  return line;
}

}  // namespace

std::optional<std::string> ModelAnswer(std::string_view problem) {
  // Numbers and operators, a sign being part of its number.
  std::vector<std::int64_t> numbers;
  std::string operators;
  for (std::size_t at = 0; at < problem.size();) {
    const bool negative = problem[at] == '-';
    if (negative) ++at;
    constexpr std::uint64_t kLimit = std::uint64_t{1} << 63;  // the magnitude of the smallest 64-bit number
    std::uint64_t magnitude = 0;
    for (; at < problem.size() && problem[at] >= '0' && problem[at] <= '9'; ++at) {
      if (magnitude > (kLimit - (problem[at] - '0')) / 10) return std::nullopt;
      magnitude = magnitude * 10 + static_cast<std::uint64_t>(problem[at] - '0');
    }
    if (!negative && magnitude == kLimit) return std::nullopt;
    numbers.push_back(negative ? static_cast<std::int64_t>(0 - magnitude) : static_cast<std::int64_t>(magnitude));
    if (at < problem.size()) operators += problem[at++];
  }
  // Terms of products and quotients, then their sum, every step within 64 bits.
  std::int64_t sum = 0;
  std::int64_t term = numbers[0];
  std::int64_t remainder = 0;
  bool termNegative = false;
  for (std::size_t k = 0; k < operators.size(); ++k) {
    const std::int64_t operand = numbers[k + 1];
    switch (operators[k]) {
      case '+':
      case '-':
        if (termNegative ? __builtin_sub_overflow(sum, term, &sum) : __builtin_add_overflow(sum, term, &sum))
          return std::nullopt;
        term = operand;
        termNegative = operators[k] == '-';
        break;
      case 'x':
        if (__builtin_mul_overflow(term, operand, &term)) return std::nullopt;
        break;
      default: {
        if (operand == 0) return std::nullopt;
        std::int64_t quotient = 0, rest = 0;
        if (!DivideEuclidean(term, operand, quotient, rest)) return std::nullopt;
        if (rest != 0 && operators.size() > 1) return std::nullopt;
        term = quotient;
        remainder = rest;
        break;
      }
    }
  }
  if (termNegative ? __builtin_sub_overflow(sum, term, &sum) : __builtin_add_overflow(sum, term, &sum))
    return std::nullopt;
  return remainder == 0 ? Decimal(sum) : Decimal(sum) + "……" + Decimal(remainder);
}

TTypedWorksheet DrawTypedWorksheet(const TChoose& choose) {
  TTypedWorksheet worksheet;
  const std::size_t lines = 1 + choose(8);
  // A text saved by Notepad and pasted starts with a byte-order mark.
  const bool byteOrderMark = choose(8) == 0;
  for (std::size_t i = 0; i < lines; ++i) {
    worksheet.Lines.push_back(DrawLine(choose));
    if (i == 0 && byteOrderMark) worksheet.Lines.back().Gaps[0].insert(0, "\uFEFF");
    const TTypedLine& line = worksheet.Lines.back();
    for (std::size_t k = 0; k < line.Cells.size(); ++k)
      worksheet.Text += line.Gaps[k] + line.Cells[k].Head + line.Cells[k].Tail;
    worksheet.Text += choose(4) == 0 ? "   \n" : "\n";
  }
  return worksheet;
}

std::string CheckTypedKey(const TTypedWorksheet& worksheet, std::string_view key) {
  std::size_t lineStart = 0;
  for (std::size_t i = 0; i < worksheet.Lines.size(); ++i) {
    const std::size_t lineEnd = key.find('\n', lineStart);
    if (lineEnd == std::string_view::npos) return "line " + std::to_string(i + 1) + " is missing";
    const std::string keyLine(key.substr(lineStart, lineEnd - lineStart));
    lineStart = lineEnd + 1;
    const TTypedLine& line = worksheet.Lines[i];
    const std::string where = "line " + std::to_string(i + 1) + " '" + keyLine + "': ";

    // Every answer is the model's, in brackets where the text has them.
    std::string expected;
    std::string typedFrame;  // the text with its answers and blanks taken out
    for (std::size_t k = 0; k < line.Cells.size(); ++k) {
      const TTypedCell& cell = line.Cells[k];
      expected += line.Gaps[k] + cell.Head + cell.Open + cell.Answer.value_or("") + cell.Close;
      typedFrame += line.Gaps[k] + cell.Head + cell.Open + cell.Close;
    }
    if (Squeezed(keyLine) != Squeezed(expected)) return where + "expected the answers in '" + expected + "'";

    // Taking each answer out of its place, between its problem and the next, gives back the text's frame.
    std::string withoutAnswers;
    std::size_t copied = 0;
    std::size_t cursor = 0;
    for (std::size_t k = 0; k < line.Cells.size(); ++k) {
      const TTypedCell& cell = line.Cells[k];
      const std::size_t head = keyLine.find(cell.Head, cursor);
      if (head == std::string::npos) return where + "'" + cell.Head + "' moved or changed";
      cursor = head + cell.Head.size();
      if (!cell.Answer) continue;
      const std::size_t next =
          k + 1 < line.Cells.size() ? keyLine.find(line.Cells[k + 1].Head, cursor) : keyLine.size();
      const std::size_t answer = keyLine.find(*cell.Answer, cursor);
      if (answer == std::string::npos || answer + cell.Answer->size() > next)
        return where + "the answer of '" + cell.Head + "' is not in its place";
      withoutAnswers += keyLine.substr(copied, answer - copied);
      copied = answer + cell.Answer->size();
      cursor = copied;
    }
    withoutAnswers += keyLine.substr(copied);
    if (Squeezed(withoutAnswers) != Squeezed(typedFrame))
      return where + "without its answers it is '" + withoutAnswers + "', not the text's '" + typedFrame + "'";
  }
  if (lineStart != key.size()) return "the key has more lines than the text";
  return "";
}

std::string FullWidthTwin(std::string_view text) { return Widened(text); }

std::string Narrowed(std::string_view text) {
  std::string narrow;
  const std::string squeezed = Squeezed(text);
  for (std::size_t at = 0; at < squeezed.size();) {
    bool found = false;
    for (const TWidePair& pair : kWide)
      if (std::string_view(squeezed).substr(at).starts_with(pair.Wide)) {
        narrow += pair.Ascii;
        at += pair.Wide.size();
        found = true;
        break;
      }
    if (!found) narrow += squeezed[at++];
  }
  return narrow;
}

}  // namespace kousuan::model
