// Holds the answer key to what it may change. Every input is tried twice: as raw bytes, and read as a worksheet
// typed by hand, each byte picking a piece of the alphabet a parent types with (digits and signs in both widths,
// spaces, tabs, ideographic spaces, written answers and remainders, brackets, underscores, units, line breaks).
//
// - The key writes answers (digits, signs, "……") into blanks and replaces written answers and drawn blanks
//   ("_"), so with those characters and spaces taken out of both, the key and the text must be the same; a
//   text without "=" has no problem and is its own key.
// - Widths do not change what a problem means: the hand-typed text and its full-width twin (every digit, sign,
//   space and "=" widened) have the same key once both are read back in ASCII without spaces. Drawn blanks are
//   left out of this: whether an answer fits one depends on widths ("……" is as wide in both).
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <string>
#include <string_view>

#include "answer_key.h"

namespace {

// Each of the characters the key may write, replace or remove beyond ASCII, its ASCII twin, and whether the key
// may take it out ("＋" it never does).
struct TTwin {
  std::string_view Text;
  char Ascii;  // '\0': none, the character is left out of a narrowed text
  bool Answer;
};
constexpr TTwin kTwins[] = {
    {"０", '0', true},  {"１", '1', true},  {"２", '2', true},  {"３", '3', true},  {"４", '4', true},
    {"５", '5', true},  {"６", '6', true},  {"７", '7', true},  {"８", '8', true},  {"９", '9', true},
    {"－", '-', true},  {"−", '-', true},   {"＋", '+', false}, {"＊", '*', false}, {"／", '/', false},
    {"＝", '=', false}, {"　", '\0', true}, {"＿", '\0', true}, {"…", '\0', true},  {"余", '\0', true},
};

// Calls `each` with every character of `text`: a twin, or else an ASCII character (or a byte) in `other`.
template <typename TEach>
void ForEachCharacter(std::string_view text, TEach each) {
  for (std::size_t at = 0; at < text.size(); ++at) {
    const TTwin* found = nullptr;
    for (const TTwin& twin : kTwins)
      if (text.substr(at).starts_with(twin.Text)) found = &twin;
    each(found, text[at]);
    if (found) at += found->Text.size() - 1;
  }
}

// `text` without the characters an answer or its blank is made of.
std::string WithoutAnswerCharacters(std::string_view text) {
  std::string kept;
  ForEachCharacter(text, [&kept](const TTwin* twin, char other) {
    if (twin) {
      if (!twin->Answer) kept += twin->Text;
    } else if ((other < '0' || other > '9') && other != ' ' && other != '-' && other != '.' && other != '_') {
      kept += other;
    }
  });
  return kept;
}

// `text` in ASCII twins, without spaces, ideographic spaces, underscores, "…" and "余".
std::string Narrowed(std::string_view text) {
  std::string narrow;
  ForEachCharacter(text, [&narrow](const TTwin* twin, char other) {
    if (twin) {
      if (twin->Ascii != '\0') narrow += twin->Ascii;
    } else if (other != ' ' && other != '_') {
      narrow += other;
    }
  });
  return narrow;
}

// The hand-typed alphabet: every piece stands in its ASCII form and in its full-width twin.
struct TPiece {
  std::string_view Ascii;
  std::string_view Wide;
};
constexpr TPiece kPieces[] = {
    {"0", "０"},
    {"1", "１"},
    {"2", "２"},
    {"3", "３"},
    {"4", "４"},
    {"5", "５"},
    {"6", "６"},
    {"7", "７"},
    {"8", "８"},
    {"9", "９"},
    {"12", "１２"},
    {"+", "＋"},
    {"-", "－"},
    {"-", "−"},
    {"x", "x"},
    {"X", "X"},
    {"*", "＊"},
    {"/", "／"},
    {"×", "×"},
    {"÷", "÷"},
    {"=", "＝"},
    {"=", "＝"},
    {" ", "　"},
    {" ", "　"},
    {"   ", "　　　"},
    {"\t", "\t"},
    {"\n", "\n"},
    {"\r", "\r"},
    {"……", "……"},
    {"…", "…"},
    {"...", "..."},
    {"余", "余"},
    {".", "."},
    {"_", "＿"},
    {"___", "＿＿＿"},
    {"a", "a"},
    {"个", "个"},
    {"%", "%"},
    {"，", "，"},
    {"七", "七"},
    {"(", "（"},
    {")", "）"},
    {"9223372036854775807", "９２２３３７２０３６８５４７７５８０７"},
};

[[noreturn]] void Fail(const char* what, const std::string& text, const std::string& key) {
  std::fprintf(stderr, "AnswerKey %s on a text of %zu bytes\n  text: '%.300s'\n  key:  '%.300s'\n", what, text.size(),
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
  return key;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
  CheckedKey(std::string(reinterpret_cast<const char*>(bytes), size));

  std::string typed;
  std::string wide;
  for (std::size_t i = 0; i < size; ++i) {
    const TPiece& piece = kPieces[bytes[i] % std::size(kPieces)];
    typed += piece.Ascii;
    wide += piece.Wide;
  }
  const std::string typedKey = CheckedKey(typed);
  const std::string wideKey = CheckedKey(wide);
  const bool drawnBlanks = typed.find_first_of("_()") != std::string::npos;
  if (!drawnBlanks && Narrowed(typedKey) != Narrowed(wideKey))
    Fail("read a full-width text differently", wide, wideKey);
  return 0;
}
