/*
 * Compares a built network with the grid of the MODFLOW model that will read it, and throws at the
 * first disagreement. The row, column and layer counts come first, because the loop over the nodes
 * then looks up each node's cell in the model's grid by the network's own indices. Each elevation
 * is taken as the number that the written text stands for, so the comparison sees what the model
 * will see.
 */
#include "cfp/check_against_model.h"

#include "model/cfp_elevation.h"
#include "text/failure.h"
#include "text/shortest_text.h"

namespace tubnet {

void check_against_model(const ModelState& model, const ModelGrid& grid,
                         const std::string& model_path) {
  if (model.row_count != grid.row_count || model.column_count != grid.column_count ||
      model.layer_count != grid.layer_count) {
    throw Failure("tubnet-cfp: the network's grid has " + std::to_string(model.row_count) +
                  " rows, " + std::to_string(model.column_count) + " columns and " +
                  std::to_string(model.layer_count) + " layers, " + grid.dis_name + " " +
                  std::to_string(grid.row_count) + ", " + std::to_string(grid.column_count) +
                  " and " + std::to_string(grid.layer_count));
  }
  // Nodes are numbered from 1, and a node's number is its row in node_table.
  for (std::int32_t n = 1; n <= model.node_count; ++n) {
    const NodeRow& node = model.node_table[static_cast<std::size_t>(n)];
    // The model reads the text that the file holds, in double precision, and
    // holds its surfaces in single precision.
    const double elevation = geoheight_value(model, n);
    // Rounding to float can move a surface past an elevation given by the same digits. A bottom of
    // 10.1 becomes about 10.1000004, so a node at 10.1 lies below it and is refused.
    const auto single = [](double value) { return static_cast<double>(static_cast<float>(value)); };
    const double top = single(grid.top(node[MR], node[MC], node[ML]));
    const double bottom = single(grid.bottom(node[MR], node[MC], node[ML]));
    // Written as a negated "inside", so that an elevation that is not a number fails too.
    if (!(elevation <= top && elevation >= bottom)) {
      const std::string layer = std::to_string(node[ML]);
      throw Failure(
          "tubnet-cfp: node " + std::to_string(n) + " (row " + std::to_string(node[MR]) +
          ", column " + std::to_string(node[MC]) + ", layer " + layer + ") at elevation " +
          geoheight_text(model, n) + " lies outside its cell in " + grid.dis_name + ": top " +
          shortest_text(top) + ", bottom " + shortest_text(bottom) +
          "; the model would stop at it. INPUT.DAT gives layer " + layer + " there from " +
          shortest_text(model.layer_surfaces(node[MR], node[MC], node[ML])) + " to " +
          shortest_text(model.layer_surfaces(node[MR], node[MC], node[ML] + 1)) +
          ", not the model's surfaces: write INPUT.DAT anew from the model with tubnet-input " +
          model_path + " --keep-planes INPUT.DAT --replace, then see where the node lies");
    }
  }
}

} // namespace tubnet
