#pragma once

#include <cstdint>
#include <string>

#include "problem_options.h"
#include "wide_count.h"
#include "worksheet_types.h"

namespace kousuan {

// How many different problems a sheet can draw from: exact at every range, however large (three numbers below
// 2147483647 go beyond 64 bits).
class TProblemCount {
 public:
  TProblemCount() = default;
  explicit TProblemCount(std::uint64_t value) : value_(value) {}
  explicit TProblemCount(const TWideCount& value) : value_(value) {}

  bool IsZero() const { return value_.IsZero(); }
  std::string Decimal() const { return value_.Decimal(); }  // "0", "45", "1237940039285380274899124224"
  const TWideCount& Value() const { return value_; }

  friend bool operator==(const TProblemCount&, const TProblemCount&) = default;

 private:
  TWideCount value_;
};

// The number of different problems a sheet under these settings draws from (`range` ≥ 10, as the generator
// raises it; a smaller one counts as 10): what the 出题选项 dialog shows. With NoRepeats, 3+4 and 4+3 are one
// problem. Throws EProblemOptions when the settings ask for problems the program cannot count at that range.
TProblemCount CountProblems(TOperationKind kind, TLimitMode mode, std::int32_t range, const TProblemOptions& options);

}  // namespace kousuan
