/*
 * Works out what a short arithmetic problem comes to and judges whether the settings permit it.
 * ValueOf folds the numbers strictly from left to right into a wide magnitude, which ValueText
 * then spells out. Allowed makes the same walk in 64-bit integers, handing each operator with the
 * running result to Step and stopping at the first refusal. Step consults Carries and Borrows when
 * the carry rule asks about digit columns. No state is kept between calls.
 */
#include "chain_problem.h"

#include <cstdint>

namespace kousuan {

// Operators have no precedence: 2x3/6 goes 2, 6, 1. The casts to unsigned rely on the numbers
// being non-negative, which Allowed checks.
TChainValue ValueOf(const TChainProblem& problem) {
  TChainValue value;
  value.Magnitude = static_cast<std::uint64_t>(problem.Numbers[0]);
  for (int step = 0; step + 1 < problem.Count; ++step) {
    const TWideCount right = static_cast<std::uint64_t>(problem.Numbers[step + 1]);
    switch (problem.Operators[step]) {
      case '+':
        value.Magnitude += right;
        break;
      case '-':
        // The magnitude is unsigned, so the larger side must be found before subtracting: 3-8 sets
        // Negative and stores 8-3 = 5.
        if (value.Magnitude >= right) {
          value.Magnitude -= right;
        } else if (problem.Count == 2) {
          value.Negative = true;
          value.Magnitude = right - value.Magnitude;
        } else {
          value.Defined = false;  // never drawn: a chain stays at 0 or above
        }
        break;
      case 'x':
        value.Magnitude *= right;
        break;
      default: {
        // Tested before DivideBy, and the walk ends here because no later step could give the
        // problem a value.
        if (right.IsZero()) {
          value.Defined = false;
          return value;
        }
        const TWideCount::TDivision division = value.Magnitude.DivideBy(right);
        value.Magnitude = division.Quotient;
        value.Remainder = static_cast<std::int64_t>(division.Remainder.Low());
        if (value.Remainder != 0 && problem.Count > 2) value.Defined = false;  // never drawn
        break;
      }
    }
  }
  return value;
}

// An undefined value gives an empty string. The sign is set only when the difference is not zero,
// so "-0" cannot appear.
std::string ValueText(const TChainValue& value) {
  if (!value.Defined) return "";
  std::string text = value.Negative ? "-" : "";
  text += value.Magnitude.Decimal();
  if (value.Remainder != 0) text += "\u2026\u2026" + std::to_string(value.Remainder);
  return text;
}

// The first column from the right whose digits reach 10 settles it, as no carry can have entered
// that column: 45+54 gives 9 and 9, so false.
bool Carries(std::uint64_t x, std::uint64_t y) {
  for (int carry = 0; x != 0 || y != 0; x /= 10, y /= 10) {
    carry = static_cast<int>(x % 10 + y % 10) + carry >= 10 ? 1 : 0;
    if (carry != 0) return true;
  }
  return false;
}

// Stops once b has no digits left, since with a ≥ b nothing borrows beyond them unless a lower
// column already did. 52-17 is settled in the units, 2 < 7.
bool Borrows(std::uint64_t a, std::uint64_t b) {
  for (; b != 0; a /= 10, b /= 10)
    if (a % 10 < b % 10) return true;
  return false;
}

namespace {

// Allowed starts false, so each early return in Step is a refusal; only a step that passes its
// checks sets it.
struct TStep {
  bool Allowed = false;
  std::int64_t Result = 0;
};

// One step of a problem: `left` a number written or the running result.
TStep Step(char op, std::int64_t left, std::int64_t right, bool chain, TLimitMode mode, std::int64_t range,
           const TProblemOptions& options) {
  const bool withinResult = mode == TLimitMode::lmResult;
  const bool easyBanned = options.NotTooEasy;
  const bool table = options.Table == TTableRule::trWithinTable;
  const auto inTable = [](std::int64_t v) { return v >= 1 && v <= 9; };
  TStep step;
  switch (op) {
    case '+': {
      step.Result = left + right;
      // The range is inclusive here: with a range of 20, 12+8 passes and 12+9 does not.
      if (withinResult && (left < 1 || right < 1 || step.Result > range)) return step;
      if (options.Carry == TCarryRule::crAlways && !Carries(left, right)) return step;
      if (options.Carry == TCarryRule::crNever && Carries(left, right)) return step;
      if (easyBanned && (left == 0 || right == 0 || step.Result == 0)) return step;
      break;
    }
    case '-': {
      step.Result = left - right;
      if (withinResult && (left > range || right < 1 || step.Result < 1)) return step;
      // A negative result survives only in a two-number problem with no carry rule. This must come
      // before Borrows, which needs left ≥ right.
      if ((chain || options.Carry != TCarryRule::crAny) && step.Result < 0) return step;
      // A borrow is defined column by column from the second number's digits, so 30-1 borrows and a difference
      // that would go below zero is never asked about here.
      if (options.Carry == TCarryRule::crAlways && !Borrows(left, right)) return step;
      if (options.Carry == TCarryRule::crNever && Borrows(left, right)) return step;
      if (easyBanned && (left == 0 || right == 0 || step.Result == 0)) return step;
      break;
    }
    case 'x': {
      // Only the last step of a chain in 运算数 mode can pass 64 bits, and nothing reads its result.
      if (__builtin_mul_overflow(left, right, &step.Result)) step.Result = INT64_MAX;
      // The table rule replaces the lower limit of 2, so 1x7 passes here and is refused only if
      // easy problems are banned.
      if (table ? !inTable(left) || !inTable(right) : withinResult && (left < 2 || right < 2)) return step;
      if (withinResult && step.Result > range) return step;
      if (easyBanned && (left < 2 || right < 2)) return step;
      break;
    }
    default: {
      // Inside a chain every division comes out even, so none can leave a remainder that is asked for.
      if (chain && options.Remainder == TRemainderRule::rrAlways) return step;
      const TRemainderRule rule = chain ? TRemainderRule::rrExact : options.Remainder;
      if (right == 0) {
        step.Allowed = !chain && !withinResult && rule == TRemainderRule::rrAny && !table && !easyBanned;
        step.Result = 0;
        return step;
      }
      const std::int64_t quotient = left / right, remainder = left % right;
      step.Result = quotient;
      // Under rrAny, result mode still demands an even division: 17/5 is refused there, but passes
      // this check in operand mode.
      const bool even = rule == TRemainderRule::rrExact || (rule == TRemainderRule::rrAny && withinResult);
      if (even && remainder != 0) return step;
      if (rule == TRemainderRule::rrAlways && remainder == 0) return step;
      if (withinResult) {
        if (left > range) return step;
        // With a remainder required a quotient of 1 is enough, so 7/5 may pass; otherwise 6/6 is
        // refused.
        if (!table && (right < 2 || quotient < (rule == TRemainderRule::rrAlways ? 1 : 2))) return step;
      }
      // The dividend itself is not tested: 63/7 passes through its divisor 7 and quotient 9.
      if (table && (!inTable(right) || !inTable(quotient))) return step;
      if (easyBanned && (left == 0 || right < 2 || quotient == 0)) return step;
      break;
    }
  }
  step.Allowed = true;
  return step;
}

}  // namespace

bool Allowed(const TChainProblem& problem, TLimitMode mode, std::int64_t range, const TProblemOptions& options) {
  for (int i = 0; i < problem.Count; ++i) {
    const std::int64_t number = problem.Numbers[i];
    // Operand mode excludes the range itself: 100 admits 0 to 99.
    if (number < 0 || (mode == TLimitMode::lmOperands && number >= range)) return false;
  }
  const bool chain = problem.Count > 2;
  std::int64_t running = problem.Numbers[0];
  for (int step = 0; step + 1 < problem.Count; ++step) {
    const TStep result = Step(problem.Operators[step], running, problem.Numbers[step + 1], chain, mode, range, options);
    if (!result.Allowed) return false;
    running = result.Result;
  }
  return true;
}

}  // namespace kousuan
