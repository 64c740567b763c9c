#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "problem_options.h"
#include "worksheet_types.h"

namespace kousuan::model {

// A problem of two or three numbers, as a child reads it: numbers and the operators between them.
struct TOptionProblem {
  std::vector<std::int64_t> Numbers;
  std::string Operators;  // "+", "-", "x", "/", or two of them

  friend bool operator==(const TOptionProblem&, const TOptionProblem&) = default;
  friend auto operator<=>(const TOptionProblem&, const TOptionProblem&) = default;
};

// A second reading of the options' rules, written apart from the core and as plainly as the rules are stated:
// column addition and subtraction done digit by digit with their carries and borrows, every step of a chain worked
// from the left with the running result as its left number. True when `problem` is one the settings allow.
bool ModelAllows(const TOptionProblem& problem, TLimitMode mode, std::int64_t range, const TProblemOptions& options);

// The operator patterns a kind draws from with two or three numbers.
std::vector<std::string> ModelPatterns(TOperationKind kind, int numbers);

// How many problems the settings allow, found by trying candidates: every first step, and for each running result
// every third number. With options.NoRepeats a pair of "+" or "x" counts once. Candidates go up to the range in
// 结果 mode and below it in 运算数 mode.
std::uint64_t ModelCount(TOperationKind kind, TLimitMode mode, std::int64_t range, const TProblemOptions& options);

// Every problem the settings allow, for small ranges; with options.NoRepeats one of each pair of "+" or "x", the
// smaller number first.
std::vector<TOptionProblem> ModelProblems(TOperationKind kind, TLimitMode mode, std::int64_t range,
                                          const TProblemOptions& options);

// The value a cell asking for its result must show after "=": "7", "-5", "3……2"; empty for a division by zero and
// for an uneven division inside a chain.
std::string ModelAnswer(const TOptionProblem& problem);

}  // namespace kousuan::model
