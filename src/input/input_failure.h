#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "model/input_file.h"

namespace tubnet {

// Ends the run for a value of INPUT.DAT (or of `file` in its layout) that
// cannot be used, e.g.
//   INPUT.DAT, line 13: "80C" is not a number (node plane 1, row 1, column 1)
// with `hint`, when not empty, as a second line.
[[noreturn]] void fail_on_input_text(const std::string& file, std::int64_t line,
                                     std::string_view text, std::string_view problem,
                                     std::string_view place, std::string_view hint = {});

// Ends the run for an INPUT.DAT that ends before `what` is read, e.g.
//   INPUT.DAT: the file ends before node plane 2, row 3 is complete
// with `hint`, when not empty, as a second line.
[[noreturn]] void fail_on_input_end(const std::string& file, std::string_view what,
                                    std::string_view hint = {});

} // namespace tubnet
