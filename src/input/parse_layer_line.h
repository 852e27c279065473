#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "model/input_file.h"
#include "model/model_state.h"

namespace tubnet {

// Reads the layer count and the optional plane count from the layer line
// (its first 80 characters, filled with blanks). A negative layer count
// selects surfaces given cell by cell. Only blanks and commas separate words;
// a tab counts as a blank. `line_number` is for the console report of a
// word that is not an integer.
void parse_layer_line(const std::string& file, std::string_view input_line,
                      std::int64_t line_number, ModelState& model);

} // namespace tubnet
