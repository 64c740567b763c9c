#pragma once

#include <string>
#include <string_view>

namespace kousuan {

// The error box's text: the message, with a full stop added when its last character sorts after ".". Texts are
// UTF-8; a character beyond ASCII always sorts after "." and so always gets one.
std::string ErrorBoxText(std::string_view message);

// The application's title, made from the program file's path ("/" or "\" between folders): the file's name cut
// at its first ".", every character after the first in lower case.
std::string ApplicationTitle(std::string_view programPath);

}  // namespace kousuan
