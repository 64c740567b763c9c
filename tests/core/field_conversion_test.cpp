#include "field_conversion.h"

#include <gtest/gtest.h>

#include <cctype>
#include <optional>
#include <string>

#include "errors.h"

namespace kousuan {
namespace {

struct ConversionCase {
  std::string text;
  std::optional<std::int32_t> value;  // nullopt: the text is refused
};

class ParseFieldIntTest : public testing::TestWithParam<ConversionCase> {};

TEST_P(ParseFieldIntTest, ConvertsOrRefusesWithTheFieldsWholeText) {
  const ConversionCase& c = GetParam();
  if (c.value) {
    EXPECT_EQ(ParseFieldInt(c.text), *c.value) << "text: [" << c.text << "]";
    return;
  }
  try {
    ParseFieldInt(c.text);
    ADD_FAILURE() << "accepted [" << c.text << "]";
  } catch (const EConvertError& e) {
    EXPECT_EQ(std::string(e.what()), "'" + c.text + "' is not a valid integer value");
  }
}

// "Accepts_" or "Refuses_" and the text, its signs, prefixes and spaces spelt out: Refuses_Sp1Sp for " 1 ".
std::string ConversionName(const testing::TestParamInfo<ConversionCase>& info) {
  std::string name = info.param.value ? "Accepts_" : "Refuses_";
  if (info.param.text.empty()) return name + "Empty";
  for (const char c : info.param.text) {
    if (std::isalnum(static_cast<unsigned char>(c))) {
      name += c;
      continue;
    }
    switch (c) {
      case ' ':
        name += "Sp";
        break;
      case '\t':
        name += "Tab";
        break;
      case '+':
        name += "Plus";
        break;
      case '-':
        name += "Minus";
        break;
      case '$':
        name += "Dollar";
        break;
      case '.':
        name += "Dot";
        break;
      default:  // bytes of other characters
        static const char kHex[] = "0123456789ABCDEF";
        name += std::string("_") + kHex[static_cast<unsigned char>(c) >> 4] + kHex[c & 0xF];
    }
  }
  return name;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ParseFieldIntTest,
    testing::Values(
        // Decimal, its 32-bit bounds and one past them.
        ConversionCase{"0", 0}, ConversionCase{"100", 100}, ConversionCase{"007", 7},
        ConversionCase{"2147483647", 2147483647}, ConversionCase{"2147483648", std::nullopt},
        ConversionCase{"-2147483648", INT32_MIN}, ConversionCase{"-2147483649", std::nullopt},
        ConversionCase{"99999999999", std::nullopt}, ConversionCase{"00000000000000000000012", 12},
        // Signs.
        ConversionCase{"+5", 5}, ConversionCase{"-5", -5}, ConversionCase{"-0", 0}, ConversionCase{"+", std::nullopt},
        ConversionCase{"-", std::nullopt}, ConversionCase{"+-5", std::nullopt}, ConversionCase{"--5", std::nullopt},
        ConversionCase{"- 5", std::nullopt},
        // Spaces lead, never follow; no other white space is skipped.
        ConversionCase{"  100", 100}, ConversionCase{"   -7", -7}, ConversionCase{"100 ", std::nullopt},
        ConversionCase{"\t100", std::nullopt}, ConversionCase{"", std::nullopt}, ConversionCase{"   ", std::nullopt},
        // Every hexadecimal prefix, either case of digits.
        ConversionCase{"$ff", 255}, ConversionCase{"xFF", 255}, ConversionCase{"X1a", 26}, ConversionCase{"0x10", 16},
        ConversionCase{"0XaBc", 0xABC}, ConversionCase{"-$10", -16}, ConversionCase{"  +0x7FFFFFFF", 2147483647},
        // 32 bits of hexadecimal are a bit pattern; 33 are refused, leading zeros are not.
        ConversionCase{"$FFFFFFFF", -1}, ConversionCase{"$80000000", INT32_MIN}, ConversionCase{"-$FFFFFFFF", 1},
        ConversionCase{"$0000000000FF", 255}, ConversionCase{"$100000000", std::nullopt},
        ConversionCase{"0x1FFFFFFFF", std::nullopt},
        // A prefix needs digits; junk after the digits and digits of the wrong base are refused.
        ConversionCase{"$", std::nullopt}, ConversionCase{"0x", std::nullopt}, ConversionCase{"x", std::nullopt},
        ConversionCase{"$G", std::nullopt}, ConversionCase{"12a", std::nullopt}, ConversionCase{"1F", std::nullopt},
        ConversionCase{"1.5", std::nullopt}, ConversionCase{"1e3", std::nullopt}, ConversionCase{"abc", std::nullopt},
        ConversionCase{"１２", std::nullopt}),
    ConversionName);

}  // namespace
}  // namespace kousuan
