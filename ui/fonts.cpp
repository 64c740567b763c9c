#include "fonts.h"

#include <QString>
#include <QStringList>

namespace kousuan {
namespace {

// The window asks for "宋体" by name. Where it is not installed, a stand-in takes its place: AR PL UMing CN, a Song
// face with 宋体's metrics (12 pixels high, half-width spaces and digits, on which the window's layout counts:
// Label7 leaves seven spaces for Edit7), else Noto Serif CJK SC, also a Song face. Qt tries the family asked for
// first and a substitute only when it is missing; the table lives in this process and leaves the machine's font
// configuration alone.
void SubstituteMissingFonts() {
  static const bool done = [] {
    QFont::insertSubstitutions(QStringLiteral("宋体"),
                               QStringList{QStringLiteral("AR PL UMing CN"), QStringLiteral("Noto Serif CJK SC")});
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

QFont FontOf(const TFontDesign& design) {
  SubstituteMissingFonts();
  QFont font(QString::fromUtf8(design.Name));
  font.setPixelSize(design.PixelHeight);
  font.setBold(design.Bold);
  return font;
}

QFont TextAreaFont() {
  SubstituteMissingFonts();
  // The text area asks for "Courier New" in the GB2312 character set, which Courier New lacks. Windows weighs the
  // character set above the face name and so shows and prints it in the GB2312 Song face, 宋体, whose half-width
  // digits and 1-em lines let a default worksheet (82 columns, 52 lines at 12 points) fill one A4 page with its
  // four problems a row; the real Courier New, wider and taller, would break every row. So the text area asks
  // for that Song face straight away, whether or not Courier New is installed: 宋体, else AR PL UMing CN, else
  // Liberation Mono (Courier's metrics, but every worksheet character as wide as a space).
  QFont font;
  font.setFamilies({QStringLiteral("宋体"), QStringLiteral("AR PL UMing CN"), QStringLiteral("Liberation Mono")});
  font.setPixelSize(16);
  font.setBold(true);
  return font;
}

}  // namespace kousuan
