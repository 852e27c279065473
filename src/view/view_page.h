#pragma once

#include <optional>
#include <string>
#include <vector>

#include "fit/measured_fit.h"
#include "model/input_inconsistency.h"
#include "model/model_state.h"
#include "results/cfp_results.h"
#include "sources/network_values.h"
#include "text/text_file_writer.h"
#include "view/drawn_traces.h"
#include "view/layer_colours.h"
#include "view/plan_geometry.h"
#include "warnings/find_warnings.h"

namespace tubnet {

inline constexpr const char* VIEW_PAGE_FILE_NAME = "TUBNET_VIEW.HTML";

// Above these sizes the page leaves out what would make it too large to open:
// the cell lines of a plane (its outline stays), and the hover titles.
inline constexpr std::int64_t MOST_CELLS_DRAWN = 250'000;
inline constexpr std::int32_t MOST_NODES_WITH_TITLES = 50'000;

// What the page shows.
struct PageContent {
  const ModelState& model;
  const PlaneOfNode& plane_of;
  const PlanGeometry* geometry; // null when the model has no cells
  const std::optional<InputInconsistency>& inconsistency;
  const std::vector<Warning>& warnings;
  // A time step of the model's results, drawn on the network; null for none.
  const CfpResults* results = nullptr;
  // Conduits drawn as lines, over the plans of their planes.
  const std::vector<DrawnTrace>* traces = nullptr;
  // The values that the lines and the list give the tubes and nodes.
  const NetworkValues* values = nullptr;
  // Whether the model holds each node's cell inactive, by node number.
  const std::vector<bool>* inactive = nullptr;
  // What placing the lines in the grid found: junctions at differing
  // elevations, spikes, steps, a line that leaves the grid.
  const std::vector<std::string>* line_warnings = nullptr;
  // The measured series set against the computed ones.
  const std::vector<SeriesFit>* fits = nullptr;
};

// Writes the page: one plan view per node plane as inline SVG, with the grid,
// the row and column numbers along its edges, the nodes coloured by layer
// (with their numbers where the cells are large enough), the in-plane tubes,
// a ring round each node linked to another plane and a square round each
// marked one, and a table of the links to the next plane; zoom and pan by a
// small script. With an inconsistency, its message heads the page with the
// facts it leaves out and a profile of the cell, and its node or cell is drawn
// large in red; `model` then holds the whole network as far as the input
// describes it. Warnings head the page in a panel of their own, each place
// they name marked on the plans. With results, the nodes are coloured by
// their conduit heads on one scale, each tube is as wide as its flow is large
// with a mark of its direction, turbulent tubes in a colour of their own, and
// the hover texts and links tables give the values. Lines of trace files are
// drawn over the plans of their planes, named. One self-contained file,
// into `file`, which the caller commits.
void write_view_page(TextFileWriter& file, const PageContent& content);

} // namespace tubnet
