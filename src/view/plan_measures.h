#pragma once

#include <cstdint>

namespace tubnet {

// The colours and sizes that the parts of the page share.
inline constexpr const char* WARNING_COLOUR = "#ff8c00";
inline constexpr const char* TRACE_COLOUR = "#c0007a";
inline constexpr double LARGEST_SIDE_PIXELS = 1000.0;
inline constexpr double LARGEST_CELL_PIXELS = 60.0;
// Text on the plans, in pixels, and the cell size from which a node's number
// is written beside it.
inline constexpr double LABEL_PIXELS = 10.0;
inline constexpr double NODE_NUMBER_PIXELS = 9.0;
inline constexpr double NUMBERED_CELL_PIXELS = 20.0;
// A links table longer than this would make the page slow to open.
inline constexpr std::int64_t MOST_LINKS_LISTED = 10'000;

} // namespace tubnet
