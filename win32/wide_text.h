#pragma once

#include <string>
#include <string_view>

namespace kousuan {

// The core speaks UTF-8 and the window the wide-character API: every text crosses between them here.
std::wstring Utf8ToWide(std::string_view utf8);
std::string WideToUtf8(std::wstring_view wide);

}  // namespace kousuan
