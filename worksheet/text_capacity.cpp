#include "text_capacity.h"

namespace kousuan {
namespace {

struct TCharacter {
  std::size_t bytes;
  std::size_t units;
};

// The character that starts at `at`. A byte that starts no well-formed sequence counts as one character of
// one unit, as the replacement character a text control shows for it, so no text is ever free of charge.
TCharacter CharacterAt(std::string_view text, std::size_t at) {
  const auto lead = static_cast<unsigned char>(text[at]);
  std::size_t length = lead < 0x80                   ? 1
                       : lead >= 0xC2 && lead < 0xE0 ? 2
                       : lead >= 0xE0 && lead < 0xF0 ? 3
                       : lead >= 0xF0 && lead < 0xF5 ? 4
                                                     : 0;
  if (length == 0 || at + length > text.size()) return {1, 1};
  for (std::size_t i = 1; i < length; ++i)
    if ((static_cast<unsigned char>(text[at + i]) & 0xC0) != 0x80) return {1, 1};
  return {length, length == 4 ? 2u : 1u};
}

}  // namespace

std::size_t Utf16Length(std::string_view utf8) {
  std::size_t units = 0;
  for (std::size_t at = 0; at < utf8.size();) {
    const TCharacter c = CharacterAt(utf8, at);
    units += c.units;
    at += c.bytes;
  }
  return units;
}

TAppendPlan PlanAppendLine(std::size_t used, bool endsWithBreakOrEmpty, std::string_view line, std::size_t capacity) {
  std::string addition;
  addition.reserve(line.size() + 1);
  if (!endsWithBreakOrEmpty) addition += '\n';
  addition += line;
  if (endsWithBreakOrEmpty) addition += '\n';

  const std::size_t room = used < capacity ? capacity - used : 0;
  std::size_t units = 0;
  std::size_t cut = 0;  // bytes of `addition` that fit; always at a character boundary
  while (cut < addition.size()) {
    const TCharacter c = CharacterAt(addition, cut);
    if (units + c.units > room) break;
    units += c.units;
    cut += c.bytes;
  }
  const bool complete = cut == addition.size();
  addition.resize(cut);
  return {std::move(addition), units, complete};
}

}  // namespace kousuan
