#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "cfp/cfp_parameters.h"
#include "cfp/pest_files.h"
#include "model/model_state.h"
#include "sources/network_values.h"
#include "text/text_file_writer.h"

namespace tubnet {

inline constexpr const char* CFP_FILE_NAME = "TUBNET.CFP";

// Writes the CFP mode 1 input file of a complete network: the counts, the
// node table, the node elevations, the solver settings, a parameter row per
// pipe, and a head and an exchange coefficient per node, each data set
// preceded by the number of comment lines that CFP's older readers count, so
// that they read it as the current one does, into `file`, which the program
// then puts in place. With `values`, a pipe or node takes what its line or
// the list gives it, and the options' value otherwise. With `fields`, the
// file is a template for PEST: a tube's diameter or roughness, or a node's
// exchange coefficient, whose field names a parameter stands as that field.
void write_cfp_file(TextFileWriter& file, const ModelState& model, const CfpParameters& parameters,
                    const NetworkValues* values = nullptr, const PestParameters* fields = nullptr);

} // namespace tubnet
