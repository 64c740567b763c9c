#pragma once

#include <exception>

class QWidget;

namespace kousuan {

// The program's one error handler: shows the error in a modal stop box with a single OK button over the
// window of `owner`, titled with the application's title, and returns when the user has closed it.
void ShowException(QWidget* owner, const std::exception& error);

}  // namespace kousuan
