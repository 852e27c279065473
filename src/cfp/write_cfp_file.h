#pragma once

#include <cstdint>
#include <string>

#include "cfp/cfp_parameters.h"
#include "model/model_state.h"

namespace tubnet {

inline constexpr const char* CFP_FILE_NAME = "TUBNET.CFP";

// Writes the CFP mode 1 input file of a complete network: the counts, the
// node table, the node elevations, the solver settings, a parameter row per
// pipe, and a head and an exchange coefficient per node, each data set
// preceded by the number of comment lines that CFP's older readers count, so
// that they read it as the current one does. Replaced whole.
void write_cfp_file(const std::string& path, const ModelState& model,
                    const CfpParameters& parameters);

// A node's elevation for GEOHEIGHT: two decimals, as the listing shows it,
// unless CFP would then read the node out of its layer (a surface given
// with more decimals lies within 0.005 of it) or the field would overflow;
// then the shortest text that reads back as the stored value, or, where CFP
// would read even that a rounding beyond the surface the node lies on, the
// stored value in full.
std::string geoheight_text(const ModelState& model, std::int32_t node);

// The elevation that CFP reads from that text.
double geoheight_value(const ModelState& model, std::int32_t node);

} // namespace tubnet
