#pragma once

#include <cstdint>
#include <string>

#include "problem_options.h"
#include "wide_count.h"
#include "worksheet_types.h"

namespace kousuan {

// A problem as the options draw it: two numbers ("3+4", "17/5") or a chain of three worked from left to right
// ("3+4-5", "2x3/6"). Every number written is below 2^31.
struct TChainProblem {
  int Count = 2;                   // 2 or 3
  char Operators[2] = {'+', '+'};  // '+', '-', 'x', '/'; the second only in a chain
  std::int64_t Numbers[3] = {0, 0, 0};

  friend bool operator==(const TChainProblem&, const TChainProblem&) = default;
};

// What a problem comes to. A division of two numbers may leave a remainder; a difference of two numbers in
// 运算数 mode may be negative; a chain of products in 运算数 mode may pass 64 bits.
struct TChainValue {
  bool Defined = true;  // false: a division by zero
  bool Negative = false;
  TWideCount Magnitude;
  std::int64_t Remainder = 0;
};

TChainValue ValueOf(const TChainProblem& problem);

// The answer as the answer key writes it: "7", "-5", "3……2".
std::string ValueText(const TChainValue& value);

// Whether column addition of x + y carries somewhere: some column's digits, with the carry from the right, come
// to 10 or more (5+5 and 15+25 do).
bool Carries(std::uint64_t x, std::uint64_t y);
// Whether column subtraction of a − b (a ≥ b) borrows somewhere: some column's top digit, less the borrow into
// it, is smaller than the one below (30-1 does).
bool Borrows(std::uint64_t a, std::uint64_t b);

// Whether `problem` is one the settings allow: each step under its operator's rules in the limit mode, the
// running result as its left number, and every option. The drawing never needs it for the large sets it counts
// column by column or by quotient blocks; it picks out the small sets (表内) by trying every candidate.
bool Allowed(const TChainProblem& problem, TLimitMode mode, std::int64_t range, const TProblemOptions& options);

}  // namespace kousuan
