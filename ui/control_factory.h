#pragma once

#include "window_layout.h"

class QWidget;

namespace kousuan {

// The control a description asks for, as a child of `parent` with its caption or starting text; its place and name
// are the caller's to set. The window and its dialogs make their controls alike here.
QWidget* MakeControl(const TControlDesign& design, QWidget* parent);

}  // namespace kousuan
