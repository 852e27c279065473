#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "model/input_inconsistency.h"
#include "model/model_state.h"
#include "model/plane_of_node.h"
#include "text/shortest_text.h"
#include "text/text_file_writer.h"
#include "view/plan_geometry.h"
#include "view/view_page.h"
#include "warnings/find_warnings.h"

namespace tubnet {

// What a plan of the page draws around and over its network: the cells'
// lines and numbers, the scale bar, the marks of warnings and the offender
// of an inconsistent input; at the plan's `scale` (pixels a unit).
class PlanFrame {
public:
  PlanFrame(TextFileWriter& file, const ModelState& model, const PlanGeometry& geometry)
      : m_file(file), m_model(model), m_geometry(geometry) {}

  // The cells' lines (or the outline of a large grid) and their numbers.
  void put_grid(double scale);
  void put_scale_bar(double scale);
  void put_offender(const InputInconsistency& error, const PlaneOfNode& plane_of,
                    std::int32_t plane, double dot_radius, double scale);
  void put_warning_marks(const std::vector<Warning>& warnings, std::int32_t plane,
                         double dot_radius, double scale);

private:
  void put_edge_numbers(double scale);
  void put(std::string_view text) { m_file.put_text(text); }
  void line(std::string_view text) { m_file.put_line(text); }
  std::string x_of(std::int32_t column) const {
    return shortest_text(m_geometry.column_centre(column));
  }
  std::string y_of(std::int32_t row) const { return shortest_text(m_geometry.row_centre(row)); }

  TextFileWriter& m_file;
  const ModelState& m_model;
  const PlanGeometry& m_geometry;
};

} // namespace tubnet
