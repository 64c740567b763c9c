#pragma once

#include <stdexcept>

namespace kousuan {

// Every failure the user sees is one of these; the window shows what() in its error box.

// A field's text is not an integer.
class EConvertError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The header interval is 0.
class EDivByZero : public std::runtime_error {
 public:
  EDivByZero() : std::runtime_error("Division by zero") {}
};

// The text area is full: what fitted of the last line was kept.
class ETextCapacityError : public std::runtime_error {
 public:
  ETextCapacityError() : std::runtime_error("RichEdit line insertion error") {}
};

}  // namespace kousuan
