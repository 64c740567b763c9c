#include "worksheet_form.h"

namespace kousuan {

const char* DefaultFieldText(TWorksheetField field) {
  switch (field) {
    case TWorksheetField::Edit1:
      return "100";
    case TWorksheetField::Edit2:
      return "25";
    case TWorksheetField::Edit3:
      return "4";
    case TWorksheetField::Edit4:
      return "8";
    case TWorksheetField::Edit5:
      return "1";
    case TWorksheetField::Edit7:
      return "25";
    case TWorksheetField::Edit8:
      // Blanks for the child's name, the date, the time taken and the accuracy.
      return "    姓名：                   日期：                   用时：                   准确率：";
  }
  return "";
}

}  // namespace kousuan
