#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "text/shortest_text.h"
#include "view/page_facts.h"
#include "view/plan_frame.h"
#include "view/plan_measures.h"
#include "view/plan_traces.h"

namespace tubnet {

// Draws the plan of one node plane (plan_network.cpp): its frame
// (PlanFrame), its nodes coloured by layer or by the results' heads, its
// tubes (as wide as their flows, with arrows), its links and marks to other
// planes, the lines of trace files (put_traces), the warnings' marks and
// the offender of an inconsistent input, and the hover texts.
class PlanWriter {
public:
  explicit PlanWriter(const PageFacts& facts) : m_facts(facts) {}

  // Needs the facts' geometry and sorted tubes.
  void put_plane(std::int32_t plane);

private:
  void put(std::string_view text) { m_facts.file.put_text(text); }
  void line(std::string_view text) { m_facts.file.put_line(text); }
  // Where a node lies, for its hover text: its row and column, and with the
  // model its x and y.
  std::string node_place(std::int32_t n) const;
  // The hover texts' values of a node and a tube, from the results.
  std::string node_values(std::int32_t n) const;
  // The nodes of `plane` (numbers `first` to `end`) as dots of `dot_radius`
  // in their colours, with a ring round each `linked` one and a square round
  // each marked one.
  void put_node_marks(std::int32_t plane, std::int32_t first, std::int32_t end,
                      const std::vector<bool>& linked, double dot_radius);
  std::string tube_values(std::int32_t t) const;
  // What the lines and the list give a node or tube, for its hover text.
  std::string node_given(std::int32_t n) const;
  std::string tube_given(std::int32_t t) const;
  // What every plan draws over its network, and the plan's end.
  void end_plan(std::int32_t plane, double dot_radius, double scale) {
    if (m_facts.traces != nullptr) {
      put_traces(m_facts.file, *m_facts.traces, plane, scale);
    }
    PlanFrame frame(m_facts.file, m_facts.model, *m_facts.geometry);
    frame.put_warning_marks(m_facts.warnings, plane, dot_radius, scale);
    if (m_facts.inconsistency) {
      frame.put_offender(*m_facts.inconsistency, m_facts.plane_of, plane, dot_radius, scale);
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
    return shortest_text(m_facts.geometry->column_centre(column));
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
  std::string y_of(std::int32_t row) const {
    return shortest_text(m_facts.geometry->row_centre(row));
  }
  const TubeRow& tube(std::int32_t t) const {
    return m_facts.model.tube_table[static_cast<std::size_t>(t)];
  }
  const NodeRow& node(std::int32_t n) const {
    return m_facts.model.node_table[static_cast<std::size_t>(n)];
  }

  const PageFacts& m_facts;
};

} // namespace tubnet
