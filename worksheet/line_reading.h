#pragma once

// How the answer key reads a line of a worksheet: its cells, the problems in them with their numbers, and the
// places where their answers go. answer_key.h tells what a line may hold.
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "problem_arithmetic.h"
#include "typed_characters.h"

namespace kousuan::line_reading {

constexpr std::size_t kNone = std::string_view::npos;

inline TTypedChar At(std::string_view line, std::size_t at) { return TypedCharAt(line, at); }

// Columns from `from` to `to` in the text's fixed-pitch Chinese face.
inline std::size_t Columns(std::string_view line, std::size_t from, std::size_t to) {
  std::size_t columns = 0;
  while (from < to) {
    if (static_cast<unsigned char>(line[from]) < 0x80) {
      ++columns;
      ++from;
      continue;
    }
    const TTypedChar c = At(line, from);
    columns += c.Columns();
    from += c.Bytes;
  }
  return columns;
}

struct TCell {
  std::size_t Start;
  std::size_t End;          // after its last character that is not a space
  bool MaybeATail = false;  // a signed number after a number the cell before ends in ("10  -5-1=")
};

// The cells of a line: what stands between two or more columns of spaces or a tab. A bracket holding a blank
// keeps its spaces, and so does a problem spaces stand inside of, beside its operators or before its "=".
void SplitCells(std::string_view line, std::vector<TCell>& cells);

// Where a problem's answer goes.
enum class TPlace : std::uint8_t {
  plAfterCell,    // "=" ends the cell: in the spaces after it, or in the next cell when that holds its answer
  plInsert,       // "=" right before a pause: between them
  plReplace,      // an answer written ("16", "3……1") or a blank of one character ("?", "□"): in its stead
  plUnderscores,  // "___", maybe with an answer written over its start: over the start
  plBracket,      // "(  )", "（ 16 ）", "【 】": inside, in the middle
};

struct TAnswerPlace {
  TPlace Place = TPlace::plAfterCell;
  std::size_t From = 0;  // the place; for a bracket what is inside it
  std::size_t To = 0;
  bool Written = false;  // an answer is written there
  std::size_t End = 0;   // after the place (and the bracket's close)
};

struct TProblem {
  TProblemArithmetic Arithmetic;
  bool FullWidth;  // every digit of the problem
  bool SpaceBeforeEquals;
  std::size_t EqualsEnd;
  TAnswerPlace Answer;
};

// What a cell holds, as far as the problem before it is concerned.
enum class TCellKind : std::uint8_t {
  ckProblems,   // problems, each with its number or none, one after another after a pause
  ckNumbering,  // a problem's number alone
  ckAnswer,     // an answer alone, or a blank alone
  ckText,       // words
  ckOther,      // anything else: no problem, and nothing to tell about the one before it
};

// How a problem is numbered: "(1)" or "（1）", a bare "1" in a cell of its own, or any other way.
enum class TNumbering : std::uint8_t { nuNone, nuBracket, nuBare, nuOther };

struct TCellReading {
  TCellKind Kind = TCellKind::ckOther;
  std::size_t FirstProblem = 0;  // of the line's problems
  std::size_t Problems = 0;
  TAnswerPlace Answer;          // of ckAnswer, and of a ckNumbering in brackets, which may also be an answer
  bool BareInteger = false;     // a ckAnswer that is only digits, which may also be a number of the next problem
  std::int64_t BareValue = -1;  // of a BareInteger, -1 beyond 64 bits
  bool BracketAnswer = false;   // a ckNumbering that also reads as an answer
  bool InWords = false;         // a ckNumbering such as "第2题", which is never an answer
  TNumbering Numbering = TNumbering::nuNone;  // of ckProblems: the number before its first problem
};

// What `cell` holds; its problems are added to `problems`, where the reading finds them from FirstProblem on.
TCellReading ReadCell(std::string_view line, const TCell& cell, std::vector<TProblem>& problems);

// What an answer written from `from` to `to` (spaces around it aside) is worth to a problem worked out as
// `arithmetic`: it is compared by its value, not its spelling, so "3余1", "3 …… 1", "－5", "１７" and "3.5" for
// 7/2 are right. Unknown where the key cannot tell: a problem that has an answer but no whole one (7/2+1=4.5),
// or what is no answer.
enum class TVerdict : std::uint8_t { vdRight, vdWrong, vdUnknown };
TVerdict JudgeWritten(std::string_view line, std::size_t from, std::size_t to, const TProblemArithmetic& arithmetic);

}  // namespace kousuan::line_reading
