#include "spooler.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTest>
#include <QThread>
#include <QXmlStreamReader>
#include <algorithm>

namespace kousuan {
namespace {

// Every tool's output is read as it is written in the C locale, whatever language the machine speaks: CUPS, for
// one, translates what lpstat prints.
void InCLocale(QProcess& process) {
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C"));
  process.setProcessEnvironment(environment);
}

// Runs a program to its end and returns what it wrote; a failure fails the test (and returns empty output).
QByteArray Output(const QString& program, const QStringList& arguments) {
  QProcess process;
  InCLocale(process);
  process.start(program, arguments);
  if (!process.waitForFinished(30000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
    qWarning("%s %s failed: %s", qPrintable(program), qPrintable(arguments.join(' ')),
             process.readAllStandardError().constData());
    return {};
  }
  return process.readAllStandardOutput();
}

}  // namespace

namespace spooler {

QString Folder() { return QStringLiteral(KOUSUAN_SPOOLER_FOLDER); }

QString Socket() { return Folder() + QStringLiteral("/run/cups.sock"); }

void Run(const QString& program, QStringList arguments) {
  arguments.prepend(Socket());
  arguments.prepend(QStringLiteral("-h"));
  QProcess process;
  process.start(program, arguments);
  QVERIFY2(process.waitForFinished(30000) && process.exitCode() == 0,
           qPrintable(program + ": " + process.readAllStandardError()));
}

namespace {

bool Idle() {
  QProcess process;
  InCLocale(process);
  process.start(QStringLiteral("lpstat"), {QStringLiteral("-h"), Socket(), QStringLiteral("-o")});
  return process.waitForFinished(30000) && process.exitCode() == 0 && process.readAllStandardOutput().isEmpty();
}

void WaitUntilIdle() {
  const QDeadlineTimer deadline(60000);
  while (!Idle()) {
    if (deadline.hasExpired()) {
      qWarning("the spooler still holds jobs");
      return;
    }
    QThread::msleep(50);
  }
}

}  // namespace

QList<TCapturedJob> FinishedJobs() {
  WaitUntilIdle();
  const QDir jobs(Folder() + QStringLiteral("/jobs"));
  QList<TCapturedJob> found;
  for (const QString& name : jobs.entryList({QStringLiteral("*.pdf")}, QDir::Files)) {
    TCapturedJob job;
    job.Id = name.chopped(4).toInt();
    job.Pdf = jobs.filePath(name);
    QFile title(jobs.filePath(QString::number(job.Id) + QStringLiteral(".title")));
    if (title.open(QIODevice::ReadOnly)) job.Title = QString::fromUtf8(title.readAll());
    QFile copies(jobs.filePath(QString::number(job.Id) + QStringLiteral(".copies")));
    if (copies.open(QIODevice::ReadOnly)) job.Copies = copies.readAll().toInt();
    QFile printer(jobs.filePath(QString::number(job.Id) + QStringLiteral(".printer")));
    if (printer.open(QIODevice::ReadOnly)) job.Printer = QString::fromUtf8(printer.readAll());
    found << job;
  }
  std::sort(found.begin(), found.end(), [](const auto& a, const auto& b) { return a.Id < b.Id; });
  return found;
}

void ForgetJobs() {
  WaitUntilIdle();
  QDir jobs(Folder() + QStringLiteral("/jobs"));
  for (const QString& name : jobs.entryList(QDir::Files)) jobs.remove(name);
}

}  // namespace spooler

namespace pdf {

int Pages(const QString& path) {
  static const QRegularExpression pages(QStringLiteral(R"(^Pages:\s+(\d+)$)"), QRegularExpression::MultilineOption);
  const QString info = QString::fromUtf8(Output(QStringLiteral("pdfinfo"), {path}));
  return pages.match(info).captured(1).toInt();
}

QString Text(const QString& path, int page) {
  QStringList arguments{QStringLiteral("-layout"), QStringLiteral("-nopgbrk")};
  if (page > 0)
    arguments << QStringLiteral("-f") << QString::number(page) << QStringLiteral("-l") << QString::number(page);
  arguments << path << QStringLiteral("-");
  return QString::fromUtf8(Output(QStringLiteral("pdftotext"), arguments));
}

QStringList Fonts(const QString& path) {
  // Two heading lines, then one font a line, its name first (with a subset prefix such as "ABCDEF+").
  QStringList lines = QString::fromUtf8(Output(QStringLiteral("pdffonts"), {path})).split('\n', Qt::SkipEmptyParts);
  QStringList names;
  for (const QString& line : lines.mid(2)) names << line.section(' ', 0, 0).section('+', -1);
  return names;
}

QList<TWord> Words(const QString& path) {
  QXmlStreamReader xml(Output(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), path, QStringLiteral("-")}));
  QList<TWord> words;
  int page = 0;
  while (!xml.atEnd()) {
    if (xml.readNext() != QXmlStreamReader::StartElement) continue;
    if (xml.name() == QLatin1String("page")) ++page;
    if (xml.name() != QLatin1String("word")) continue;
    const auto attributes = xml.attributes();
    TWord word;
    word.Page = page;
    word.Left = attributes.value(QLatin1String("xMin")).toDouble();
    word.Top = attributes.value(QLatin1String("yMin")).toDouble();
    word.Right = attributes.value(QLatin1String("xMax")).toDouble();
    word.Bottom = attributes.value(QLatin1String("yMax")).toDouble();
    word.Text = xml.readElementText();
    words << word;
  }
  // In the order they were printed: page by page, line by line (words on one line are within a few points of
  // each other's top), left to right; pdftotext's own reading order guesses at columns.
  std::stable_sort(words.begin(), words.end(),
                   [](const TWord& a, const TWord& b) { return a.Page != b.Page ? a.Page < b.Page : a.Top < b.Top; });
  double lineTop = -100;
  int line = 0;
  QList<std::pair<int, TWord>> lined;
  for (const TWord& word : words) {
    if (word.Top - lineTop > 3 || (!lined.isEmpty() && lined.back().second.Page != word.Page)) {
      lineTop = word.Top;
      ++line;
    }
    lined.append({line, word});
  }
  std::stable_sort(lined.begin(), lined.end(), [](const auto& a, const auto& b) {
    return a.first != b.first ? a.first < b.first : a.second.Left < b.second.Left;
  });
  words.clear();
  for (const auto& [_, word] : lined) words << word;
  return words;
}

QStringList Texts(const QList<TWord>& words) {
  QStringList texts;
  for (const auto& word : words) texts << word.Text;
  return texts;
}

QStringList WordsOf(const QString& text) {
  // White space in Unicode's sense, as pdftotext sees it: the ideographic space parts words too.
  static const QRegularExpression space(QStringLiteral("\\s+"), QRegularExpression::UseUnicodePropertiesOption);
  return text.split(space, Qt::SkipEmptyParts);
}

}  // namespace pdf
}  // namespace kousuan
