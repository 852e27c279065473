#pragma once

#include <string>

#include "text/byte_source.h"
#include "traces/trace.h"

namespace tubnet {

// The lines of a GeoJSON file (see read_traces), parsed as it is read.
TraceFile read_geojson_traces(const std::string& file, ByteSource& source);

} // namespace tubnet
