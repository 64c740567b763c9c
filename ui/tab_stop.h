#pragma once

class QAbstractButton;

namespace kousuan {

// Of a set of exclusive option buttons only the selected one is reached with Tab; the arrow keys move
// between them.
void TabStopOnlyWhenSelected(QAbstractButton* button);

}  // namespace kousuan
