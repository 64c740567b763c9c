#pragma once

#include <QString>

namespace kousuan {

// The spooler's refusal of the last request this thread made to it, or an empty text when it was accepted.
// Qt hands a finished print job to the spooler without reporting the spooler's answer; this reads it.
QString LastSpoolerRefusal();

}  // namespace kousuan
