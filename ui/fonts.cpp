#include "fonts.h"

#include <QString>
#include <QStringList>

namespace kousuan {
namespace {

// The window asks for "宋体" and "Courier New" by name. Where they are not installed, stand-ins take their place:
// AR PL UMing CN, a Song face with 宋体's metrics (12 pixels high, half-width spaces and digits, on which the
// window's layout counts: Label7 leaves seven spaces for Edit7), else Noto Serif CJK SC, also a Song face; and
// Liberation Mono, with Courier's metrics. Qt tries the family asked for first and a substitute only when it is
// missing; the table lives in this process and leaves the machine's font configuration alone.
void SubstituteMissingFonts() {
  static const bool done = [] {
    QFont::insertSubstitutions(QStringLiteral("宋体"),
                               QStringList{QStringLiteral("AR PL UMing CN"), QStringLiteral("Noto Serif CJK SC")});
    QFont::insertSubstitution(QStringLiteral("Courier New"), QStringLiteral("Liberation Mono"));
    return true;
  }();
  (void)done;
}

}  // namespace

QFont WindowFont() {
  SubstituteMissingFonts();
  QFont font(QStringLiteral("宋体"));
  font.setPixelSize(12);
  return font;
}

QFont TextAreaFont() {
  SubstituteMissingFonts();
  QFont font(QStringLiteral("Courier New"));
  font.setPixelSize(16);
  font.setBold(true);
  return font;
}

}  // namespace kousuan
