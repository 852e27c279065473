/*
 * Writes INPUT.DAT from top to bottom: the grid's size, the layer and plane counts, a label and
 * values for each surface, then a label and a full grid of words for each node plane. The surfaces
 * are scanned beforehand, because the sign of the layer count on the second line already says how
 * they are given. Their elevations pass through float for that scan as for the output, so both see
 * the same values.
 */
#include "input_writer/write_input_file.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "input/convert_plane_row.h"
#include "model/model_state.h"
#include "text/failure.h"
#include "text/shortest_text.h"

namespace tubnet {

namespace {

// The values of the first `columns` cells of a row of a surface as tubnet
// keeps them; one beyond the float range would be written as a text tubnet
// cannot read.
void read_kept_row(const ModelGrid& grid, const GridSurface& surface, std::int32_t row,
                   std::size_t columns, std::vector<double>& values, std::vector<float>& kept) {
  values.resize(columns);
  kept.resize(columns);
  // Rows count from 1 and lie one after another: row 3 of a grid of 10 columns starts at index 20.
  const auto row_start =
      static_cast<std::size_t>(row - 1) * static_cast<std::size_t>(grid.column_count);
  surface.values.read_out(row_start, columns, values.data());
  for (std::size_t j = 0; j < columns; ++j) {
    kept[j] = static_cast<float>(values[j]);
    // Tested after the narrowing: 1E39 is finite as a double but not as a float.
    if (!std::isfinite(kept[j])) {
      throw Failure(surface.source + ": " + surface.name + " at row " + std::to_string(row) +
                    ", column " + std::to_string(j + 1) + " is " + shortest_text(values[j]) +
                    ", beyond the largest elevation tubnet keeps (about 3.4E38)");
    }
  }
}

bool is_uniform(const GridSurface& surface) {
  const ModelArray& values = surface.values;
  if (values.constant()) {
    return true;
  }
  // Compared as floats, since that is what is written: doubles that round to the same float count
  // as uniform.
  const auto first = static_cast<float>(values[0]);
  constexpr std::size_t AT_ONCE = 4096;
  std::vector<double> part(AT_ONCE);
  // At most 4096 values are held at once: 10000 cells come as 4096, 4096 and 1808.
  for (std::size_t done = 0; done < values.cell_count(); done += AT_ONCE) {
    const std::size_t count = std::min(AT_ONCE, values.cell_count() - done);
    values.read_out(done, count, part.data());
    for (std::size_t i = 0; i < count; ++i) {
      if (static_cast<float>(part[i]) != first) {
        return false;
      }
    }
  }
  return true;
}

std::string surface_label(const ModelGrid& grid, std::size_t surface) {
  const GridSurface& source = grid.surfaces[surface];
  const std::string what =
      surface == 0 ? "TOP OF LAYER 1" : "BOTTOM OF LAYER " + std::to_string(surface);
  return what + " (" + source.name + " from " + source.source + ")";
}

} // namespace
InputSummary write_input_file(TextFileWriter& file, const ModelGrid& grid,
                              const std::vector<PlaneCell>& cells, std::int32_t plane_count,
                              const std::string& planes_source) {
  InputSummary summary;
  for (const GridSurface& surface : grid.surfaces) {
    // One surface that varies makes every surface be written cell by cell; the rest are then not
    // scanned.
    summary.surfaces_per_cell = summary.surfaces_per_cell || !is_uniform(surface);
  }
  file.put_line(std::to_string(grid.row_count) + " " + std::to_string(grid.column_count));
  // A negative layer count: surfaces given cell by cell.
  std::string layer_line = summary.surfaces_per_cell ? "-" : "";
  layer_line += std::to_string(grid.layer_count) + " " + std::to_string(plane_count);
  file.put_line(layer_line);
  std::vector<double> values;
  std::vector<float> kept;
  for (std::size_t k = 0; k < grid.surfaces.size(); ++k) {
    const GridSurface& surface = grid.surfaces[k];
    file.put_line(surface_label(grid, k));
    if (!summary.surfaces_per_cell) {
      // One cell stands for the whole surface, whose cells are known by now to give the same
      // float.
      read_kept_row(grid, surface, 1, 1, values, kept);
      file.put_line(shortest_text(kept[0]));
      continue;
    }
    for (std::int32_t i = 1; i <= grid.row_count; ++i) {
      read_kept_row(grid, surface, i, static_cast<std::size_t>(grid.column_count), values, kept);
      for (std::size_t j = 0; j < kept.size(); ++j) {
        if (j > 0) {
          file.put_text(" ");
        }
        file.put_shortest(kept[j]);
      }
      file.end_line();
    }
  }
  // A single cursor runs along with the loops, so cells must be sorted by plane, row and column
  // without duplicates: it would stay at a cell out of order, and NO_NODE_WORD would be written
  // from there on.
  auto next = cells.begin();
  for (std::int32_t p = 1; p <= plane_count; ++p) {
    file.put_line("NODE PLANE " + std::to_string(p) + " (" + planes_source + ")");
    for (std::int32_t i = 1; i <= grid.row_count; ++i) {
      for (std::int32_t j = 1; j <= grid.column_count; ++j) {
        if (j > 1) {
          file.put_text(" ");
        }
        if (next != cells.end() && next->plane == p && next->row == i && next->column == j) {
          // The mark is joined to the elevation without a space, as in C97.5.
          file.put_text(next->mark ? "C" : "");
          file.put_shortest(next->elevation);
          // A cell with a mark alone is written but not counted as a node.
          summary.node_count += next->elevation != NO_NODE ? 1 : 0;
          ++next;
        } else {
          file.put_text(NO_NODE_WORD);
        }
      }
      file.end_line();
    }
  }
  return summary;
}

} // namespace tubnet
