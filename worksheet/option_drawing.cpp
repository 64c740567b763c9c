#include "option_drawing.h"

#include <algorithm>
#include <bit>
#include <string>

namespace kousuan {
namespace {

std::string NoProblemMessage(TOperationKind kind, const TProblemOptions& options) {
  const bool divides = kind == TOperationKind::okDivide || kind == TOperationKind::okMultiplyDivide;
  if (options.Numbers == 3 && divides && options.Remainder == TRemainderRule::rrAlways)
    return "按现在的设置，一道题也出不了：三个数的题里，除法每一步都要除尽，不能再要求“都有余数”。"
           "请把“余数”改成“不限”或“都能除尽”，或者改回两个数。";
  return "按现在的设置，一道题也出不了：没有一道题能同时满足所有的要求。"
         "请在“出题选项”里放宽一些要求（进位、退位、表内、余数、不出太简单的题），或者把范围改大一些。";
}

}  // namespace

TOptionDrawing::TOptionDrawing(TOperationKind kind, TLimitMode mode, std::int32_t range, const TProblemOptions& options)
    : set_(ProblemSetFor(kind, mode, range, options)), options_(options), unused_(set_->Count()) {
  if (set_->Count().IsZero()) throw EProblemOptions(NoProblemMessage(kind, options));
}

namespace {

// No place is ever this large: it marks an empty slot of the open hash.
const TWideCount kFree = TWideCount::FromHalves(~std::uint64_t{0}, ~std::uint64_t{0});

// Tables of the open hash no drawing is using, on this thread: a sheet, and the class set's sheets one after another,
// each take one and give it back.
constexpr std::size_t kSpareTablesMost = 4;
template <typename TEntry>
std::vector<std::vector<TEntry>>& SpareTables() {
  thread_local std::vector<std::vector<TEntry>> spare;
  return spare;
}

std::size_t Slot(const TWideCount& place, std::size_t size) {
  return static_cast<std::size_t>((place.Low() ^ place.High() * 0x9E3779B97F4A7C15u) * 0xBF58476D1CE4E5B9u >> 20) &
         (size - 1);
}

}  // namespace

TOptionDrawing::~TOptionDrawing() { GiveBack(std::move(moved_)); }

std::vector<TOptionDrawing::TMoved> TOptionDrawing::TakeTable(std::size_t size) {
  std::vector<TMoved> table;
  auto& spare = SpareTables<TMoved>();
  if (!spare.empty()) {
    const auto largest = std::max_element(spare.begin(), spare.end(),
                                          [](const auto& a, const auto& b) { return a.capacity() < b.capacity(); });
    table = std::move(*largest);
    spare.erase(largest);
  }
  // As large as the one taken held: a sheet draws about as many as the last, and a table grown once costs it no
  // rehashing.
  table.assign(std::max(size, std::bit_floor(table.capacity())), {kFree, 0});
  return table;
}

void TOptionDrawing::GiveBack(std::vector<TMoved>&& table) {
  auto& spare = SpareTables<TMoved>();
  if (table.capacity() != 0 && spare.size() < kSpareTablesMost) spare.push_back(std::move(table));
}

TWideCount TOptionDrawing::MovedAt(const TWideCount& place) const {
  if (moved_.empty()) return place;
  for (std::size_t at = Slot(place, moved_.size());; at = (at + 1) & (moved_.size() - 1)) {
    if (moved_[at].Place == place) return moved_[at].Problem;
    if (moved_[at].Place == kFree) return place;
  }
}

void TOptionDrawing::Move(const TWideCount& place, const TWideCount& problem) {
  if (2 * (movedCount_ + 1) > moved_.size()) {
    std::vector<TMoved> old = std::move(moved_);
    moved_ = TakeTable(std::max<std::size_t>(1024, 2 * old.size()));
    movedCount_ = 0;
    for (const TMoved& entry : old)
      if (entry.Place != kFree) Move(entry.Place, entry.Problem);
    GiveBack(std::move(old));
  }
  std::size_t at = Slot(place, moved_.size());
  while (moved_[at].Place != kFree && moved_[at].Place != place) at = (at + 1) & (moved_.size() - 1);
  if (moved_[at].Place == kFree) ++movedCount_;
  moved_[at] = {place, problem};
}

TWideCount TOptionDrawing::NextIndex(TRandomSource& random) {
  if (!options_.NoRepeats) return RandomBelow(random, set_->Count());
  const bool few = set_->Count() <= TWideCount(kEveryPlaceMost);
  if (unused_.IsZero()) {
    // Every problem has been on the sheet: a new round.
    unused_ = set_->Count();
    moved_.clear();
    movedCount_ = 0;
  }
  if (few && places_.empty()) {
    places_.resize(set_->Count().Low());
    for (std::uint32_t i = 0; i < places_.size(); ++i) places_[i] = i;
  }
  const TWideCount place = RandomBelow(random, unused_);
  unused_ -= 1;
  // The last unused problem takes the drawn one's place; the last place is not looked at again this round.
  if (few) {
    const std::uint32_t drawn = places_[place.Low()];
    std::swap(places_[place.Low()], places_[unused_.Low()]);
    return drawn;
  }
  const TWideCount drawn = MovedAt(place);
  if (place != unused_) Move(place, MovedAt(unused_));
  return drawn;
}

TDrawnProblem TOptionDrawing::Next(TRandomSource& random) {
  TDrawnProblem drawn{set_->Draw(NextIndex(random)), -1};
  TChainProblem& problem = drawn.Problem;
  // A pair of "+" or "x" numbered once stands for both its orders.
  const bool swappable = problem.Operators[0] == '+' || problem.Operators[0] == 'x';
  if (set_->OnePerPair() && swappable && problem.Numbers[0] != problem.Numbers[1] && random.Below(2) == 1)
    std::swap(problem.Numbers[0], problem.Numbers[1]);
  drawn.Blank = BlankFor(problem, random);
  return drawn;
}

int TOptionDrawing::BlankFor(const TChainProblem& problem, TRandomSource& random) const {
  if (options_.Blank == TBlankPlace::bpResult) return -1;
  if (options_.Blank == TBlankPlace::bpBoth && random.Below(2) == 0) return -1;
  int places[3];
  const int count = AnswerablePlaces(problem, places);
  // With no number to ask for, the result is asked for instead.
  if (count == 0) return -1;
  return places[random.Below(static_cast<std::uint64_t>(count))];
}

int AnswerablePlaces(const TChainProblem& problem, int places[3]) {
  if (!ValueOf(problem).Defined) return 0;
  // Each step's left number is the running result; a number is found again from the result when its own step
  // gives a different result for each value of it and every later step keeps results apart.
  TWideCount running[3];
  running[0] = static_cast<std::uint64_t>(problem.Numbers[0]);
  bool keepsApart[3] = {true, true, true};  // keepsApart[s]: step s tells its left numbers apart
  for (int s = 0; s + 1 < problem.Count; ++s) {
    const TWideCount right = static_cast<std::uint64_t>(problem.Numbers[s + 1]);
    switch (problem.Operators[s]) {
      case '+':
        running[s + 1] = running[s] + right;
        break;
      case '-':
        running[s + 1] = running[s] >= right ? running[s] - right : right - running[s];
        break;
      case 'x':
        running[s + 1] = running[s] * right;
        keepsApart[s] = !right.IsZero();
        break;
      default:
        running[s + 1] = running[s] / right;
        break;
    }
  }
  int count = 0;
  for (int p = 0; p < problem.Count; ++p) {
    bool found = true;
    if (p > 0) {
      // The step's right number: a factor beside 0, or a divisor when the quotient is 0, could be anything.
      const char op = problem.Operators[p - 1];
      if (op == 'x') found = !running[p - 1].IsZero();
      if (op == '/') found = !running[p].IsZero();
    } else {
      found = keepsApart[0];
    }
    for (int s = p == 0 ? 1 : p; s + 1 < problem.Count && found; ++s) found = keepsApart[s];
    if (found) places[count++] = p;
  }
  return count;
}

}  // namespace kousuan
