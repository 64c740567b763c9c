/*
 * Decides by plain arithmetic on small numbers which problems the options allow, and counts, lists
 * or answers them. StepResult judges one operation and gives its result or nothing; ModelAllows
 * and ModelCount pass that result on as the left value of the next operation, so chains are worked
 * strictly from the left. ModelProblems sends its candidates through ModelAllows. Counting and
 * listing loop over the whole range for each number, so the time grows with its square or, for
 * three numbers, up to its cube. ModelAnswer applies no option rules.
 */
#include "option_rules_model.h"

#include <algorithm>
#include <optional>
#include <unordered_map>

namespace kousuan::model {
namespace {

// Decimal digits, units first.
struct TDigits {
  // A 64-bit value has at most 19 decimal digits, so the array cannot overflow.
  int Digit[24] = {};
  std::size_t Count = 0;
};

TDigits DigitsOf(std::int64_t value) {
  TDigits digits;
  // The body runs at least once, so 0 has one digit and not none; 305 becomes 5, 0, 3. The value
  // must not be negative, since % would then give negative digits.
  do {
    digits.Digit[digits.Count++] = static_cast<int>(value % 10);
    value /= 10;
  } while (value != 0);
  return digits;
}

// Columns beyond the last digit read as 0, which lets numbers of different lengths be lined up
// without padding.
int DigitAt(const TDigits& digits, std::size_t column) { return column < digits.Count ? digits.Digit[column] : 0; }

// Column addition as it is written: does any column come to 10 or more with the carry from its right?
bool AdditionCarries(std::int64_t x, std::int64_t y) {
  const TDigits top = DigitsOf(x), bottom = DigitsOf(y);
  bool carried = false;
  int carry = 0;
  // The extra column only takes in the last carry and cannot carry itself. For 95 + 7 the units
  // come to 12 and the tens to 9 + 0 + 1 = 10, so both carry.
  for (std::size_t column = 0; column < std::max(top.Count, bottom.Count) + 1; ++column) {
    const int total = DigitAt(top, column) + DigitAt(bottom, column) + carry;
    carry = total >= 10 ? 1 : 0;
    carried = carried || carry == 1;
  }
  return carried;
}

// Column subtraction of a − b, a ≥ b: is any column's top digit, less the borrow into it, smaller than the one below?
bool SubtractionBorrows(std::int64_t a, std::int64_t b) {
  const TDigits top = DigitsOf(a), bottom = DigitsOf(b);
  bool borrowed = false;
  int borrow = 0;
  // With a ≥ b the columns of a are enough. In 100 − 1 the units borrow, the tens are then 0 − 1 =
  // −1 against 0 and borrow too, and the hundreds come to 1 − 1 = 0 and do not.
  for (std::size_t column = 0; column < top.Count; ++column) {
    const int digit = DigitAt(top, column) - borrow;
    borrow = digit < DigitAt(bottom, column) ? 1 : 0;
    borrowed = borrowed || borrow == 1;
  }
  return borrowed;
}

struct TSettings {
  bool Result;  // 结果 mode
  std::int64_t Range;
  // Held by reference, so a TSettings may not outlive the options it was built from; here each one
  // lives within a single call.
  const TProblemOptions& Options;
};

bool OneToNine(std::int64_t value) { return 1 <= value && value <= 9; }

// One step, `left` written or the running result; its result when the rules allow it.
std::optional<std::int64_t> StepResult(char op, std::int64_t left, std::int64_t right, bool chain, const TSettings& s) {
  // An empty result means the problem is refused. `chain` is true for both steps of a three-number
  // problem, which has stricter rules than a single operation.
  const TProblemOptions& o = s.Options;
  const bool plain = o.NotTooEasy;  // 不出太简单的题
  switch (op) {
    case '+': {
      const std::int64_t sum = left + right;
      if (s.Result && !(left >= 1 && right >= 1 && sum <= s.Range)) return std::nullopt;
      if (o.Carry == TCarryRule::crAlways && !AdditionCarries(left, right)) return std::nullopt;
      if (o.Carry == TCarryRule::crNever && AdditionCarries(left, right)) return std::nullopt;
      if (plain && (left == 0 || right == 0 || sum == 0)) return std::nullopt;
      return sum;
    }
    case '-': {
      const std::int64_t difference = left - right;
      if (s.Result && !(left <= s.Range && right >= 1 && difference >= 1)) return std::nullopt;
      // 运算数 mode lets a single subtraction go below zero, as 3 − 5 does, unless a carry rule is
      // set. The check has to stand before SubtractionBorrows, which needs left ≥ right.
      const bool neverBelowZero = chain || o.Carry != TCarryRule::crAny;
      if (neverBelowZero && difference < 0) return std::nullopt;
      if (o.Carry == TCarryRule::crAlways && !SubtractionBorrows(left, right)) return std::nullopt;
      if (o.Carry == TCarryRule::crNever && SubtractionBorrows(left, right)) return std::nullopt;
      if (plain && (left == 0 || right == 0 || difference == 0)) return std::nullopt;
      return difference;
    }
    case 'x': {
      // The table rule replaces the least factor of 2: in 结果 mode 1 × 7 is refused without it and
      // allowed with it, unless NotTooEasy refuses the factor 1 further down.
      if (o.Table == TTableRule::trWithinTable) {
        if (!OneToNine(left) || !OneToNine(right)) return std::nullopt;
      } else if (s.Result && (left < 2 || right < 2)) {
        return std::nullopt;
      }
      // The last step of a chain in 运算数 mode may go past 64 bits; nothing reads it then.
      std::int64_t product = 0;
      const bool huge = __builtin_mul_overflow(left, right, &product);
      // `huge` is asked first because after an overflow `product` holds only the wrapped low bits
      // and could look small enough.
      if (s.Result && (huge || product > s.Range)) return std::nullopt;
      if (plain && (left <= 1 || right <= 1)) return std::nullopt;
      return huge ? INT64_MAX : product;
    }
    case '/': {
      // A division inside a chain comes out even, so a chain that divides can never leave the remainder asked for.
      if (chain && o.Remainder == TRemainderRule::rrAlways) return std::nullopt;
      // Inside a chain rrAny is tightened to rrExact, so the next step starts from a whole
      // quotient.
      const TRemainderRule rule = chain ? TRemainderRule::rrExact : o.Remainder;
      const bool table = o.Table == TTableRule::trWithinTable;
      // Settled before the division below, which is undefined for a divisor of 0. The 0 returned
      // for the permitted case only says that the problem is allowed; outside a chain no later
      // step reads it.
      if (right == 0) {
        // 运算数 mode with no rule on remainders writes any two numbers, a divisor of 0 too.
        if (!chain && !s.Result && rule == TRemainderRule::rrAny && !table && !plain) return 0;
        return std::nullopt;
      }
      const std::int64_t quotient = left / right, remainder = left % right;
      // With rrAny the mode decides: 结果 mode asks for an even division, 运算数 mode takes the numbers
      // as they come.
      const bool mustBeExact = rule == TRemainderRule::rrExact || (rule == TRemainderRule::rrAny && s.Result);
      if (mustBeExact && remainder != 0) return std::nullopt;
      if (rule == TRemainderRule::rrAlways && remainder == 0) return std::nullopt;
      // Only divisor and quotient are held to 1 to 9, not the dividend: 89 ÷ 9 = 9 remainder 8
      // still passes where remainders are allowed.
      if (table && !(OneToNine(right) && OneToNine(quotient))) return std::nullopt;
      if (s.Result) {
        if (left > s.Range) return std::nullopt;
        // A quotient of 1 is accepted only together with a remainder: under rrAlways 7 ÷ 4 = 1
        // remainder 3 passes, while without that rule 4 ÷ 4 = 1 is refused.
        const std::int64_t leastQuotient = rule == TRemainderRule::rrAlways ? 1 : 2;
        if (!table && (right < 2 || quotient < leastQuotient)) return std::nullopt;
      }
      if (plain && (left == 0 || right == 1 || quotient == 0)) return std::nullopt;
      return quotient;
    }
  }
  return std::nullopt;
}

// The range itself belongs to the numbers in 结果 mode but not in 运算数 mode: for 10 they run from 0
// to 10 and from 0 to 9.
std::int64_t Top(const TSettings& s) { return s.Result ? s.Range : s.Range - 1; }

// Only a single addition or multiplication counts as the same problem when turned round; chains
// such as "++" are told apart by their order even with NoRepeats.
bool Swappable(const std::string& pattern) { return pattern == "+" || pattern == "x"; }

}  // namespace

bool ModelAllows(const TOptionProblem& problem, TLimitMode mode, std::int64_t range, const TProblemOptions& options) {
  // Needs at least one number, and one more number than operators. NoRepeats plays no part here:
  // the problem is judged in the order it is written, and joining swapped pairs is left to the
  // callers.
  const TSettings s{mode == TLimitMode::lmResult, range, options};
  for (const std::int64_t number : problem.Numbers)
    if (number < 0 || number > Top(s)) return false;
  const bool chain = problem.Numbers.size() > 2;
  std::int64_t running = problem.Numbers[0];
  for (std::size_t i = 0; i < problem.Operators.size(); ++i) {
    const std::optional<std::int64_t> next =
        StepResult(problem.Operators[i], running, problem.Numbers[i + 1], chain, s);
    if (!next) return false;
    running = *next;
  }
  return true;
}

std::vector<std::string> ModelPatterns(TOperationKind kind, int numbers) {
  // Mixed kinds with three numbers use each operator once, in both orders; "++" or "xx" does not
  // occur there. An unknown kind gives no patterns, and so a count of 0.
  const bool three = numbers == 3;
  switch (kind) {
    case TOperationKind::okAdd:
      return {three ? "++" : "+"};
    case TOperationKind::okSubtract:
      return {three ? "--" : "-"};
    case TOperationKind::okAddSubtract:
      return three ? std::vector<std::string>{"+-", "-+"} : std::vector<std::string>{"+", "-"};
    case TOperationKind::okMultiply:
      return {three ? "xx" : "x"};
    case TOperationKind::okDivide:
      return {three ? "//" : "/"};
    case TOperationKind::okMultiplyDivide:
      return three ? std::vector<std::string>{"x/", "/x"} : std::vector<std::string>{"x", "/"};
  }
  return {};
}

std::uint64_t ModelCount(TOperationKind kind, TLimitMode mode, std::int64_t range, const TProblemOptions& options) {
  const TSettings s{mode == TLimitMode::lmResult, range, options};
  const std::int64_t top = Top(s);
  std::uint64_t count = 0;
  for (const std::string& pattern : ModelPatterns(kind, options.Numbers)) {
    if (pattern.size() == 1) {
      for (std::int64_t a = 0; a <= top; ++a) {
        for (std::int64_t b = 0; b <= top; ++b) {
          const bool allowed = StepResult(pattern[0], a, b, false, s).has_value();
          if (!options.NoRepeats || !Swappable(pattern)) {
            count += allowed;
          } else if (a <= b) {
            // A pair stands for both of its orders and counts once if either is allowed, so 3 + 4
            // and 4 + 3 add 1 together. Pairs with a > b add nothing because they were met the
            // other way round.
            count += allowed || StepResult(pattern[0], b, a, false, s).has_value();
          }
        }
      }
      continue;
    }
    // Every allowed first step, and for its running result the third numbers the second step allows.
    std::unordered_map<std::int64_t, std::uint64_t> thirds;
    for (std::int64_t a = 0; a <= top; ++a) {
      for (std::int64_t b = 0; b <= top; ++b) {
        const std::optional<std::int64_t> running = StepResult(pattern[0], a, b, true, s);
        if (!running) continue;
        // What the second step allows depends only on the running result, so it is counted once
        // per value: 1 + 4 and 2 + 3 share the entry for 5. The map is made anew for each pattern,
        // because the second operator may differ.
        auto [found, fresh] = thirds.try_emplace(*running, 0);
        if (fresh)
          for (std::int64_t c = 0; c <= top; ++c)
            found->second += StepResult(pattern[1], *running, c, true, s).has_value();
        count += found->second;
      }
    }
  }
  return count;
}

std::vector<TOptionProblem> ModelProblems(TOperationKind kind, TLimitMode mode, std::int64_t range,
                                          const TProblemOptions& options) {
  const TSettings s{mode == TLimitMode::lmResult, range, options};
  const std::int64_t top = Top(s);
  std::vector<TOptionProblem> problems;
  for (const std::string& pattern : ModelPatterns(kind, options.Numbers)) {
    // For two numbers the innermost loop runs once, with a c that does not enter the problem.
    const std::int64_t thirdTop = pattern.size() > 1 ? top : 0;
    for (std::int64_t a = 0; a <= top; ++a) {
      for (std::int64_t b = 0; b <= top; ++b) {
        for (std::int64_t c = 0; c <= thirdTop; ++c) {
          TOptionProblem problem{
              pattern.size() > 1 ? std::vector<std::int64_t>{a, b, c} : std::vector<std::int64_t>{a, b}, pattern};
          if (options.NoRepeats && Swappable(pattern)) {
            const TOptionProblem swapped{{b, a}, pattern};
            // Only the order with a ≤ b is listed, even when it is the swapped one that the rules
            // allow. This keeps the length of the list equal to ModelCount for the same arguments.
            if (a <= b && (ModelAllows(problem, mode, range, options) || ModelAllows(swapped, mode, range, options)))
              problems.push_back(problem);
          } else if (ModelAllows(problem, mode, range, options)) {
            problems.push_back(problem);
          }
        }
      }
    }
  }
  return problems;
}

std::string ModelAnswer(const TOptionProblem& problem) {
  if (problem.Numbers.size() == 2 && problem.Operators == "/") {
    // An empty string stands for a problem without an answer, here and for an uneven division
    // within a chain. Otherwise 17 ÷ 5 gives 3……2, and the dots are left out when nothing remains.
    if (problem.Numbers[1] == 0) return "";
    const std::int64_t q = problem.Numbers[0] / problem.Numbers[1], r = problem.Numbers[0] % problem.Numbers[1];
    return std::to_string(q) + (r != 0 ? "\u2026\u2026" + std::to_string(r) : "");
  }
  // Worked from the left in decimal digits, units first: a chain of products in 运算数 mode may pass 64 bits.
  const auto digitsOf = [](std::int64_t number) {
    const TDigits digits = DigitsOf(number);
    return std::vector<int>(digits.Digit, digits.Digit + digits.Count);
  };
  std::vector<int> value = digitsOf(problem.Numbers[0]);
  // `value` holds the magnitude and the sign is kept apart. Later steps do not look at the sign,
  // which suits the chains StepResult allows, since those do not go below zero.
  bool negative = false;
  const auto trim = [&value] {
    while (value.size() > 1 && value.back() == 0) value.pop_back();
  };
  const auto less = [](const std::vector<int>& x, const std::vector<int>& y) {
    // Comparing lengths first is right only without leading zeros, which is why the steps that can
    // produce them end with trim().
    if (x.size() != y.size()) return x.size() < y.size();
    for (std::size_t i = x.size(); i-- > 0;)
      if (x[i] != y[i]) return x[i] < y[i];
    return false;
  };
  for (std::size_t i = 0; i < problem.Operators.size(); ++i) {
    const std::int64_t right = problem.Numbers[i + 1];
    std::vector<int> other = digitsOf(right);
    const auto otherAt = [&other](std::size_t column) { return column < other.size() ? other[column] : 0; };
    switch (problem.Operators[i]) {
      case '+': {
        int carry = 0;
        // The loop goes on while a carry is left, and `value` grows by a digit when needed: 95 + 7
        // gets its third column from the last carry.
        for (std::size_t column = 0; column < std::max(value.size(), other.size()) || carry != 0; ++column) {
          if (column == value.size()) value.push_back(0);
          const int total = value[column] + otherAt(column) + carry;
          value[column] = total % 10;
          carry = total / 10;
        }
        break;
      }
      case '-': {
        // The smaller is taken from the larger so that the borrow runs out: 3 − 5 is worked as 5 −
        // 3 = 2 and marked negative.
        if (less(value, other)) {
          negative = true;
          std::swap(value, other);
        }
        int borrow = 0;
        for (std::size_t column = 0; column < value.size(); ++column) {
          int digit = value[column] - otherAt(column) - borrow;
          borrow = digit < 0 ? 1 : 0;
          value[column] = digit + 10 * borrow;
        }
        trim();
        break;
      }
      case 'x': {
        std::int64_t carry = 0;
        for (int& digit : value) {
          // Each digit is multiplied by the whole right number, so the carry can be longer than
          // one digit: 9 × 99 leaves 1 and carries 89, and the loop below appends 9 and then 8 for
          // 891.
          const std::int64_t total = digit * right + carry;
          digit = static_cast<int>(total % 10);
          carry = total / 10;
        }
        for (; carry != 0; carry /= 10) value.push_back(static_cast<int>(carry % 10));
        trim();
        break;
      }
      default: {
        if (right == 0) return "";
        std::int64_t rest = 0;
        // Long division from the highest digit: 144 ÷ 12 takes 1, 14 and 24 in turn and writes 0,
        // 1 and 2, and trim() drops the leading 0. The test column-- > 0 ends the loop before the
        // unsigned index would wrap.
        for (std::size_t column = value.size(); column-- > 0;) {
          rest = rest * 10 + value[column];
          value[column] = static_cast<int>(rest / right);
          rest %= right;
        }
        // Inside a chain only an even division has an answer.
        if (rest != 0) return "";
        trim();
        break;
      }
    }
  }
  std::string text = negative ? "-" : "";
  // Digits are stored units first, so the text is built from the back.
  for (std::size_t column = value.size(); column-- > 0;) text += static_cast<char>('0' + value[column]);
  return text;
}

}  // namespace kousuan::model
