/*
 * Chooses how a node's elevation is written so that the number read back still falls inside the
 * node's layer. Candidate texts are parsed again and tested against the layer's surfaces, and the
 * value function parses the chosen text, so both give the same number.
 */
#include "model/cfp_elevation.h"

#include <charconv>
#include <system_error>

#include "text/fields.h"
#include "text/shortest_text.h"

namespace tubnet {

// The layer number is tested first because it selects the surfaces: `layer` is the top and `layer
// + 1` the bottom.
bool lies_within_layer(const ModelState& model, std::int32_t node, double elevation) {
  const NodeRow& row = model.node_table[static_cast<std::size_t>(node)];
  const std::int32_t layer = row[ML];
  // Single-precision surfaces, widened as the model compares them.
  return layer >= 1 && layer <= model.layer_count &&
         elevation <= static_cast<double>(model.layer_surfaces(row[MR], row[MC], layer)) &&
         elevation >= static_cast<double>(model.layer_surfaces(row[MR], row[MC], layer + 1));
}

std::string geoheight_text(const ModelState& model, std::int32_t node) {
  const float elevation = model.node_elevations[static_cast<std::size_t>(node)][1];
  // The shorter form is tried first. A node at 12.346 on a top of 12.346 becomes 12.35, which lies
  // above it, so the next text is tried. A text that does not parse to its end is passed over too.
  for (std::string text : {fixed_digits(elevation, 2), shortest_text(elevation)}) {
    double read = 0.0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), read);
    if (error == std::errc() && end == text.data() + text.size() &&
        lies_within_layer(model, node, read)) {
      return text;
    }
  }
  return shortest_text(static_cast<double>(elevation));
}

double geoheight_value(const ModelState& model, std::int32_t node) {
  const std::string text = geoheight_text(model, node);
  double value = 0.0;
  std::from_chars(text.data(), text.data() + text.size(), value);
  return value;
}

} // namespace tubnet
