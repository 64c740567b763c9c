/*
 * Builds renamed copies of two Liberation Mono files in memory and registers them with Qt for this
 * process. Renamed locates the font's name table record, appends a table made by NameTable and
 * points the record at it. InstallFakeCourierNew does this for the regular and the bold face, and
 * FakeCourierNewWhenAsked compares the text area's face before and after.
 */
#include "fake_courier_new.h"

#include <QFile>
#include <QFontDatabase>
#include <QFontInfo>
#include <QTest>
#include <QtEndian>

#include "fonts.h"

namespace kousuan {
namespace {

// TrueType stores numbers high byte first: 0x0409 is appended as 04, then 09.
void Append16(QByteArray& bytes, quint16 value) {
  bytes.append(static_cast<char>(value >> 8));
  bytes.append(static_cast<char>(value & 0xFF));
}

// A TrueType "name" table holding only the given names, for Windows in US English, UTF-16 big-endian.
QByteArray NameTable(const QList<std::pair<quint16, QString>>& names) {
  QByteArray records, strings;
  for (const auto& [id, text] : names) {
    QByteArray utf16;
    for (const QChar c : text) Append16(utf16, c.unicode());
    Append16(records, 3);       // platform: Windows
    Append16(records, 1);       // encoding: Unicode BMP
    Append16(records, 0x0409);  // language: English (United States)
    Append16(records, id);
    Append16(records, static_cast<quint16>(utf16.size()));
    // The text's offset within the string storage, so it must be taken before the text is added.
    // "Courier New" has 11 characters, 22 bytes, which puts the next text at 22.
    Append16(records, static_cast<quint16>(strings.size()));
    strings += utf16;
  }
  QByteArray table;
  Append16(table, 0);  // format
  Append16(table, static_cast<quint16>(names.size()));
  // Where the strings start: a header of 6 bytes plus 12 for each record, so 6 + 48 = 54 for four
  // names.
  Append16(table, static_cast<quint16>(6 + records.size()));
  return table + records + strings;
}

// The font in `font` (a TrueType file) under new names: its name table is replaced by one appended at its end.
QByteArray Renamed(QByteArray font, const QString& family, const QString& style, const QString& postScript) {
  // The file header takes 12 bytes, with the table count at byte 4. Reading that count from a
  // shorter file would run past the data.
  if (font.size() < 12) return {};
  const int tables = qFromBigEndian<quint16>(font.constData() + 4);
  for (int i = 0; i < tables; ++i) {
    const int record = 12 + 16 * i;
    if (record + 16 > font.size()) return {};
    if (font.mid(record, 4) != "name") continue;
    // Tables start on 4-byte boundaries: a size of 4n + 2 gets two zero bytes, a multiple of 4
    // gets none.
    font.append(QByteArray((4 - font.size() % 4) % 4, '\0'));
    const QByteArray names = NameTable({{1, family}, {2, style}, {4, family + u' ' + style}, {6, postScript}});
    // Bytes 8 and 12 of a directory record hold the table's offset and length. Rewriting them in
    // place keeps the directory in order, while the old table's bytes stay in the file with no
    // record pointing at them. The offset is the padded size before the names are added.
    qToBigEndian<quint32>(static_cast<quint32>(font.size()), font.data() + record + 8);
    qToBigEndian<quint32>(static_cast<quint32>(names.size()), font.data() + record + 12);
    return font + names;
  }
  return {};
}

}  // namespace

bool InstallFakeCourierNew() {
  const QString folder = QStringLiteral("/usr/share/fonts/truetype/liberation/");
  const struct {
    const char* File;
    const char* Style;
    const char* PostScript;
  } faces[] = {{"LiberationMono-Regular.ttf", "Regular", "CourierNewPSMT"},
               {"LiberationMono-Bold.ttf", "Bold", "CourierNewPS-BoldMT"}};
  for (const auto& face : faces) {
    QFile file(folder + QLatin1String(face.File));
    if (!file.open(QIODevice::ReadOnly)) return false;
    const QByteArray renamed = Renamed(file.readAll(), QStringLiteral("Courier New"), QLatin1String(face.Style),
                                       QLatin1String(face.PostScript));
    const int id = QFontDatabase::addApplicationFontFromData(renamed);
    // The face must report this one family and no other; a leftover Liberation name would make the
    // lists differ.
    if (id < 0 || QFontDatabase::applicationFontFamilies(id) != QStringList{QStringLiteral("Courier New")})
      return false;
  }
  return true;
}

void FakeCourierNewWhenAsked() {
  if (!qEnvironmentVariableIsSet("KOUSUAN_TEST_COURIER_NEW")) return;
  // Must be read before the install, since afterwards there is no telling which face the text area
  // would have had.
  const QString without = QFontInfo(TextAreaFont()).family();
  QVERIFY(InstallFakeCourierNew());
  QCOMPARE(QFontInfo(QFont(QStringLiteral("Courier New"))).family(), QStringLiteral("Courier New"));
  QCOMPARE(QFontInfo(TextAreaFont()).family(), without);
}

}  // namespace kousuan
