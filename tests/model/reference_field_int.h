#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace kousuan::model {

// A second reading of the field-integer rules, written apart from the program's converter so the two can be
// held against each other: no value on failure, and the message the program must raise then.
std::optional<std::int32_t> ReferenceFieldInt(std::string_view text);
std::string ReferenceFieldIntMessage(std::string_view text);

// An error's message reaches the error box through what(), a C string, so it ends at the first NUL character;
// expected messages are compared in that form.
std::string AsShown(const std::string& message);

}  // namespace kousuan::model
