#pragma once

#include <stdexcept>

namespace kousuan {

// A failure of the printing system: no printer to print on, or a job the printer or its spooler refused.
class EPrinter : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace kousuan
