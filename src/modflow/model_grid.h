#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace tubnet {

// Values of a model array as the model read them: one value for all its
// cells, or a value for each. Memory follows the values read, not the cells
// declared: cells are kept only where values have reached them, in stretches
// of cells side by side (a cell outside them is 0.0 as read), and a value
// that the file repeats for many cells (`n*v`) is kept as one run. Values
// come in the order of their cells.
class ModelArray {
public:
  void make_constant(double value) {
    m_constant = true;
    m_value = value;
    clear();
  }
  // `count` cells, all 0.0 as read, each multiplied by `factor` and then
  // moved by `shift` as it is read out.
  void make_cells(std::size_t count, double shift, double factor = 1.0) {
    m_constant = false;
    m_count = count;
    m_value = shift;
    m_factor = factor;
    clear();
  }
  bool constant() const { return m_constant; }
  std::size_t cell_count() const { return m_count; }
  // How many cells are kept one by one: what the values cost.
  std::size_t cells_kept() const { return m_cells.size(); }
  // Cell `index`, from 0.
  double operator[](std::size_t index) const {
    if (m_constant) {
      return m_value;
    }
    return read_value(index) * m_factor + m_value;
  }
  // Where cell `index` keeps its value as read.
  double& cell(std::size_t index) { return cells_for(index, 1)[0]; }
  // Where the `count` cells from `first` keep their values as read, side by
  // side, valid until the next call; cells not kept yet are kept from now
  // on, 0.0. `first` is not below that of the call before.
  double* cells_for(std::size_t first, std::size_t count) {
    if (!m_stretches.empty()) {
      Stretch& last = m_stretches.back();
      if (first <= last.first + last.count) {
        const std::size_t reach = first - last.first + count;
        if (reach > last.count) {
          grow(reach - last.count);
          last.count = reach;
        }
        return &m_cells[last.offset + (first - last.first)];
      }
    }
    const std::size_t offset = m_cells.size();
    grow(count);
    m_stretches.push_back(Stretch{first, offset, count});
    return &m_cells[offset];
  }
  // `count` cells from `first` of one value as read: a run of its own when
  // long.
  void fill(std::size_t first, std::size_t count, double value) {
    if (count >= LONG_RUN) {
      m_runs.push_back(Run{first, count, value});
    } else {
      std::fill_n(cells_for(first, count), count, value);
    }
  }

private:
  // Copies of one value from this many on are a run.
  static constexpr std::size_t LONG_RUN = 512;
  struct Run {
    std::size_t first;
    std::size_t count;
    double value;
  };
  // Cells from `first` kept side by side from m_cells[offset].
  struct Stretch {
    std::size_t first;
    std::size_t offset;
    std::size_t count;
  };
  void clear() {
    m_cells = {};
    m_stretches.clear();
    m_runs.clear();
  }
  void grow(std::size_t more) {
    // Doubling keeps the growth linear in the cells read.
    if (m_cells.capacity() < m_cells.size() + more) {
      m_cells.reserve(std::max(m_cells.size() + more, 2 * m_cells.capacity()));
    }
    m_cells.resize(m_cells.size() + more, 0.0);
  }
  // The value of cell `index` as read: from its run, its stretch, or 0.0.
  double read_value(std::size_t index) const {
    if (!m_runs.empty()) {
      const auto after =
          std::upper_bound(m_runs.begin(), m_runs.end(), index,
                           [](std::size_t i, const Run& run) { return i < run.first; });
      if (after != m_runs.begin() && index < (after - 1)->first + (after - 1)->count) {
        return (after - 1)->value;
      }
    }
    const auto after =
        std::upper_bound(m_stretches.begin(), m_stretches.end(), index,
                         [](std::size_t i, const Stretch& stretch) { return i < stretch.first; });
    if (after != m_stretches.begin() && index < (after - 1)->first + (after - 1)->count) {
      return m_cells[(after - 1)->offset + (index - (after - 1)->first)];
    }
    return 0.0;
  }

  bool m_constant = true;
  double m_value = 0.0; // the value of a constant array, or the shift of the others
  double m_factor = 1.0;
  std::vector<double> m_cells; // the stretches' cells, one after the other
  std::vector<Stretch> m_stretches;
  std::size_t m_count = 0;
  std::vector<Run> m_runs;
};

// The edges of `count` cells of `widths` along one axis, each the sum of the
// widths before it: count + 1 edges, from 0.
inline std::vector<double> cell_edges(const ModelArray& widths, std::int32_t count) {
  std::vector<double> edges(1, 0.0);
  edges.reserve(static_cast<std::size_t>(count) + 1);
  for (std::int32_t i = 0; i < count; ++i) {
    edges.push_back(edges.back() + widths[static_cast<std::size_t>(i)]);
  }
  return edges;
}

// One surface of the model grid: the top of layer 1 or a layer's bottom.
struct GridSurface {
  std::string name;   // e.g. "TOP", "BOTM 2"
  std::string source; // the file its values came from, as messages name it
  ModelArray values;  // row by row, the column running fastest

  double at(std::int32_t row, std::int32_t column, std::int32_t columns) const {
    return values[static_cast<std::size_t>(row - 1) * static_cast<std::size_t>(columns) +
                  static_cast<std::size_t>(column - 1)];
  }
};

// The grid's origin as the first line of its DIS file states it: a point
// and the rotation in degrees, with the keywords that say which point it is
// (see GridPlacement for what they mean).
struct GridOrigin {
  double x = 0.0;
  double y = 0.0;
  double rotation = 0.0;
  bool lower_left = false; // LLCOORDINATE: a point of row NROW, not row 1
  bool corner = false;     // CORNERCOORD: the cell's outer corner, not its centre
};

// The grid of a MODFLOW model as its DIS file gives it: the counts, the
// widths of the columns (DELR) and rows (DELC), the top of layer 1 and the
// bottom of every layer.
struct ModelGrid {
  std::string dis_name;  // the DIS file as messages name it
  std::string name_file; // the name file it was found by, as given; empty for a DIS file given
  std::int32_t layer_count = 0;
  std::int32_t row_count = 0;
  std::int32_t column_count = 0;
  std::string length_unit; // "", "feet", "meters" or "centimeters"
  ModelArray column_widths; // DELR, columns 1 to column_count at 0 ...
  ModelArray row_heights;   // DELC, rows 1 to row_count at 0 ...
  std::vector<GridSurface> surfaces; // TOP, then the bottom of layers 1 to layer_count
  std::optional<GridOrigin> origin;

  // The top of layer `layer` at a cell, and its bottom.
  double top(std::int32_t row, std::int32_t column, std::int32_t layer) const {
    return surfaces[static_cast<std::size_t>(layer - 1)].at(row, column, column_count);
  }
  double bottom(std::int32_t row, std::int32_t column, std::int32_t layer) const {
    return surfaces[static_cast<std::size_t>(layer)].at(row, column, column_count);
  }
};

} // namespace tubnet
