#pragma once

#include <string>

#include "text/byte_source.h"
#include "traces/trace.h"

namespace tubnet {

// The lines of a delimited trace file, a list of vertices or a geometry
// column in well-known text (see read_traces), read line by line.
TraceFile read_delimited_traces(const std::string& file, ByteSource& source);

} // namespace tubnet
