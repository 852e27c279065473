#pragma once

#include <cstdint>
#include <tuple>

namespace tubnet {

// A cell of a node plane that holds a node, or a connection mark, as
// tubnet-input writes it into INPUT.DAT.
struct PlaneCell {
  std::int32_t plane = 0;
  std::int32_t row = 0;
  std::int32_t column = 0;
  float elevation = 0.0f;
  bool mark = false;
  std::int64_t line = 0; // of the node list, for messages; 0 for a node it did not give

  auto order() const { return std::tie(plane, row, column); }
};

} // namespace tubnet
