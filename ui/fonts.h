#pragma once

#include <QFont>

#include "window_layout.h"

namespace kousuan {

// The window's font: "宋体", 12 pixels high.
QFont WindowFont();

// A font of a description: its face (or the face that stands in for it), its height in pixels, its weight.
QFont FontOf(const TFontDesign& design);

// The text area's font: "Courier New" in the GB2312 character set, 16 pixels high, bold, which shows in the GB2312
// Song face (or its stand-in) whether or not Courier New is installed.
QFont TextAreaFont();

}  // namespace kousuan
