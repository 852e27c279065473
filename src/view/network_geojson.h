#pragma once

#include "model/model_state.h"
#include "model/plane_of_node.h"
#include "results/cfp_results.h"
#include "sources/network_values.h"
#include "text/text_file_writer.h"
#include "view/plan_geometry.h"

namespace tubnet {

inline constexpr const char* NETWORK_GEOJSON_FILE_NAME = "TUBNET_NETWORK.GEOJSON";

// Writes the network as GeoJSON in the model's coordinates, for the GIS its
// lines came from: a Point feature per node at the centre of its cell and
// its elevation, a LineString per tube; the properties of a node (node,
// plane, layer, row, column) and of a tube (tube, its two nodes), with
// `values` what the lines and the list give them (a node's name, head,
// recharge share and exchange coefficient; a tube's diameter, roughness,
// tortuosity, critical Reynolds numbers and line), and with `results` the
// step drawn (the conduit and matrix heads; the flow along the tube's order
// of its nodes, the Reynolds number and the regime). A value that nothing
// gives, or that the model did not print, is null. Into `file`, which the
// caller commits.
void write_network_geojson(TextFileWriter& file, const ModelState& model,
                           const PlaneOfNode& plane_of, const PlanGeometry& geometry,
                           const CfpResults* results, const NetworkValues* values);

} // namespace tubnet
