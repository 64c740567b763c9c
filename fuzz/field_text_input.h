#pragma once

#include <fuzzer/FuzzedDataProvider.h>

#include <cstddef>
#include <cstdint>
#include <string>

namespace kousuan::fuzz {

// The field text a fuzz input stands for. The input's last six bytes are its framing (FuzzedDataProvider takes
// numbers from the end): they may ask for a long run of spaces before the text, or of zeros or hexadecimal F
// inside it, where counting and overflow tests go wrong and random bytes almost never reach. The bytes before
// them are the text. A seed that means its bytes as they are ends in six zero bytes.
inline std::string FieldText(FuzzedDataProvider& data) {
  const auto padding = data.ConsumeIntegralInRange<int>(0, 3);
  const auto length = data.ConsumeIntegralInRange<std::size_t>(0, 70000);
  const auto at = data.ConsumeIntegral<std::uint16_t>();
  std::string text = data.ConsumeRemainingBytesAsString();
  const std::size_t where = text.empty() ? 0 : at % (text.size() + 1);
  if (padding == 1) text.insert(0, length, ' ');
  if (padding == 2) text.insert(where, length, '0');
  if (padding == 3) text.insert(where, length, 'F');
  return text;
}

}  // namespace kousuan::fuzz
