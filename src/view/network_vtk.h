#pragma once

#include <string>

#include "model/model_state.h"
#include "results/cfp_results.h"
#include "sources/network_values.h"
#include "text/text_file_writer.h"
#include "view/layer_colours.h"
#include "view/plan_geometry.h"

namespace tubnet {

inline constexpr const char* NETWORK_VTK_FILE_NAME = "TUBNET_NETWORK.VTK";

// Writes the network as a legacy ASCII VTK polydata file for ParaView: a
// point per node in node order at (column - 0.5, -(row - 0.5), elevation), or
// with the model's `geometry` at the centre of its cell in the model's
// coordinates; a line per tube in tube order, point data `node`, `layer` and
// `plane`, cell data `tube`. Into `file`, which the caller commits.
// With `results`, the points also carry `conduit_head`, `matrix_head` and
// `exchange`, the lines `flow` (along the line's own order of its points),
// `reynolds` and `turbulent` (0 or 1); a value that the model did not print
// (its field full of stars) is nan. With `values`, the points carry
// `exchange_coefficient` and `recharge_share`, the lines `diameter` and
// `roughness`, as the lines and the list give them (nan where they give
// none: tubnet-cfp's options then give the value).
void write_network_vtk(TextFileWriter& file, const ModelState& model, const PlaneOfNode& plane_of,
                       const PlanGeometry* geometry = nullptr, const CfpResults* results = nullptr,
                       const NetworkValues* values = nullptr);

} // namespace tubnet
