#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

namespace tubnet {

// Reads `count` reals as one list-directed read of the model: values
// separated by blanks, tabs, a comma or the end of a line, over as many lines
// as they need, from `first_line` on, further lines coming from
// `next_line(line)` (false at the end of the file); the rest of the last line
// is not read. `r*v` is r copies of v; a null value (two commas with only
// blanks between them, a comma that starts the read, or `r*`) leaves its
// target as it was, and a slash leaves every target after it so: each value
// read goes to `put(index, value)`, index from 0, and a target left as it
// was gets no call. Returns an empty text, or the problem, e.g. "\"12a\" is
// not a number". With `integers` set, each value must be an integer, as for
// LAYCBD.
std::string read_list_directed(std::string_view first_line,
                               const std::function<bool(std::string_view&)>& next_line,
                               std::size_t count,
                               const std::function<void(std::size_t, double)>& put,
                               bool integers = false);

} // namespace tubnet
