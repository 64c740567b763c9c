#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace kousuan {

// The private spooler the print tests run against, started by cups_fixture.sh, and the jobs its capture
// backend has kept.
namespace spooler {

QString Folder();
QString Socket();
inline constexpr const char* kQueue = "capture";     // the default printer
inline constexpr const char* kOtherQueue = "other";  // a second printer

// Runs a CUPS command-line program against the spooler (lpadmin, cupsreject, ...); fails the test on error.
void Run(const QString& program, QStringList arguments);

struct TCapturedJob {
  int Id = 0;
  QString Title;
  int Copies = 0;
  QString Printer;  // the queue that printed it
  QString Pdf;      // path of the document as printed
};

// Waits until the spooler has finished every job it holds, then returns the captured jobs in the order they
// were printed.
QList<TCapturedJob> FinishedJobs();

// Waits until the spooler is idle and forgets the jobs captured so far.
void ForgetJobs();

}  // namespace spooler

// Readers of a printed PDF (poppler-utils).
namespace pdf {

int Pages(const QString& path);
// The text of one page (1-based) or of all pages (0), laid out as printed, spaces included.
QString Text(const QString& path, int page = 0);
// The names of the fonts the document uses.
QStringList Fonts(const QString& path);

struct TWord {
  int Page = 0;  // 1-based
  QString Text;
  double Left = 0, Top = 0, Right = 0, Bottom = 0;  // points from the top-left corner of the paper
};
QList<TWord> Words(const QString& path);

// The texts of printed words, in their order.
QStringList Texts(const QList<TWord>& words);

// A text's words as pdftotext finds them on paper: whatever stands between white space.
QStringList WordsOf(const QString& text);

}  // namespace pdf
}  // namespace kousuan
