/*
 * Maps a layer number to a palette slot and the slot to its colour, with black in the extra last
 * slot.
 */
#include "view/layer_colours.h"

#include <array>

namespace tubnet {

std::size_t layer_colour_slot(std::int32_t layer) {
  if (layer < 1 || layer == LAYER_OUTSIDE) {
    return LAYER_COLOUR_COUNT;
  }
  // Layers 1 and 11 both give slot 0.
  return static_cast<std::size_t>(layer - 1) % LAYER_COLOUR_COUNT;
}

const char* layer_colour(std::int32_t layer) {
  static constexpr std::array<const char*, LAYER_COLOUR_COUNT + 1> COLOURS = {
      "#4e79a7", "#f28e2b", "#59a14f", "#b07aa1", "#76b7b2", "#edc948",
      "#9c755f", "#ff9da7", "#bab0ac", "#17becf", "#000000"};
  return COLOURS[layer_colour_slot(layer)];
}

} // namespace tubnet
