#pragma once

#include <cstddef>

namespace kousuan {

// What a paste that the text area could not take whole says, in a warning box (whose sound is the system's own
// signal): a cut paste may end in the middle of a line, and a sheet printed from it would be short unnoticed.
// `pasted` is how many units of the paste went in.
inline const char* PasteCutMessage(std::size_t pasted) {
  return pasted == 0 ? "文本框已满，粘贴的文字一个也没放进去。"
                     : "粘贴的文字太长，文本框放不下，只粘贴了前面的一部分，后面的没有粘贴上。";
}

}  // namespace kousuan
