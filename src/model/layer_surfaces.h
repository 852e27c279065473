#pragma once

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <span>
#include <vector>

#include "model/grid.h"

namespace tubnet {

// Two elevations closer than this share of a layer's thickness are as good
// as one for the network: a node so near a surface of its layer, the nodes
// of two lines that meet in a cell.
inline constexpr double NEAR_SHARE_OF_A_LAYER = 0.005;

// A stretch of one row of a surface where every cell holds one elevation,
// kept as that elevation alone. Columns from 1, `end_column` past the last.
struct SurfaceRun {
  std::int32_t row = 0;
  std::int32_t first_column = 0;
  std::int32_t end_column = 0;
  float elevation = 0.0f;
};

// Elevations of the layer surfaces, indexed (row, column, surface) from 1.
// Surfaces given cell by cell are a full grid; a uniform surface is one
// elevation that every cell answers, so a uniform model needs no grid at all.
// A long repeat in a row given cell by cell is a run, not written into the
// grid, so that a few bytes of input that declare a vast grid never fill it.
class LayerSurfaces {
public:
  // Repeats shorter than this fill their cells; a run costs a lookup for
  // every cell asked for, so short ones are not worth it.
  static constexpr std::int32_t SHORTEST_RUN = 4096;

  // Surfaces given cell by cell: every cell of every surface 0.0. Uniform
  // surfaces: none yet; each comes with set_uniform, so that their memory
  // follows the surfaces read, not the count declared.
  void create(std::int32_t rows, std::int32_t columns, std::int32_t surfaces, bool per_cell) {
    m_per_cell = per_cell;
    m_uniform.clear();
    m_runs.clear();
    if (per_cell && rows >= 1 && columns >= SHORTEST_RUN) {
      // Runs of each surface apart: the listing reads those of a surface on
      // its own thread while the reader adds those of the next.
      m_runs.resize(static_cast<std::size_t>(surfaces));
    }
    if (per_cell) {
      m_grid.create(rows, columns, surfaces);
    }
  }

  float operator()(std::int32_t row, std::int32_t column, std::int32_t surface) const {
    if (!m_per_cell) {
      return m_uniform[static_cast<std::size_t>(surface - 1)];
    }
    if (!m_runs.empty() && !m_runs[static_cast<std::size_t>(surface - 1)].empty()) {
      const std::span<const SurfaceRun> runs = runs_in_row(row, surface);
      const auto run = std::upper_bound(
          runs.begin(), runs.end(), column,
          [](std::int32_t at, const SurfaceRun& r) { return at < r.first_column; });
      if (run != runs.begin() && column < std::prev(run)->end_column) {
        return std::prev(run)->elevation;
      }
    }
    return m_grid(row, column, surface);
  }

  // Surfaces given cell by cell: the cells of one row. The cells of its runs
  // hold 0.0 there; runs_in_row gives them.
  float* row(std::int32_t row, std::int32_t surface) { return m_grid.row(row, surface); }
  const float* row(std::int32_t row, std::int32_t surface) const {
    return m_grid.row(row, surface);
  }

  // Surfaces given cell by cell: the runs of one row, from its first column.
  std::span<const SurfaceRun> runs_in_row(std::int32_t row, std::int32_t surface) const {
    if (m_runs.empty()) {
      return {};
    }
    const std::vector<SurfaceRun>& runs = m_runs[static_cast<std::size_t>(surface - 1)];
    const auto first = std::lower_bound(runs.begin(), runs.end(), SurfaceRun{row}, comes_first);
    const auto end = std::upper_bound(first, runs.end(), SurfaceRun{row}, comes_first);
    return {first, end};
  }

  // Surfaces given cell by cell, at least SHORTEST_RUN columns: the cells of
  // a stretch of one row of `surface` hold `run.elevation`. Runs of a surface
  // come in the order they are read: row by row, column by column.
  void add_run(std::int32_t surface, const SurfaceRun& run) {
    m_runs[static_cast<std::size_t>(surface - 1)].push_back(run);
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
  // By row alone: the order of the runs of a row among the rows.
  static bool comes_first(const SurfaceRun& a, const SurfaceRun& b) { return a.row < b.row; }

  bool m_per_cell = false;
  Grid<float> m_grid;
  std::vector<float> m_uniform;
  std::vector<std::vector<SurfaceRun>> m_runs; // by surface, when rows are wide enough
};

} // namespace tubnet
