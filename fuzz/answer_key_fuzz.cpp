// Holds the answer key to what it may change: it writes answers (digits, "-", "……") into blanks of spaces and
// replaces answers already written (digits, "-", ".", "…"), so with those characters and spaces taken out of
// both, the key and the text must be the same; a text without "=" has no problem and is its own key.
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "answer_key.h"

namespace {

std::string WithoutAnswerCharacters(std::string_view text) {
  constexpr std::string_view kEllipsis = "\u2026";
  std::string kept;
  for (std::size_t at = 0; at < text.size(); ++at) {
    if (text.substr(at).starts_with(kEllipsis)) {
      at += kEllipsis.size() - 1;
      continue;
    }
    const char c = text[at];
    if ((c < '0' || c > '9') && c != ' ' && c != '-' && c != '.') kept += c;
  }
  return kept;
}

[[noreturn]] void Fail(const char* what, const std::string& text, const std::string& key) {
  std::fprintf(stderr, "AnswerKey %s on a text of %zu bytes\n  text: '%.300s'\n  key:  '%.300s'\n", what, text.size(),
               text.c_str(), key.c_str());
  std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(bytes), size);
  const std::string key = kousuan::AnswerKey(text);
  if (WithoutAnswerCharacters(key) != WithoutAnswerCharacters(text)) Fail("changed more than answers", text, key);
  if (text.find('=') == std::string::npos && key != text) Fail("changed a text without problems", text, key);
  return 0;
}
