#pragma once

class QPrinter;

namespace kousuan {

// Gives `to` the printer and every setting of `from` that the print dialog can change: the printer, its paper,
// orientation and margins, the number of copies and their collation, two-sided printing, colour, page order and
// the printer's own options (chosen under the dialog's Properties).
void CopyPrinterSettings(const QPrinter& from, QPrinter& to);

}  // namespace kousuan
