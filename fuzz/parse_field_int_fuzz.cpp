// Holds the program's field converter against the reference reading of the rules: for every text the same
// value, or the same conversion error with the same message.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "errors.h"
#include "field_conversion.h"
#include "field_text_input.h"
#include "reference_field_int.h"

namespace {

[[noreturn]] void Mismatch(const std::string& text, const std::string& program, const std::string& reference) {
  std::fprintf(stderr,
               "ParseFieldInt disagrees on a text of %zu bytes (first 200: '%.200s')\n  program:   %s\n"
               "  reference: %s\n",
               text.size(), text.c_str(), program.c_str(), reference.c_str());
  std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
  FuzzedDataProvider data(bytes, size);
  const std::string text = kousuan::fuzz::FieldText(data);

  const auto expected = kousuan::model::ReferenceFieldInt(text);
  const std::string expectedText =
      expected ? std::to_string(*expected)
               : "error " + kousuan::model::AsShown(kousuan::model::ReferenceFieldIntMessage(text));
  std::string actualText;
  try {
    actualText = std::to_string(kousuan::ParseFieldInt(text));
  } catch (const kousuan::EConvertError& e) {
    actualText = std::string("error ") + e.what();
  }
  if (actualText != expectedText) Mismatch(text, actualText, expectedText);
  return 0;
}
