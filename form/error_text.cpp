#include "error_text.h"

#include <algorithm>

namespace kousuan {

std::string ErrorBoxText(std::string_view message) {
  std::string text(message);
  if (!text.empty() && static_cast<unsigned char>(text.back()) > '.') text += '.';
  return text;
}

std::string ApplicationTitle(std::string_view programPath) {
  const std::size_t folder = programPath.find_last_of("/\\");
  std::string_view name = folder == std::string_view::npos ? programPath : programPath.substr(folder + 1);
  name = name.substr(0, name.find('.'));
  std::string title(name);
  // Program files are named in ASCII; the bytes of any other character are left as they are.
  std::transform(title.begin() + std::min<std::size_t>(1, title.size()), title.end(),
                 title.begin() + std::min<std::size_t>(1, title.size()),
                 [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; });
  return title;
}

}  // namespace kousuan
