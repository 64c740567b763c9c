// Holds the answer key to what it may change. Every input is tried twice: as raw bytes, and as the choices that
// draw a whole worksheet of cells as people type and paste them (tests/model/typed_worksheet.h): numbered or
// not, answered right, wrong or not at all, blanks of every form, operators of the input methods, Word and
// WeChat, and cells that are no problem.
//
// - Raw bytes: the key of the key is the key itself, and with the characters an answer or its blank is made of
//   taken out of both, the key and the text are the same; a text without "=" is its own key.
// - A drawn worksheet: every answer is the model's, in its place, and nothing else changes; the key of the key
//   is the key; the text's full-width twin gets the twin key.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "answer_key.h"
#include "typed_worksheet.h"

namespace {

// What the key writes, replaces or takes out beyond ASCII digits, spaces, "-", ".", "_" and "?".
constexpr std::string_view kAnswerCharacters[] = {"０",     "１", "２", "３", "４", "５", "６", "７",
                                                  "８",     "９", "－", "−",  "–",  "➖",  "　", "\u00A0",
                                                  "\u202F", "＿", "…",  "余", "．", "？", "□"};

// `text` without the characters an answer or its blank is made of.
std::string WithoutAnswerCharacters(std::string_view text) {
  std::string kept;
  for (std::size_t at = 0; at < text.size();) {
    bool skipped = false;
    for (const std::string_view answer : kAnswerCharacters)
      if (text.substr(at).starts_with(answer)) {
        at += answer.size();
        skipped = true;
        break;
      }
    if (skipped) continue;
    const char c = text[at++];
    if ((c < '0' || c > '9') && c != ' ' && c != '-' && c != '.' && c != '_' && c != '?') kept += c;
  }
  return kept;
}

[[noreturn]] void Fail(const char* what, const std::string& text, const std::string& key) {
  std::fprintf(stderr, "AnswerKey %s on a text of %zu bytes\n  text: '%.600s'\n  key:  '%.600s'\n", what, text.size(),
               text.c_str(), key.c_str());
  std::abort();
}

bool HasEquals(std::string_view text) {
  return text.find('=') != std::string_view::npos || text.find("＝") != std::string_view::npos;
}

std::string CheckedKey(const std::string& text) {
  const std::string key = kousuan::AnswerKey(text);
  if (WithoutAnswerCharacters(key) != WithoutAnswerCharacters(text)) Fail("changed more than answers", text, key);
  if (!HasEquals(text) && key != text) Fail("changed a text without problems", text, key);
  if (kousuan::AnswerKey(key) != key) Fail("changed its own key", text, key);
  return key;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
  CheckedKey(std::string(reinterpret_cast<const char*>(bytes), size));

  // Each choice takes two bytes; past the end every choice is the first.
  std::size_t next = 0;
  const auto choose = [&](std::size_t count) -> std::size_t {
    std::size_t value = 0;
    for (int k = 0; k < 2; ++k) value = (value << 8) | (next < size ? bytes[next++] : 0);
    return value % count;
  };
  const kousuan::model::TTypedWorksheet worksheet = kousuan::model::DrawTypedWorksheet(choose);
  const std::string key = CheckedKey(worksheet.Text);
  const std::string difference = kousuan::model::CheckTypedKey(worksheet, key);
  if (!difference.empty()) Fail(difference.c_str(), worksheet.Text, key);
  const std::string twin = kousuan::model::FullWidthTwin(worksheet.Text);
  const std::string twinKey = CheckedKey(twin);
  if (kousuan::model::Narrowed(twinKey) != kousuan::model::Narrowed(key))
    Fail("read a full-width twin apart", twin, twinKey);
  return 0;
}
