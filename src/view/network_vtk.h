#pragma once

#include <string>

#include "model/model_state.h"
#include "text/text_file_writer.h"
#include "view/network_picture.h"
#include "view/plan_geometry.h"

namespace tubnet {

inline constexpr const char* NETWORK_VTK_FILE_NAME = "TUBNET_NETWORK.VTK";

// Writes the network as a legacy ASCII VTK polydata file for ParaView: a
// point per node in node order at (column - 0.5, -(row - 0.5), elevation), or
// with the model's `geometry` at the centre of its cell in the model's
// coordinates; a line per tube in tube order, point data `node`, `layer` and
// `plane`, cell data `tube`. Into `file`, which the caller commits.
void write_network_vtk(TextFileWriter& file, const ModelState& model, const PlaneOfNode& plane_of,
                       const PlanGeometry* geometry = nullptr);

} // namespace tubnet
