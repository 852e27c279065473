#pragma once

#include <cstdint>
#include <vector>

#include "text/text_file_writer.h"

namespace tubnet {

inline constexpr const char* COC_FILE_NAME = "TUBNET.COC";

// Writes the conduit output control (COC) file of the model: the nodes and
// the tubes whose values the model writes at every time step, into
// NODEnnnn.out and TUBEnnnn.out; each list its count, its numbers, and 1
// for every step, one value a line.
void write_coc_file(TextFileWriter& file, const std::vector<std::int32_t>& nodes,
                    const std::vector<std::int32_t>& tubes);

} // namespace tubnet
