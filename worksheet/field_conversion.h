#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace kousuan {

// A field's text as a signed 32-bit integer: leading spaces, an optional sign, then decimal digits within
// −2147483648 … 2147483647, or one of the prefixes "$", "x", "X", "0x", "0X" and at most 32 bits of
// hexadecimal digits taken as the bit pattern. Nothing may follow the digits.
// Throws EConvertError "'<text>' is not a valid integer value".
std::int32_t ParseFieldInt(std::string_view text);

// Plain decimal, "-" for negatives, no grouping.
inline std::string IntToText(std::int64_t value) { return std::to_string(value); }

}  // namespace kousuan
