#pragma once

#include <QString>

class QFont;
class QPrinter;

namespace kousuan {

// Prints `text` as one job on `printer`, with an empty document name. The text fills the printer's printable
// area from its top-left corner, in `font`, its lines broken at the area's width (between words, or within a
// word too long for a line), page after page until its last character; an empty text gives one blank page.
// A font sized in pixels keeps on paper the size it has on a 96-dpi screen. Throws EPrinter when the printer
// cannot print or its spooler refuses the job.
void PrintText(QPrinter& printer, const QString& text, const QFont& font);

}  // namespace kousuan
