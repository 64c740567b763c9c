#include "print_dialog.h"

#include <QGroupBox>

namespace kousuan {

TPrintDialog::TPrintDialog(QPrinter* printer, QWidget* parent) : QPrintDialog(printer, parent) {
  setObjectName(QStringLiteral("PrintDialog1"));
  setOptions(QAbstractPrintDialog::PrintShowPageSize | QAbstractPrintDialog::PrintCollateCopies);
  setPrintRange(QAbstractPrintDialog::AllPages);
}

void TPrintDialog::setVisible(bool visible) {
  QPrintDialog::setVisible(visible);
  if (!visible) return;
  // Left to its options, Qt's dialog asks for no page range; but on CUPS, which can pick pages on the server, it
  // shows and enables its whole page group (from…to, a page list, odd or even pages) each time it is shown,
  // whatever the options say. So the group is hidden here, after Qt has set the dialog up for showing.
  if (auto* pages = findChild<QGroupBox*>(QStringLiteral("gbPrintRange"))) pages->hide();
}

}  // namespace kousuan
