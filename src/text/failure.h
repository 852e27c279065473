#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>

#include "text/message_text.h"

namespace tubnet {

// A failure of reading, writing or memory. The run ends with this one line on
// the console and exit status 1; the message names the file and, for input,
// the line and the offending text.
class Failure : public std::runtime_error {
public:
  explicit Failure(const std::string& message) : std::runtime_error(message) {}
  // "m.dis, line 7: <problem>", of line `line` of the file `file`.
  Failure(const std::string& file, std::int64_t line, const std::string& problem)
      : std::runtime_error(where(file, line) + problem) {}

  // "m.dis, line 7: ", how a message names a line of a file.
  static std::string where(const std::string& file, std::int64_t line) {
    return line_of_file(file, line);
  }
};

// A command that asks for what cannot be: a node of an option that the
// network lacks, say. The run ends with the one line and exit status 2, as
// for a wrong command line.
class UsageError : public Failure {
public:
  using Failure::Failure;
};

} // namespace tubnet
