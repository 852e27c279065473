/*
 * Writes the SVG elements that surround and overlay a plan's network, straight into the page's
 * file. Coordinates are in units of the plan, so a size meant in pixels is divided by `scale`,
 * while strokes marked non-scaling keep their width in pixels. The caller must have opened the svg
 * element, and the order of its calls decides what is painted over what. The grid brings its row
 * and column numbers with it; the scale bar and the marks are separate calls.
 */
#include "view/plan_frame.h"

#include <algorithm>
#include <cmath>

#include "text/shortest_text.h"
#include "view/layer_colours.h"
#include "view/offender_facts.h"
#include "view/page_text.h"
#include "view/plan_measures.h"

namespace tubnet {

void PlanFrame::put_grid(double scale) {
  const PlanGeometry& g = m_geometry;
  const std::string width = shortest_text(g.width());
  const std::string height = shortest_text(g.height());
  // Every cell line, or the outline of a large grid.
  if (static_cast<std::int64_t>(m_model.row_count) * m_model.column_count <= MOST_CELLS_DRAWN) {
    put("<path fill=\"none\" stroke=\"#d0d0d0\" stroke-width=\"1\" "
        "vector-effect=\"non-scaling-stroke\" d=\"");
    const std::string row_line_end = "H" + width;
    const std::string column_line_end = "V" + height;
    // There is one edge more than there are rows, so the last index is count() itself; the columns
    // below go the same way.
    for (std::int32_t i = 0; i <= g.rows.count(); ++i) {
      put("M0 ");
      put(shortest_text(g.rows.edge(i)));
      put(row_line_end);
    }
    for (std::int32_t j = 0; j <= g.columns.count(); ++j) {
      put("M");
      put(shortest_text(g.columns.edge(j)));
      put(" 0");
      put(column_line_end);
    }
    line("\"/>");
  }
  line("<rect x=\"0\" y=\"0\" width=\"" + width + "\" height=\"" + height +
       "\" fill=\"none\" stroke=\"#606060\" stroke-width=\"1\" "
       "vector-effect=\"non-scaling-stroke\"/>");
  put_edge_numbers(scale);
}

void PlanFrame::put_edge_numbers(double scale) {
  const PlanGeometry& g = m_geometry;
  const double cell_pixels = g.smallest_cell() * scale;
  // Dividing by the scale gives text of LABEL_PIXELS on the screen: at 2 pixels a unit the font is
  // 5 units high.
  const double font = LABEL_PIXELS / scale;
  const std::string size = shortest_text(font);
  const auto digits = static_cast<double>(digit_count(m_model.column_count));
  // Room for the widest column number and a gap: 120 columns have 3 digits and need 25.5 pixels,
  // so cells 10 pixels wide are numbered at every 5th. Row numbers stand one above the other and
  // need only a line's height, whatever their digits.
  const std::int32_t column_step = label_step(cell_pixels, digits * 6.5 + 6.0);
  const std::int32_t row_step = label_step(cell_pixels, 13.0);
  // Every step-th number, and 1 where the step is 10 or more.
  const auto for_each_shown = [](std::int32_t count, std::int32_t step, const auto& label) {
    // A step of 10 shows 1, 10, 20 and so on; a step of 5 starts at 5, where a 1 would come close
    // to the next number.
    if (step >= 10 && count >= 1) {
      label(1);
    }
    // The index has 64 bits because a step of up to 1e9 added near the largest 32-bit count would
    // overflow.
    for (std::int64_t index = step; index <= count; index += step) {
      label(static_cast<std::int32_t>(index));
    }
  };
  put("<g class=\"axis\" font-size=\"" + size + "\" fill=\"#404040\">");
  // A negative y lies above the grid, in the margin that the plan's viewBox leaves there; the
  // negative x of the row numbers does the same on the left.
  const std::string column_y = shortest_text(-font * 0.4);
  for_each_shown(m_model.column_count, column_step, [&](std::int32_t j) {
    put("<text x=\"" + x_of(j) + "\" y=\"" + column_y + "\" text-anchor=\"middle\">" +
        std::to_string(j) + "</text>");
  });
  const std::string row_x = shortest_text(-font * 0.5);
  for_each_shown(m_model.row_count, row_step, [&](std::int32_t i) {
    // SVG places text by its baseline, so about a third of the font size downwards centres the
    // digits on the row.
    put("<text x=\"" + row_x + "\" y=\"" + shortest_text(g.row_centre(i) + font * 0.35) +
        "\" text-anchor=\"end\">" + std::to_string(i) + "</text>");
  });
  line("</g>");
}

void PlanFrame::put_scale_bar(double scale) {
  const PlanGeometry& g = m_geometry;
  // The bar is at most about 150 pixels long: at 0.5 pixels a unit the target is 300 units,
  // nice_length gives 200, and the bar takes 100 pixels.
  const double length = nice_length(150.0 / scale);
  const double y = g.height() + 18.0 / scale;
  const double font = LABEL_PIXELS / scale;
  line("<g class=\"scale-bar\"><path d=\"M0 " + shortest_text(y) + "H" + shortest_text(length) +
       "\" stroke=\"#000000\" stroke-width=\"2\" vector-effect=\"non-scaling-stroke\"/><text x=\"" +
       shortest_text(length + font * 0.5) + "\" y=\"" + shortest_text(y + font * 0.35) +
       "\" font-size=\"" + shortest_text(font) + "\">" + shortest_text(length) + " " +
       escaped(g.unit) + "</text></g>");
}

void PlanFrame::put_offender(const InputInconsistency& error, const PlaneOfNode& plane_of,
                             std::int32_t plane, double dot_radius, double scale) {
  // Three dot radii, but never under 10 pixels, so that the mark still shows where the cells are
  // tiny.
  const double radius = std::max(dot_radius * 3.0, 10.0 / scale);
  const auto mark = [&](std::int32_t row, std::int32_t column, const std::string& title) {
    put("<circle cx=\"" + x_of(column) + "\" cy=\"" + y_of(row) + "\" r=\"" +
        shortest_text(radius) + "\" fill=\"none\" stroke=\"" + OFFENDER_COLOUR +
        "\" stroke-width=\"4\" vector-effect=\"non-scaling-stroke\"><title>" + escaped(title) +
        "</title></circle>");
    line("");
  };
  // The values come from an input found inconsistent and may lie outside the grid, so they are
  // checked before they are used as a place.
  const bool cell_inside = error.value1 >= 1 && error.value1 <= m_model.row_count &&
                           error.value2 >= 1 && error.value2 <= m_model.column_count;
  if (error.layout == LAYOUT_CELL && cell_inside &&
      (plane == error.value3 || plane == error.value3 - 1)) {
    // A cell is marked on two planes: a value3 of 3 puts the mark on planes 2 and 3.
    mark(error.value1, error.value2, describe_inconsistency(error));
  }
  if (error.layout == LAYOUT_NODE && error.value1 >= 1 && error.value1 <= m_model.node_count) {
    if (plane_of(error.value1) == plane) {
      // The table is indexed by the node number itself, which the range check above has to admit
      // first.
      const NodeRow& node = m_model.node_table[static_cast<std::size_t>(error.value1)];
      mark(node[MR], node[MC], describe_inconsistency(error));
    }
  }
}

// Marks the warnings that have a place on this plane. A plane of 0 stands for every plane, and a
// column below 1 for the whole row; a warning without a valid row, or with a column beyond the
// grid, gets no mark here.
void PlanFrame::put_warning_marks(const std::vector<Warning>& warnings, std::int32_t plane,
                                  double dot_radius, double scale) {
  // Smaller than the offender's ring in both terms, so that the two can be told apart round the
  // same node.
  const double radius = std::max(dot_radius * 2.2, 7.0 / scale);
  for (const Warning& warning : warnings) {
    if (warning.row < 1 || warning.row > m_model.row_count ||
        warning.column > m_model.column_count || (warning.plane != 0 && warning.plane != plane)) {
      continue;
    }
    if (warning.column < 1) { // a whole row
      // Row 3 lies between edges 2 and 3, as edges count from 0 and rows from 1.
      const double top = m_geometry.rows.edge(warning.row - 1);
      const double bottom = m_geometry.rows.edge(warning.row);
      put("<rect x=\"0\" y=\"" + shortest_text(top) + "\" width=\"" +
          shortest_text(m_geometry.width()) + "\" height=\"" + shortest_text(bottom - top) +
          "\" fill=\"none\" stroke=\"" + WARNING_COLOUR +
          "\" stroke-width=\"3\" vector-effect=\"non-scaling-stroke\">");
    } else {
      put("<circle cx=\"" + x_of(warning.column) + "\" cy=\"" + y_of(warning.row) + "\" r=\"" +
          shortest_text(radius) + "\" fill=\"none\" stroke=\"" + WARNING_COLOUR +
          "\" stroke-width=\"3\" vector-effect=\"non-scaling-stroke\">");
    }
    put("<title>" + escaped(warning.text) + "</title>");
    // The element was left open to take its title, so the closing tag must follow the same test
    // that chose the opening one.
    line(warning.column < 1 ? "</rect>" : "</circle>");
  }
}

} // namespace tubnet
