#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "modflow/grid_axis.h"
#include "modflow/grid_placement.h"
#include "modflow/model_grid.h"

namespace tubnet {

// Row and column of a cell, from 1.
struct CellIndex {
  std::int32_t row = 0;
  std::int32_t column = 0;
  bool operator==(const CellIndex&) const = default;
};

// A length of the grid for a message, in its unit where the DIS file names
// one: "2930.5 m".
std::string length_text(const ModelGrid& grid, double length);

// How far from an edge a point still counts as on it (see CellLocator).
// Throws Failure naming the DIS file for a grid so far from 0 that its
// coordinates keep too few digits to tell the points of its smallest cell
// apart.
double edge_tolerance(const ModelGrid& grid, const GridPlacement& placement,
                      const GridAxis& columns, const GridAxis& rows);

// Finds the cell of the model's grid that holds a point of its coordinates.
// A point on the edge between two cells belongs to the cell with the higher
// row or column number, a point on the grid's outer edge to the cell along
// it. Coordinates are decimal numbers held in binary, so a point that lies
// on an edge in decimals may miss it by a rounding: a point within a
// ten-billionth of the grid's size of an edge counts as on it, and for a
// grid far from 0 within a hundred-trillionth of its corner's coordinates.
class CellLocator {
public:
  CellLocator(const ModelGrid& grid, const GridPlacement& placement);

  // The cell, or nullopt outside the grid.
  std::optional<CellIndex> cell_at(double x, double y) const;

  // Where the grid lies, for a message: "x 950 to 1250, y 4980 to 5020", or
  // the corners of a turned grid.
  std::string extent_text() const;

private:
  GridPlacement m_placement;
  GridAxis m_columns;
  GridAxis m_rows;
  double m_tolerance;
};

} // namespace tubnet
