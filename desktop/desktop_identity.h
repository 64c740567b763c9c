#pragma once

#include <QIcon>

namespace kousuan {

// The program's icon in every size the menu entry installs, from the program's own resources.
QIcon ApplicationIcon();

// Ties the running program to its menu entry: the icon its windows show, and the desktop file name by which a
// Wayland or X11 session matches those windows to the entry. Call once the application object exists.
void ApplyDesktopIdentity();

}  // namespace kousuan
