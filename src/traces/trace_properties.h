#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "traces/trace.h"

namespace tubnet {

// What the readers of trace files share: the properties of a line besides
// its geometry, and how a line is checked once read.

// What a file of names in another encoding than UTF-8 is, and what to do.
inline constexpr const char* NOT_UTF8_ADVICE =
    ", as a file saved in Windows-1252 is: save it as UTF-8 (the encoding UTF-8 of QGIS's "
    "export, CSV UTF-8 of a spreadsheet)";

// A whole number as a text gives it: "2", or "2.0" as GIS programs write
// the whole numbers of a field of reals.
std::optional<std::int32_t> whole_number_in(std::string_view text);

// The properties of a line that are not its geometry.
struct TraceProperties {
  std::optional<std::int32_t> plane;
  bool plane_missing = false; // the file has a field of the plane, and it is empty
  std::string name;
  std::string group;
  std::optional<std::int32_t> layer;
  std::optional<double> depth;
  ConduitValues values;
  // A diameter or a roughness given vertex by vertex (GeoJSON's array).
  std::vector<double> vertex_diameters;
  std::vector<double> vertex_roughnesses;
};

// Checks a line as the file gives it and puts its properties on it; a line
// put in plane 1 for want of its plane is told in `warnings`. Throws Failure
// naming the file and the line, also for a value of CFP that CFP cannot take
// and a diameter or roughness that some vertices give and some do not.
void finish_trace(const std::string& file, Trace& trace, const TraceProperties& properties,
                  std::vector<std::string>& warnings);

} // namespace tubnet
