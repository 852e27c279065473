#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "traces/trace.h"

namespace tubnet {

// The lines of a geometry in well-known text, as GIS programs save a layer's
// geometry: LINESTRING (x y, x y, ...), LINESTRING Z (x y z, ...) and
// MULTILINESTRING ((...), (...)), in any case; a point of three numbers
// gives the elevation too. Returns the vertices of each line, or none with
// `problem` saying what the text is instead.
std::vector<std::vector<TraceVertex>> read_wkt_lines(std::string_view text, std::string& problem);

} // namespace tubnet
