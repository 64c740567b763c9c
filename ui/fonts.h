#pragma once

#include <QFont>

namespace kousuan {

// The window's font: "宋体", 12 pixels high.
QFont WindowFont();

// The text area's font: "Courier New" in the GB2312 character set, 16 pixels high, bold, which shows in the GB2312
// Song face (or its stand-in) whether or not Courier New is installed.
QFont TextAreaFont();

}  // namespace kousuan
