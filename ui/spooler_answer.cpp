/*
 * Turns CUPS's last recorded status into text.
 */
#include "spooler_answer.h"

#include <cups/cups.h>

namespace kousuan {

QString LastSpoolerRefusal() {
  if (cupsLastError() <= IPP_STATUS_OK_EVENTS_COMPLETE) return {};
  QString message = QString::fromUtf8(cupsLastErrorString());
  // An empty text would read as acceptance, so the status code's wording stands in.
  return message.isEmpty() ? QString::fromUtf8(ippErrorString(cupsLastError())) : message;
}

}  // namespace kousuan
