#pragma once

#include <algorithm>
#include <cstdint>
#include <span>
#include <vector>

#include "model/grid.h"

namespace tubnet {

// Elevations of the layer surfaces, indexed (row, column, surface) from 1.
// Surfaces given cell by cell are a full grid; a uniform surface is one
// elevation that every cell answers, so a uniform model needs no grid at all.
class LayerSurfaces {
public:
  // Surfaces given cell by cell: every cell of every surface 0.0. Uniform
  // surfaces: none yet; each comes with set_uniform, so that their memory
  // follows the surfaces read, not the count declared.
  void create(std::int32_t rows, std::int32_t columns, std::int32_t surfaces, bool per_cell) {
    m_per_cell = per_cell;
    m_uniform.clear();
    if (per_cell) {
      m_grid.create(rows, columns, surfaces);
    }
  }

  float operator()(std::int32_t row, std::int32_t column, std::int32_t surface) const {
    return m_per_cell ? m_grid(row, column, surface)
                      : m_uniform[static_cast<std::size_t>(surface - 1)];
  }

  // Surfaces given cell by cell: the cells of one row.
  float* row(std::int32_t row, std::int32_t surface) { return m_grid.row(row, surface); }
  const float* row(std::int32_t row, std::int32_t surface) const {
    return m_grid.row(row, surface);
  }

  // Surfaces given cell by cell: every cell of `surface` and of the surfaces
  // below it, surface by surface, row by row. Uniform surfaces have no cells
  // of their own.
  std::span<float> cells_from(std::int32_t surface) {
    return m_per_cell ? m_grid.cells_from(surface) : std::span<float>();
  }

  // Uniform surfaces: the elevation of every cell of `surface`, the surfaces
  // coming in order from the first.
  void set_uniform(std::int32_t surface, float elevation) {
    const auto index = static_cast<std::size_t>(surface - 1);
    if (index >= m_uniform.size()) {
      m_uniform.resize(index + 1, 0.0f);
    }
    m_uniform[index] = elevation;
  }

private:
  bool m_per_cell = false;
  Grid<float> m_grid;
  std::vector<float> m_uniform;
};

} // namespace tubnet
