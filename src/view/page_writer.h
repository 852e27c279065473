#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "results/model_units.h"
#include "text/shortest_text.h"
#include "text/text_file_writer.h"
#include "view/plan_frame.h"
#include "view/plan_measures.h"
#include "view/plan_traces.h"
#include "view/results_drawing.h"
#include "view/view_page.h"

namespace tubnet {

// Writes the page: write_view_page's work, in the parts of the page. Its
// members are defined by what they draw: the page's sections
// (page_sections.cpp) and the network on a plan (plan_network.cpp). The
// other parts have files and headers of their own: the plan's frame of
// cells, numbers and marks (plan_frame.h), the links tables (link_tables.h),
// the lines of trace files (plan_traces.h) and the charts of the series
// (series_charts.h).
class PageWriter {
public:
  explicit PageWriter(TextFileWriter& file, const PageContent& content)
      : m_file(file), m_model(content.model), m_plane_of(content.plane_of),
        m_geometry(content.geometry), m_inconsistency(content.inconsistency),
        m_warnings(content.warnings), m_results(content.results), m_traces(content.traces),
        m_titles(content.model.node_count <= MOST_NODES_WITH_TITLES) {
    if (m_results != nullptr) {
      m_heads.emplace(*m_results);
      m_flows.emplace(*m_results);
      m_head_unit = length_symbol(m_results->length_unit);
      m_flow_unit = flow_symbol(m_results->length_unit, m_results->time_unit);
    }
  }

  void write();

private:
  void put(std::string_view text) { m_file.put_text(text); }
  void line(std::string_view text) { m_file.put_line(text); }
  void put_head();
  void put_summary();
  void put_warnings();
  void put_legend();
  void put_results_summary();
  void put_results_legend();
  // Where a node lies, for its hover text: its row and column, and with the
  // model its x and y.
  std::string node_place(std::int32_t n) const;
  // The hover texts' values of a node and a tube, from the results.
  std::string node_values(std::int32_t n) const;
  std::string tube_values(std::int32_t t) const;
  void sort_tubes();
  void put_plane(std::int32_t plane);
  // What every plan draws over its network, and the plan's end.
  void end_plan(std::int32_t plane, double dot_radius, double scale) {
    if (m_traces != nullptr) {
      put_traces(m_file, *m_traces, plane, scale);
    }
    PlanFrame frame(m_file, m_model, *m_geometry);
    frame.put_warning_marks(m_warnings, plane, dot_radius, scale);
    if (m_inconsistency) {
      frame.put_offender(*m_inconsistency, m_plane_of, plane, dot_radius, scale);
    }
    line("</svg>");
  }
  // The tubes of a plane as wide as their flows, turbulent ones in their
  // colour, each with an arrow the way the water flows.
  void put_result_tubes(const std::vector<std::int32_t>& plane_tubes, double thinnest,
                        double dot_radius);
  void put_hover_texts(std::int32_t plane, std::int32_t first, std::int32_t end,
                       const std::vector<std::int32_t>& plane_tubes, double dot_radius);
  std::string x_of(std::int32_t column) const {
    return shortest_text(m_geometry->column_centre(column));
  }
  // A line from one node's cell centre to another's, as a part of a path.
  std::string segment(const NodeRow& from, const NodeRow& to) const {
    std::string path = "M";
    path += x_of(from[MC]);
    path += ' ';
    path += y_of(from[MR]);
    path += 'L';
    path += x_of(to[MC]);
    path += ' ';
    path += y_of(to[MR]);
    return path;
  }
  std::string y_of(std::int32_t row) const { return shortest_text(m_geometry->row_centre(row)); }
  const TubeRow& tube(std::int32_t t) const {
    return m_model.tube_table[static_cast<std::size_t>(t)];
  }
  const NodeRow& node(std::int32_t n) const {
    return m_model.node_table[static_cast<std::size_t>(n)];
  }

  TextFileWriter& m_file;
  const ModelState& m_model;
  const PlaneOfNode& m_plane_of;
  const PlanGeometry* m_geometry;
  const std::optional<InputInconsistency>& m_inconsistency;
  const std::vector<Warning>& m_warnings;
  const CfpResults* m_results;
  const std::vector<DrawnTrace>* m_traces;
  std::optional<HeadScale> m_heads;
  std::optional<FlowScale> m_flows;
  std::string m_head_unit; // of the results: "m"
  std::string m_flow_unit; // "m³/d"
  bool m_titles;
  // Per plane: the tubes within it, and the links to the plane below it.
  std::vector<std::vector<std::int32_t>> m_plane_tubes;
  std::vector<std::vector<std::int32_t>> m_links_down;
};

} // namespace tubnet
