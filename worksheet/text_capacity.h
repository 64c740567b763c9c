#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace kousuan {

// What the text area holds at most, counted as the rich-text control counts: UTF-16 units, a line break one.
inline constexpr std::size_t kTextCapacity = 65536;

// UTF-16 units of a UTF-8 text (a character beyond the basic plane takes two).
std::size_t Utf16Length(std::string_view utf8);

struct TAppendPlan {
  std::string Text;       // what to add to the end of the text
  std::size_t Units = 0;  // its length in UTF-16 units
  bool Complete = true;   // false: only this much fitted, and the append must fail
};

// Appending `line` as a new last line to a text of `used` units: the line and a break after it when the
// text is empty or ends with a break, a break and the line otherwise; cut, at a character boundary, to what
// still fits within `capacity`.
TAppendPlan PlanAppendLine(std::size_t used, bool endsWithBreakOrEmpty, std::string_view line,
                           std::size_t capacity = kTextCapacity);

}  // namespace kousuan
