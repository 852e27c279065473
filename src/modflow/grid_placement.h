#pragma once

#include <optional>
#include <string>
#include <utility>

#include "modflow/model_grid.h"

namespace tubnet {

// Where the model puts its grid in its own coordinates, as it reads the
// first line of its DIS file:
// - the point given there is the centre of cell [1,1];
// - with CORNERCOORD, the outer corner of cell [1,1];
// - with LLCOORDINATE, the same of cell [NROW,1] instead;
// - without coordinates, the outer lower-left corner lies at 0, 0;
// - a rotation turns the grid counterclockwise about the point given.
// Columns run along the rotation's angle, rows 90 degrees clockwise from
// it. With CORNERCOORD, the model itself steps from the corner to the first
// row's centres by half of the last row's height instead of the first's;
// the grid is placed at the corner the keyword names.
struct GridPlacement {
  // The outer corner of cell [1,1] (its north-west corner when unturned).
  double corner_x = 0.0;
  double corner_y = 0.0;
  double rotation = 0.0; // degrees, counterclockwise
  // Which point was taken and from where, for the console, e.g.
  //   centre of cell 1,1 at 512425, 5271750, from hochfeld.dis
  std::string origin_text;

  // The model coordinates of the point `east` along the columns and `south`
  // along the rows from the corner.
  std::pair<double, double> model_point(double east, double south) const;
  // The inverse: how far the point (x, y) lies along the columns and the
  // rows from the corner.
  std::pair<double, double> grid_point(double x, double y) const;
};

// The placement of `grid`: as its DIS file states it, or with the outer
// corner of row 1, column 1 at `corner` (the rotation still that of the DIS
// file).
GridPlacement place_grid(const ModelGrid& grid,
                         const std::optional<std::pair<double, double>>& corner = std::nullopt);

} // namespace tubnet
