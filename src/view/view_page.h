#pragma once

#include <optional>
#include <string>
#include <vector>

#include "model/input_inconsistency.h"
#include "model/model_state.h"
#include "text/text_file_writer.h"
#include "view/network_picture.h"
#include "warnings/find_warnings.h"

namespace tubnet {

inline constexpr const char* VIEW_PAGE_FILE_NAME = "TUBNET_VIEW.HTML";

// Above these sizes the page leaves out what would make it too large to open:
// the cell lines of a plane (its outline stays), and the hover titles.
inline constexpr std::int64_t MOST_CELLS_DRAWN = 250'000;
inline constexpr std::int32_t MOST_NODES_WITH_TITLES = 50'000;

// Writes the page `path`: one plan view per node plane as inline SVG, with
// the grid, the nodes coloured by layer, the in-plane tubes, the nodes linked
// to another plane ringed, and a table of the links to the next plane. With an
// inconsistency, its message heads the page and its node or cell is drawn
// large in red. One self-contained file, into `file`, which the caller commits.
// Warnings head the page in a panel of their own, each place they name
// marked on the plans.
void write_view_page(TextFileWriter& file, const ModelState& model, const PlaneOfNode& plane_of,
                     const std::optional<InputInconsistency>& inconsistency,
                     const std::vector<Warning>& warnings);

} // namespace tubnet
