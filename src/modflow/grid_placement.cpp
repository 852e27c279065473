/*
 * Finds where the outer corner of cell [1,1] lies in model coordinates, and converts between those
 * coordinates and distances along the grid's columns and rows. place_grid starts from one known
 * point, measures how far it lies from that corner along both axes, and steps back through
 * model_point, so placing and converting share one rotation formula. Both conversions read the
 * corner and the rotation, which must be set first.
 */
#include "modflow/grid_placement.h"

#include <cmath>
#include <numbers>

#include "text/shortest_text.h"

namespace tubnet {

namespace {

// The rotation's cosine and sine, exact for a grid that is not turned.
std::pair<double, double> turn(double degrees) {
  if (degrees == 0.0) {
    return {1.0, 0.0};
  }
  const double angle = degrees * std::numbers::pi / 180.0;
  return {std::cos(angle), std::sin(angle)};
}

std::string point_text(double x, double y) {
  return decimal_text(x) + ", " + decimal_text(y);
}

} // namespace

// The unit vector along the columns is (cos, sin) and along the rows (sin, -cos), so in an
// unturned grid `south` lowers y.
std::pair<double, double> GridPlacement::model_point(double east, double south) const {
  const auto [cos, sin] = turn(rotation);
  return {corner_x + east * cos + south * sin, corner_y + east * sin - south * cos};
}

// The two axes are at right angles and of unit length, so projecting the offset onto each undoes
// model_point.
std::pair<double, double> GridPlacement::grid_point(double x, double y) const {
  const auto [cos, sin] = turn(rotation);
  const double dx = x - corner_x;
  const double dy = y - corner_y;
  return {dx * cos + dy * sin, dx * sin - dy * cos};
}

GridPlacement place_grid(const ModelGrid& grid,
                         const std::optional<std::pair<double, double>>& corner) {
  GridPlacement placement;
  const double first_width = grid.column_widths[0];
  const double first_height = grid.row_heights[0];
  // Needs at least one row, as the index is row_count - 1.
  const double last_height = grid.row_heights[static_cast<std::size_t>(grid.row_count) - 1];
  double height = 0.0;
  for (std::int32_t i = 0; i < grid.row_count; ++i) {
    height += grid.row_heights[static_cast<std::size_t>(i)];
  }
  const std::string last_row = std::to_string(grid.row_count) + ",1";
  // The point stated, and how far it lies from the corner of cell [1,1]
  // along the columns and the rows.
  double x = 0.0;
  double y = 0.0;
  double east = 0.0;
  double south = 0.0;
  if (corner) {
    placement.rotation = grid.origin ? grid.origin->rotation : 0.0;
    x = corner->first;
    y = corner->second;
    placement.origin_text = "outer corner of cell 1,1 at " + point_text(x, y) + ", from --origin";
  } else if (grid.origin) {
    const GridOrigin& origin = *grid.origin;
    placement.rotation = origin.rotation;
    x = origin.x;
    y = origin.y;
    if (origin.lower_left) {
      // With rows 100 and 50 high, the last row's outer corner lies 150 south and its centre 150 -
      // 25 = 125.
      south = origin.corner ? height : height - last_height / 2.0;
    } else {
      south = origin.corner ? 0.0 : first_height / 2.0;
    }
    east = origin.corner ? 0.0 : first_width / 2.0;
    placement.origin_text = std::string(origin.corner ? "outer corner" : "centre") + " of cell " +
                            (origin.lower_left ? last_row : std::string("1,1")) + " at " +
                            point_text(x, y) + ", from " + grid.dis_name;
  } else {
    // The rotation stays 0 here, so the corner comes out at 0, `height`.
    south = height;
    placement.origin_text = "outer corner of cell " + last_row +
                            " at 0, 0, as the model takes it when " + grid.dis_name +
                            " gives no coordinates";
  }
  if (placement.rotation != 0.0) {
    placement.origin_text +=
        ", the grid turned by " + shortest_text(placement.rotation) + " degrees counterclockwise";
  }
  // The corner lies `east` and `south` back from the point.
  placement.corner_x = x;
  placement.corner_y = y;
  // model_point measures from corner_x and corner_y, which hold the stated point just for this
  // call. An unturned cell 100 wide and 50 high with its centre at 500, 300 gives the corner 450,
  // 325.
  const auto [corner_x, corner_y] = placement.model_point(-east, -south);
  placement.corner_x = corner_x;
  placement.corner_y = corner_y;
  return placement;
}

} // namespace tubnet
