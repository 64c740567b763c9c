#pragma once

#include <QPrintDialog>

class QPrinter;

namespace kousuan {

// The system's print dialog for one print: the user chooses the printer, its properties and the number of copies,
// and nothing else. It always prints all pages: it offers no page range, no selection, no current page and no
// printing to a file.
class TPrintDialog : public QPrintDialog {
  Q_OBJECT

 public:
  TPrintDialog(QPrinter* printer, QWidget* parent);

  void setVisible(bool visible) override;
};

}  // namespace kousuan
