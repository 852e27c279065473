#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "modflow/model_array.h"
#include "modflow/step_times.h"

namespace tubnet {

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
  std::int32_t period_count = 0;     // NPER, the stress periods
  std::string length_unit;           // "", "feet", "meters" or "centimeters"
  std::string time_unit;             // ITMUNI as a listing names it: "DAYS"; "" for none
  ModelArray column_widths;          // DELR, columns 1 to column_count at 0 ...
  ModelArray row_heights;            // DELC, rows 1 to row_count at 0 ...
  std::vector<GridSurface> surfaces; // TOP, then the bottom of layers 1 to layer_count
  std::optional<GridOrigin> origin;
  // The stress periods of the period lines; empty where the DIS file gives
  // them in a form read as none here (DAILY, MONTHLY) or ends before them.
  std::vector<StressPeriod> periods;
  // From the BAS6 file that the name file names, when there is one: each
  // layer's IBOUND (0 an inactive cell, below 0 one of constant head) and
  // starting head STRT; empty without it, or when it cannot be read (then
  // `bas_unread` says why).
  std::string bas_name;
  std::vector<GridSurface> ibound;
  std::vector<GridSurface> starting_heads;
  std::string bas_unread;

  // The top of layer `layer` at a cell, and its bottom.
  double top(std::int32_t row, std::int32_t column, std::int32_t layer) const {
    return surfaces[static_cast<std::size_t>(layer - 1)].at(row, column, column_count);
  }
  double bottom(std::int32_t row, std::int32_t column, std::int32_t layer) const {
    return surfaces[static_cast<std::size_t>(layer)].at(row, column, column_count);
  }
};

} // namespace tubnet
