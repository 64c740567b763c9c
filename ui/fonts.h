#pragma once

#include <QFont>

namespace kousuan {

// The window's font: "宋体", 12 pixels high.
QFont WindowFont();

// The text area's font: "Courier New", 16 pixels high, bold.
QFont TextAreaFont();

}  // namespace kousuan
