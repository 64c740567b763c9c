#pragma once

#include <windows.h>

#include <memory>

#include "dpi_scale.h"
#include "window.h"
#include "window_layout.h"

namespace kousuan {

// The control a description asks for, made in its place at the scale's size under the controls made before it: a
// control made anywhere else and moved there costs the system as much again. The window and its dialogs make
// their controls alike here.
std::unique_ptr<TWindow> MakeControl(const TControlDesign& design, HWND parent, int id, const TDpiScale& scale);

// The font of a window's or dialog's controls at the scale's size, asked for in the GB2312 character set; the caller
// deletes it once nothing uses it.
HFONT MakeFont(const TFontDesign& design, const TDpiScale& scale);

}  // namespace kousuan
