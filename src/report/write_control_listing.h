#pragma once

#include "model/model_state.h"

namespace tubnet {

inline constexpr const char* LISTING_FILE_NAME = "TUBNET_CONTROL.LST";

// Writes TUBNET_CONTROL.LST in the working folder from the complete model:
// banner, counts, layer geometry, the node planes as read, the node numbers
// per cell, the node table, the GEOHEIGHT lines and the tube list.
void write_control_listing(const ModelState& model);

} // namespace tubnet
