#pragma once

#include <QString>
#include <exception>

class QWidget;

namespace kousuan {

// The box's text: the message, with a full stop added when its last character sorts after ".".
QString ErrorBoxText(const QString& message);

// The application's title, made from the program file: its name without directory, cut at the first ".",
// every character after the first in lower case.
QString ApplicationTitle(const QString& programPath);

// The program's one error handler: shows the error in a modal stop box with a single OK button over the
// window of `owner`, and returns when the user has closed it.
void ShowException(QWidget* owner, const std::exception& error);

}  // namespace kousuan
