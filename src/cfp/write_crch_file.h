#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "model/model_state.h"
#include "text/text_file_writer.h"

namespace tubnet {

inline constexpr const char* CRCH_FILE_NAME = "TUBNET.CRCH";

// Writes the conduit recharge (CRCH) file of the model: for its first stress
// period a row per node in node order, the node and the share of its cell's
// recharge that goes straight into it (`shares`, the node's number and the
// share as given; 0 for the others); for each of the `periods` - 1 later
// ones the flag -1, which keeps the shares. The model reads each period as
// exactly one text line (a comment) and the flag line, then the rows, with
// no other line between them.
void write_crch_file(TextFileWriter& file, const ModelState& model,
                     const std::map<std::int32_t, std::string>& shares, std::int32_t periods);

} // namespace tubnet
