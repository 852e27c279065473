#pragma once

#include <stdexcept>
#include <string>

namespace tubnet {

// A failure of reading, writing or memory. The run ends with this one line on
// the console and exit status 1; the message names the file and, for input,
// the line and the offending text.
class Failure : public std::runtime_error {
public:
  explicit Failure(const std::string& message) : std::runtime_error(message) {}
};

} // namespace tubnet
