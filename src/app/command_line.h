#pragma once

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace tubnet {

// An option of a program's command line: its name, the number of values
// that follow it, what they are (for messages, e.g. "a length above 0"), and
// what takes each value (index from 0; a flag's take is called once with
// none). `take` returns nullopt when the value is taken, and else what is
// wrong: empty when the value is not what `expected` says, which the reader
// then says, or a problem of its own.
struct Option {
  std::string_view name;
  int value_count = 0;
  std::string_view expected;
  std::function<std::optional<std::string>(int index, std::string_view value)> take;
};

// What a take returns for a value that is not of the form expected.
inline std::optional<std::string> not_expected() {
  return std::string();
}

// What a command line asks for.
struct CommandLine {
  enum class Request { run, help, version, bad_usage };
  Request request = Request::run;
  std::string problem; // for bad_usage: what is wrong, naming the argument
};

// Reads the arguments after the program's name, as every program of tubnet
// reads them: --help, -h or /? anywhere asks for the help text, and
// --version for the version, before anything else is looked at; then each
// option of `options` with its values, and every other argument that does
// not start with "-" goes to `take_argument`, which returns what is wrong
// with it (empty when it is taken). The problems, the same in every program:
//   unknown option "--colour"
//   --model needs the model's name file or DIS file   (a value missing)
//   --diameter "0": expected a length above 0          (a value refused)
CommandLine read_command_line(std::span<const std::string> arguments,
                              std::span<const Option> options,
                              const std::function<std::string(const std::string&)>& take_argument);

} // namespace tubnet
