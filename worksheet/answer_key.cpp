#include "answer_key.h"

#include <algorithm>
#include <string>
#include <vector>

#include "line_reading.h"
#include "typed_characters.h"

namespace kousuan {
namespace {

using enum TTypedKind;
using namespace line_reading;

// Spaces after an answer: as many as the blank had columns left, and at least two before the next cell, so that
// the key reads as the text does and an answer never joins the problem after it; none before a tab or a pause,
// which separate by themselves.
void AppendPadding(std::size_t blank, std::size_t answer, bool room, std::string& key) {
  const std::size_t wanted = room ? 2 : 0;
  key.append(blank >= answer + wanted ? blank - answer : wanted, ' ');
}

bool IsWholeValue(const TProblemArithmetic& arithmetic, std::int64_t value) {
  return arithmetic.Outcome() == TProblemArithmetic::TOutcome::poValue && arithmetic.Remainder() == 0 &&
         arithmetic.Value() == value;
}

bool NeedsRoomBefore(std::string_view line, std::size_t at) {
  if (at >= line.size()) return false;
  const TTypedChar c = At(line, at);
  return !(c.Is(tkTab) || c.Is(tkPause));
}

class TLineKey {
 public:
  TLineKey(std::string_view line, std::string& key, std::vector<TCell>& cells, std::vector<TCellReading>& readings,
           std::vector<TProblem>& problems)
      : line_(line), key_(key), cells_(cells), readings_(readings), problems_(problems) {}

  void Write() {
    SplitCells(line_, cells_);
    readings_.clear();
    problems_.clear();
    for (const TCell& cell : cells_) readings_.push_back(ReadCell(line_, cell, problems_));
    std::size_t answerCell = kNone;  // the last cell read as the answer of the problem before it
    std::size_t numberCell = kNone;  // the last cell of a bare number read as the number of the problem after it
    std::int64_t lastNumber = -1;    // the value of the last bare number read as a problem's number
    for (std::size_t i = 0; i < cells_.size(); ++i) {
      const TCellReading& reading = readings_[i];
      if (reading.Kind != TCellKind::ckProblems) continue;
      const TNumbering numbering = NumberingOf(i, answerCell, numberCell, lastNumber);
      if (numbering == TNumbering::nuBare) lastNumber = readings_[i - 1].BareValue;
      for (std::size_t k = 0; k < reading.Problems; ++k) {
        const TProblem& problem = problems_[reading.FirstProblem + k];
        const std::string answer = AnswerText(problem.Arithmetic, problem.FullWidth);
        if (problem.Answer.Place != TPlace::plAfterCell) {
          Fill(problem, problem.Answer, answer, cells_[i].End);
          continue;
        }
        // "=" ends the cell: the next cell tells where its answer goes.
        const std::size_t next = i + 1;
        const bool problemsAfterNext = next + 1 < cells_.size() && readings_[next + 1].Kind == TCellKind::ckProblems;
        const TCellKind nextKind = next < cells_.size() ? readings_[next].Kind : TCellKind::ckProblems;
        // Words right after "=" and one space ("3+4=　七") are what the user wrote there, not after a blank.
        const bool wordsAfterBlank = nextKind == TCellKind::ckText && !At(line_, cells_[next].Start).Is(tkNumeral) &&
                                     BlankEnd(cells_[i].End) == cells_[next].Start &&
                                     cells_[next].Start - cells_[i].End > At(line_, cells_[i].End).Bytes;
        // "第2题" is a number and never an answer, whether a problem follows it or not.
        const bool numberInWords = nextKind == TCellKind::ckNumbering && readings_[next].InWords;
        if (nextKind == TCellKind::ckProblems || wordsAfterBlank || numberInWords) {
          AnswerAfter(problem, answer, cells_[i].End);
        } else if (nextKind == TCellKind::ckNumbering || nextKind == TCellKind::ckAnswer) {
          // "(2)" and "2" before a problem may be its number or the answer of the one before: numbers when that one
          // was numbered too ("(1)  3+4=   (2)  5+5=", "1  3+4=   2  5+5="), else answers. "2." and "②" are
          // numbers only.
          const TCellReading& after = readings_[next];
          const bool answerForm = nextKind == TCellKind::ckAnswer || after.BracketAnswer;
          // A number of the problem's own form with no problem after it ("(1) 3+4=   (2)") may be either. Bare
          // numbers count on from the one before ("1  3+4=   2  5+6=  10"): any other is an answer.
          const bool numberForm = (after.BracketAnswer && numbering == TNumbering::nuBracket) ||
                                  (after.BareInteger && numbering == TNumbering::nuBare && lastNumber >= 0 &&
                                   after.BareValue == lastNumber + 1);
          if (numberForm && !problemsAfterNext) continue;
          if (answerForm && !numberForm) {
            // Without an answer, what is written in a cell of its own stays: it may as well be something else. So
            // does what stands where an answer that counts on from the last number would go before a problem
            // ("1  1+1=   5  3+4=", "1  4/2=   3……1  5+5="): read again, the key would take it for the next
            // problem's number.
            const bool readAsNumber = after.Answer.Place == TPlace::plReplace && numbering == TNumbering::nuBare &&
                                      problemsAfterNext && lastNumber >= 0 &&
                                      IsWholeValue(problem.Arithmetic, lastNumber + 1);
            if (!answer.empty() && !readAsNumber) Fill(problem, after.Answer, answer, cells_[next].End);
            answerCell = ++i;
          } else if (problemsAfterNext) {
            if (after.BareInteger) numberCell = next;
            AnswerAfter(problem, answer, cells_[i].End);
          }
        }
      }
    }
    key_.append(line_.substr(copied_));
  }

 private:
  // How the problems of cell `i` are numbered: in the cell itself, or by the cell before it when that is not the
  // answer of the problem before; a bare number only at the start of the line, after a problem it follows as
  // a number, or counting on from the last number ("1  3+4=7   2  5+5="), so that a written answer never passes for
  // one.
  TNumbering NumberingOf(std::size_t i, std::size_t answerCell, std::size_t numberCell, std::int64_t lastNumber) const {
    if (readings_[i].Numbering != TNumbering::nuNone) return readings_[i].Numbering;
    if (i == 0 || answerCell == i - 1) return TNumbering::nuNone;
    const TCellReading& before = readings_[i - 1];
    if (before.Kind == TCellKind::ckNumbering)
      return before.BracketAnswer ? TNumbering::nuBracket : TNumbering::nuOther;
    const bool bare = before.Kind == TCellKind::ckAnswer && before.BareInteger &&
                      (i == 1 || numberCell == i - 1 || (lastNumber >= 0 && before.BareValue == lastNumber + 1));
    return bare ? TNumbering::nuBare : TNumbering::nuNone;
  }

  // The spaces from `at` up to the first tab or the next cell.
  std::size_t BlankEnd(std::size_t at) const {
    while (at < line_.size() && line_[at] == ' ') ++at;
    for (TTypedChar c; at < line_.size() && (c = At(line_, at)).Is(tkSpace);) at += c.Bytes;
    return at;
  }

  // In the spaces after the cell that "=" ends.
  void AnswerAfter(const TProblem& problem, const std::string& answer, std::size_t cellEnd) {
    if (answer.empty()) return;
    const std::size_t firstTab = BlankEnd(cellEnd);
    std::size_t blankStart = cellEnd;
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
    AppendPadding(Columns(line_, blankStart, firstTab), Columns(answer, 0, answer.size()),
                  NeedsRoomBefore(line_, firstTab), key_);
    copied_ = firstTab;
  }

  // In a place of the cell that ends at `cellEnd`: a place at the end of its cell has the spaces after it too.
  void Fill(const TProblem& problem, const TAnswerPlace& place, const std::string& answer, std::size_t cellEnd) {
    const std::size_t width = Columns(answer, 0, answer.size());
    // A written answer goes only where it is proven wrong; a right one stays as typed, however it is spelled.
    const auto keeps = [&](std::size_t to) {
      return place.Written && JudgeWritten(line_, place.From, to, problem.Arithmetic) != TVerdict::vdWrong;
    };
    switch (place.Place) {
      case TPlace::plAfterCell:
        return;
      case TPlace::plInsert:
        CopyTo(place.From);
        key_ += answer;
        return;
      case TPlace::plReplace: {
        // A blank of one character stays when there is no answer; a wrong answer goes, a right one stays as typed.
        if ((answer.empty() && !place.Written) || keeps(place.To)) return;
        const std::size_t blankEnd = place.To == cellEnd ? BlankEnd(place.To) : place.To;
        CopyTo(place.From);
        key_ += answer;
        // Before a pause the answer takes the place as it needs: spaces there would part the cell in two.
        if (place.To != cellEnd) {
          copied_ = place.To;
          return;
        }
        AppendPadding(Columns(line_, place.From, blankEnd), width, NeedsRoomBefore(line_, blankEnd), key_);
        copied_ = blankEnd;
        return;
      }
      case TPlace::plUnderscores: {
        std::size_t underscores = place.From;
        while (!At(line_, underscores).Is(tkUnderscore)) underscores += At(line_, underscores).Bytes;
        if ((answer.empty() && !place.Written) || keeps(underscores)) return;
        const std::size_t room = Columns(line_, place.From, place.To);
        CopyTo(place.From);
        key_ += answer;
        if (room > width) key_.append(room - width, '_');
        copied_ = place.To;
        return;
      }
      case TPlace::plBracket: {
        if ((answer.empty() && !place.Written) || keeps(place.To)) return;
        // In the middle when it fits; a bracket too narrow grows, moving only what follows it.
        const std::size_t room = Columns(line_, place.From, place.To);
        const std::size_t before = room > width ? (room - width) / 2 : 0;
        CopyTo(place.From);
        key_.append(before, ' ');
        key_ += answer;
        if (room > width + before) key_.append(room - width - before, ' ');
        copied_ = place.To;
        return;
      }
    }
  }

  void CopyTo(std::size_t at) {
    key_.append(line_.substr(copied_, at - copied_));
    copied_ = at;
  }

  std::string_view line_;
  std::string& key_;
  std::vector<TCell>& cells_;
  std::vector<TCellReading>& readings_;
  std::vector<TProblem>& problems_;
  std::size_t copied_ = 0;  // everything before this is in the key
};

bool IsLineBreak(char c) { return c == '\n' || c == '\r'; }

}  // namespace

std::string AnswerKey(std::string_view text) {
  std::string key;
  key.reserve(text.size() + text.size() / 4);
  std::vector<TCell> cells;
  std::vector<TCellReading> readings;
  std::vector<TProblem> problems;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = start;
    while (end < text.size() && !IsLineBreak(text[end])) ++end;
    // A byte-order mark (a file Notepad saved, then pasted) is no part of what the line holds.
    constexpr std::string_view kByteOrderMark = "\uFEFF";
    while (text.substr(start, end - start).starts_with(kByteOrderMark)) {
      key += kByteOrderMark;
      start += kByteOrderMark.size();
    }
    TLineKey(text.substr(start, end - start), key, cells, readings, problems).Write();
    if (end < text.size()) key += text[end++];
    start = end;
  }
  return key;
}

}  // namespace kousuan
