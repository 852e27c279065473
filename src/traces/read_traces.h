#pragma once

#include <string>
#include <string_view>

#include "text/byte_source.h"
#include "traces/trace.h"

namespace tubnet {

// Reads the lines of a trace file, of one of three forms, told apart by what
// it holds:
// - GeoJSON (the file starts with `{`; one that starts with `[` or a
//   comment is refused as no GeoJSON): a FeatureCollection, a Feature or a
//   bare geometry, of LineString and MultiLineString geometries, positions
//   with or without an elevation; the properties plane (default 1), name,
//   and for lines without elevations layer or depth;
// - a delimited list of vertices with a header line: trace (consecutive rows
//   of one trace are one line, in order), x and y or row and column, and z
//   or elevation, or layer or depth; optionally plane and name;
// - a delimited file with a geometry column in well-known text (wkt or
//   geometry) and the other columns as properties.
// Delimited files follow the rules of node lists (separator from the header,
// decimal commas with semicolons and tabs). Each part of a MultiLineString
// is a line of its own. The file is read as it is parsed, and a delimited
// one line by line. Throws Failure naming the file, the feature or line,
// and what is wrong.
TraceFile read_traces(const std::string& name, ByteSource& source);

} // namespace tubnet
