#pragma once

#include <cstdint>
#include <string>

#include "model/model_state.h"

namespace tubnet {

// Whether `elevation` lies between the top and the bottom of node `node`'s
// layer in its cell, as CFP requires of the elevation it reads: strictly
// outside is refused, on a surface passes. CFP reads the elevation in double
// precision and holds the surfaces in single precision, as tubnet does.
bool lies_within_layer(const ModelState& model, std::int32_t node, double elevation);

// A node's elevation as TUBNET.CFP gives it (GEOHEIGHT): two decimals, as
// the listing shows it, unless CFP would then read the node out of its
// layer (a surface given with more decimals lies within 0.005 of it) or the
// field would overflow; then the shortest text that reads back as the
// stored value, or, where CFP would read even that a rounding beyond the
// surface the node lies on, the stored value in full.
std::string geoheight_text(const ModelState& model, std::int32_t node);

// The elevation that CFP reads from that text, and echoes in its listing.
double geoheight_value(const ModelState& model, std::int32_t node);

} // namespace tubnet
