#include "text_capacity.h"

namespace kousuan {
namespace {

// UTF-16 units of the character that starts with this byte; 0 for a continuation byte.
std::size_t UnitsOfLeadByte(unsigned char byte) {
  if ((byte & 0xC0) == 0x80) return 0;
  return byte >= 0xF0 ? 2 : 1;
}

}  // namespace

std::size_t Utf16Length(std::string_view utf8) {
  std::size_t units = 0;
  for (const char c : utf8) units += UnitsOfLeadByte(static_cast<unsigned char>(c));
  return units;
}

TAppendPlan PlanAppendLine(std::size_t used, bool endsWithBreakOrEmpty, std::string_view line,
                           std::size_t capacity) {
  std::string addition;
  addition.reserve(line.size() + 1);
  if (!endsWithBreakOrEmpty) addition += '\n';
  addition += line;
  if (endsWithBreakOrEmpty) addition += '\n';

  const std::size_t room = used < capacity ? capacity - used : 0;
  std::size_t units = 0;
  std::size_t cut = 0;  // bytes of `addition` that fit
  for (; cut < addition.size(); ++cut) {
    const std::size_t next = UnitsOfLeadByte(static_cast<unsigned char>(addition[cut]));
    if (units + next > room) break;
    units += next;
  }
  // The loop stops only before a lead byte, so the cut never leaves half a character behind.
  const bool complete = cut == addition.size();
  addition.resize(cut);
  return {std::move(addition), units, complete};
}

}  // namespace kousuan
