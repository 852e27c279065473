#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "model/model_state.h"
#include "model/plane_of_node.h"

namespace tubnet {

// The colour of the nodes of `layer`: ten colours that stay apart for most
// eyes, repeated beyond ten layers; black for a node outside the layers.
const char* layer_colour(std::int32_t layer);
inline constexpr std::int32_t LAYER_COLOUR_COUNT = 10;
// The colour of the node or cell that stops the run, and of its facts.
inline constexpr const char* OFFENDER_COLOUR = "#e00000";

// Which of the colours of layer_colour `layer` takes, from 0; black is
// LAYER_COLOUR_COUNT.
std::size_t layer_colour_slot(std::int32_t layer);

} // namespace tubnet
