#pragma once

#include <string>
#include <vector>

namespace kousuan {

// A text area's rows, split at every line break: a text that ends in one has an empty last row, as the key has a
// row for it too, so a worksheet and its key give the same number of rows.
inline std::vector<std::string> LinesOf(const std::string& text) {
  std::vector<std::string> lines(1);
  for (const char c : text) {
    if (c == '\n') {
      lines.emplace_back();
    } else {
      lines.back() += c;
    }
  }
  return lines;
}

}  // namespace kousuan
