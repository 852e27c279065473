#pragma once

#include <cstdint>
#include <vector>

#include "text/text_file_writer.h"
#include "view/drawn_traces.h"

namespace tubnet {

// The lines of trace files of node plane `plane` over its plan, each with
// its name, at the plan's `scale` (pixels a unit).
void put_traces(TextFileWriter& file, const std::vector<DrawnTrace>& traces, std::int32_t plane,
                double scale);

} // namespace tubnet
