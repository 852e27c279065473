#include "cfp/check_against_model.h"

#include <charconv>

#include "cfp/write_cfp_file.h"
#include "text/shortest_text.h"

namespace tubnet {

std::optional<std::string> check_against_model(const ModelState& model, const ModelGrid& grid) {
  if (model.row_count != grid.row_count || model.column_count != grid.column_count ||
      model.layer_count != grid.layer_count) {
    return "the network's grid has " + std::to_string(model.row_count) + " rows, " +
           std::to_string(model.column_count) + " columns and " +
           std::to_string(model.layer_count) + " layers, " + grid.dis_name + " " +
           std::to_string(grid.row_count) + ", " + std::to_string(grid.column_count) + " and " +
           std::to_string(grid.layer_count);
  }
  for (std::int32_t n = 1; n <= model.node_count; ++n) {
    const NodeRow& node = model.node_table[static_cast<std::size_t>(n)];
    // The model reads the text that the file holds.
    const std::string text = geoheight_text(model, n);
    double elevation = 0.0;
    std::from_chars(text.data(), text.data() + text.size(), elevation);
    const double top = grid.top(node[MR], node[MC], node[ML]);
    const double bottom = grid.bottom(node[MR], node[MC], node[ML]);
    if (!(elevation <= top && elevation >= bottom)) {
      return "node " + std::to_string(n) + " (row " + std::to_string(node[MR]) + ", column " +
             std::to_string(node[MC]) + ", layer " + std::to_string(node[ML]) +
             ") at elevation " + text + " lies outside its cell in " + grid.dis_name + ": top " +
             shortest_text(top) + ", bottom " + shortest_text(bottom) +
             "; the model would stop at it";
    }
  }
  return std::nullopt;
}

} // namespace tubnet
