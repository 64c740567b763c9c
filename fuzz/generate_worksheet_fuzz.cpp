// Generates worksheets from arbitrary field texts, choices and earlier text into the headless form, and checks
// every outcome against the composition rules: a complete worksheet, or exactly what was appended up to the
// point where the error arises.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string>

#include "headless_form.h"
#include "worksheet_generator.h"
#include "worksheet_model.h"

namespace {

using kousuan::TWorksheetField;
using enum kousuan::TWorksheetField;

// The window hands over its texts as UTF-8, so a byte that cannot stand where it is becomes "?".
std::string AsUtf8(const std::string& bytes) {
  std::string text;
  for (std::size_t i = 0; i < bytes.size();) {
    const auto at = [&](std::size_t k) { return static_cast<unsigned char>(k < bytes.size() ? bytes[k] : 0); };
    const unsigned char lead = at(i);
    std::size_t length = lead < 0x80                    ? 1
                         : lead >= 0xC2 && lead <= 0xDF ? 2
                         : lead >= 0xE0 && lead <= 0xEF ? 3
                         : lead >= 0xF0 && lead <= 0xF4 ? 4
                                                        : 0;
    // The second byte rules out overlong forms, surrogates and code points beyond U+10FFFF.
    const unsigned char low = lead == 0xE0 ? 0xA0 : lead == 0xF0 ? 0x90 : 0x80;
    const unsigned char high = lead == 0xED ? 0x9F : lead == 0xF4 ? 0x8F : 0xBF;
    if (length > 1 && (at(i + 1) < low || at(i + 1) > high)) length = 0;
    for (std::size_t k = 2; k < length; ++k)
      if ((at(i + k) & 0xC0) != 0x80) length = 0;
    if (length == 0 || i + length > bytes.size()) {
      text += '?';
      ++i;
    } else {
      text.append(bytes, i, length);
      i += length;
    }
  }
  return text;
}

// Numbers the generator can work with are rare among random bytes, so a field's text is drawn by kind.
std::string NumberText(FuzzedDataProvider& data) {
  static const char* const kExtremes[] = {"2147483647", "-2147483648", "0",          "-1",        "",
                                          "abc",        "99999999999", "0x80000000", "$FFFFFFFF", "  +0X7fffffff",
                                          "1",          "10",          "9",          " 2"};
  switch (data.ConsumeIntegralInRange(0, 3)) {
    case 0:
      return data.ConsumeRandomLengthString(24);
    case 1:
      return std::to_string(data.ConsumeIntegral<std::int32_t>());
    case 2:
      return std::to_string(data.ConsumeIntegralInRange(-3, 40));
    default:
      return data.PickValueInArray(kExtremes);
  }
}

// Long texts come from repeating a short one, so a small input can still fill the text area.
std::string LongText(FuzzedDataProvider& data, std::size_t most) {
  std::string piece = AsUtf8(data.ConsumeRandomLengthString(64));
  const auto times = data.ConsumeBool() ? 1 : data.ConsumeIntegralInRange<std::size_t>(0, 70000);
  std::string text;
  while (text.size() < most && times > 0 && !piece.empty() && text.size() < piece.size() * times) text += piece;
  if (text.size() > most) text.resize(most);
  return AsUtf8(text);  // the cut may have split a character
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
  FuzzedDataProvider data(bytes, size);
  kousuan::model::TGenerateSetup setup;
  setup.Operation = static_cast<kousuan::TOperationKind>(data.ConsumeIntegralInRange(0, 5));
  setup.LimitMode = static_cast<kousuan::TLimitMode>(data.ConsumeIntegralInRange(0, 1));
  kousuan::TRandomSource random(data.ConsumeIntegral<std::uint64_t>());
  for (const TWorksheetField field : {Edit1, Edit2, Edit3, Edit4, Edit5, Edit7}) setup.Fields[field] = NumberText(data);
  setup.Fields[Edit8] = LongText(data, 80000);
  // Text the user typed before; 65,536 bytes of UTF-8 are never more units than the text area holds.
  setup.TextBefore = LongText(data, 65536);

  kousuan::THeadlessWorksheetForm form;
  for (const auto& [field, text] : setup.Fields) form.SetField(field, text);
  form.SetOperation(setup.Operation);
  form.SetLimitMode(setup.LimitMode);
  form.SetText(setup.TextBefore);

  kousuan::model::TGenerateOutcome outcome;
  try {
    kousuan::GenerateWorksheet(form, random);
  } catch (const std::exception& e) {
    outcome.Error = e.what();
  }
  outcome.Text = form.Text();
  outcome.RangeText = form.FieldText(Edit1);

  const std::string fault = kousuan::model::CheckGenerateOutcome(setup, outcome);
  if (!fault.empty()) {
    std::fprintf(stderr, "Generate left an outcome the rules do not allow: %s\n", fault.c_str());
    std::abort();
  }
  return 0;
}
