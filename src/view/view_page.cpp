#include "view/view_page.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <string_view>
#include <vector>

#include "model/input_file.h"
#include "run/folder_network.h"
#include "text/fields.h"
#include "text/text_file_writer.h"
#include "view/compact_plan.h"
#include "view/network_picture.h"

namespace tubnet {

namespace {

constexpr const char* OFFENDER_COLOUR = "#e00000";
constexpr const char* WARNING_COLOUR = "#ff8c00";
constexpr double LARGEST_SIDE_PIXELS = 1000.0;
constexpr double LARGEST_CELL_PIXELS = 60.0;
// A links table longer than this would make the page slow to open.
constexpr std::int64_t MOST_LINKS_LISTED = 10'000;

std::string number(double value) {
  char text[32];
  const auto result = std::to_chars(text, text + sizeof text, value, std::chars_format::general, 5);
  return std::string(text, result.ptr);
}

// "1 node", "2 nodes".
std::string counted(std::int64_t count, const std::string& noun) {
  return std::to_string(count) + " " + noun + (count == 1 ? "" : "s");
}

std::string escaped(std::string_view text) {
  std::string out;
  for (const char c : text) {
    switch (c) {
    case '&':
      out += "&amp;";
      break;
    case '<':
      out += "&lt;";
      break;
    case '>':
      out += "&gt;";
      break;
    case '"':
      out += "&quot;";
      break;
    default:
      out += c;
    }
  }
  return out;
}

class PageWriter {
public:
  PageWriter(TextFileWriter& file, const ModelState& model, const PlaneOfNode& plane_of,
             const std::optional<InputInconsistency>& inconsistency,
             const std::vector<Warning>& warnings)
      : m_file(file), m_model(model), m_plane_of(plane_of), m_inconsistency(inconsistency),
        m_warnings(warnings),
        m_titles(model.node_count <= MOST_NODES_WITH_TITLES) {}

  void write();

private:
  void put(std::string_view text) { m_file.put_text(text); }
  void line(std::string_view text) { m_file.put_line(text); }
  void put_head();
  void put_summary();
  void put_legend();
  void sort_tubes();
  void put_plane(std::int32_t plane);
  void put_links_table(std::int32_t plane);
  void put_offender(std::int32_t plane, double dot_radius, double scale);
  void put_warnings();
  void put_warning_marks(std::int32_t plane, double dot_radius, double scale);
  const TubeRow& tube(std::int32_t t) const {
    return m_model.tube_table[static_cast<std::size_t>(t)];
  }
  const NodeRow& node(std::int32_t n) const {
    return m_model.node_table[static_cast<std::size_t>(n)];
  }

  TextFileWriter& m_file;
  const ModelState& m_model;
  const PlaneOfNode& m_plane_of;
  const std::optional<InputInconsistency>& m_inconsistency;
  const std::vector<Warning>& m_warnings;
  bool m_titles;
  // Per plane: the tubes within it, and the links to the plane below it.
  std::vector<std::vector<std::int32_t>> m_plane_tubes;
  std::vector<std::vector<std::int32_t>> m_links_down;
};

void PageWriter::sort_tubes() {
  const auto planes = static_cast<std::size_t>(std::max(m_model.plane_count, 0)) + 1;
  m_plane_tubes.assign(planes, {});
  m_links_down.assign(planes, {});
  for (std::int32_t t = 1; t <= m_model.tube_count; ++t) {
    const std::int32_t begin = m_plane_of(tube(t)[1]);
    const std::int32_t end = m_plane_of(tube(t)[2]);
    if (begin == end) {
      m_plane_tubes[static_cast<std::size_t>(begin)].push_back(t);
    } else if (end == begin + 1) {
      m_links_down[static_cast<std::size_t>(begin)].push_back(t);
    }
  }
}

void PageWriter::put_head() {
  line("<!DOCTYPE html>");
  line("<html lang=\"en\">");
  line("<head>");
  line("<meta charset=\"utf-8\"/>");
  line("<title>TUBNET network view</title>");
  line("<style>");
  line("body { font-family: sans-serif; margin: 1em 2em; }");
  line(
      "svg { background: #ffffff; border: 1px solid #888888; display: block; overflow: visible; }");
  line(".error { border: 3px solid #e00000; padding: 0.5em 1em; color: #a00000; }");
  line(".warnings { border: 3px solid #ff8c00; padding: 0.5em 1em; }");
  line("table { border-collapse: collapse; margin: 0.5em 0 2em 0; }");
  line("td, th { border: 1px solid #aaaaaa; padding: 0.1em 0.6em; text-align: right; }");
  line(".legend span { display: inline-block; margin-right: 1.2em; }");
  line(".swatch { display: inline-block; width: 0.9em; height: 0.9em; border-radius: 50%; "
       "vertical-align: middle; margin-right: 0.3em; }");
  line("</style>");
  line("</head>");
  line("<body>");
}

void PageWriter::put_summary() {
  line(std::string("<h1>Conduit network of ") + INPUT_FILE_NAME + "</h1>");
  line("<p>Rows " + std::to_string(m_model.row_count) + ", columns " +
       std::to_string(m_model.column_count) + ", layers " + std::to_string(m_model.layer_count) +
       ", node planes " + std::to_string(m_model.plane_count) + ": " +
       counted(m_model.node_count, "node") + ", " + counted(m_model.tube_count, "tube") + ".</p>");
  if (m_inconsistency) {
    line("<div class=\"error\"><p><strong>The input is inconsistent; tubnet writes "
         "TUBNET_ERROR.LST for it:</strong></p><p>" +
         escaped(describe_inconsistency(*m_inconsistency)) + "</p>");
    line("<p>The planes below show the network as far as it was built; the node or cell "
         "concerned is drawn large in red.</p></div>");
  }
  if (!m_titles) {
    line("<p>More than " + std::to_string(MOST_NODES_WITH_TITLES) +
         " nodes: nodes and tubes carry no hover titles, so that the page stays quick to "
         "open.</p>");
  }
  if (static_cast<std::int64_t>(m_model.row_count) * m_model.column_count > MOST_CELLS_DRAWN) {
    line("<p>More than " + std::to_string(MOST_CELLS_DRAWN) +
         " cells a plane: the grid is drawn by its outline only.</p>");
  }
  line("<p>Column 1 is at the left, row 1 at the top. A ring marks a node joined to a node of "
       "another plane.</p>");
}

void PageWriter::put_legend() {
  put("<p class=\"legend\">");
  for (std::int32_t k = 1; k <= m_model.layer_count && k <= 100; ++k) {
    put(std::string("<span><span class=\"swatch\" style=\"background: ") + layer_colour(k) +
        "\"></span>layer " + std::to_string(k) + "</span>");
  }
  if (m_model.layer_count > 100) {
    put("<span>... colours repeat every " + std::to_string(LAYER_COLOUR_COUNT) +
        " layers</span>");
  }
  line("</p>");
}

void PageWriter::put_offender(std::int32_t plane, double dot_radius, double scale) {
  const InputInconsistency& error = *m_inconsistency;
  const double radius = std::max(dot_radius * 3.0, 10.0 / scale);
  const auto mark = [&](std::int32_t row, std::int32_t column, const std::string& title) {
    put("<circle cx=\"" + centre(column) + "\" cy=\"" + centre(row) + "\" r=\"" + number(radius) +
        "\" fill=\"none\" stroke=\"" + OFFENDER_COLOUR +
        "\" stroke-width=\"4\" vector-effect=\"non-scaling-stroke\"><title>" + escaped(title) +
        "</title></circle>");
    line("");
  };
  if (error.layout == LAYOUT_CELL && (plane == error.value3 || plane == error.value3 - 1)) {
    mark(error.value1, error.value2, describe_inconsistency(error));
  }
  if (error.layout == LAYOUT_NODE && error.value1 >= 1 && error.value1 <= m_model.node_count) {
    if (m_plane_of(error.value1) == plane) {
      mark(node(error.value1)[MR], node(error.value1)[MC], describe_inconsistency(error));
    }
  }
}

void PageWriter::put_plane(std::int32_t plane) {
  const std::int32_t rows = m_model.row_count;
  const std::int32_t columns = m_model.column_count;
  const std::int32_t first = m_plane_of.first_node(plane);
  const std::int32_t end = m_plane_of.end_node(plane);
  const std::vector<std::int32_t>& plane_tubes = m_plane_tubes[static_cast<std::size_t>(plane)];
  line("<h2>Node plane " + std::to_string(plane) + ": " + counted(end - first, "node") + ", " +
       counted(static_cast<std::int64_t>(plane_tubes.size()), "tube") + "</h2>");
  if (rows < 1 || columns < 1) {
    line("<p>The plane has no cells.</p>");
    return;
  }
  const bool compact = end - first > MOST_NODES_DRAWN_ONE_BY_ONE ||
                       plane_tubes.size() > MOST_TUBES_DRAWN_ONE_BY_ONE;
  if (compact) {
    line("<p>More than " + std::to_string(MOST_NODES_DRAWN_ONE_BY_ONE) + " nodes or " +
         std::to_string(MOST_TUBES_DRAWN_ONE_BY_ONE) +
         " tubes: the plan draws them compactly, so that the page stays quick to open: each "
         "node a square of its layer's colour, joined into a bar where nodes of one colour lie "
         "side by side in a row; no rings for the links to other planes.</p>");
  }
  const double scale = std::min(LARGEST_CELL_PIXELS,
                                LARGEST_SIDE_PIXELS / static_cast<double>(std::max(rows, columns)));
  const double dot_radius = std::max(0.25, 2.5 / scale);
  line("<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 " + std::to_string(columns) + " " +
       std::to_string(rows) + "\" width=\"" + number(columns * scale) + "\" height=\"" +
       number(rows * scale) + "\">");
  // The grid: every cell line, or the outline of a large grid.
  if (static_cast<std::int64_t>(rows) * columns <= MOST_CELLS_DRAWN) {
    put("<path fill=\"none\" stroke=\"#d0d0d0\" stroke-width=\"1\" "
        "vector-effect=\"non-scaling-stroke\" d=\"");
    const std::string row_line_end = "H" + std::to_string(columns);
    const std::string column_line_end = " 0V" + std::to_string(rows);
    for (std::int32_t i = 0; i <= rows; ++i) {
      put("M0 ");
      put(std::to_string(i));
      put(row_line_end);
    }
    for (std::int32_t j = 0; j <= columns; ++j) {
      put("M");
      put(std::to_string(j));
      put(column_line_end);
    }
    line("\"/>");
  }
  line("<rect x=\"0\" y=\"0\" width=\"" + std::to_string(columns) + "\" height=\"" +
       std::to_string(rows) +
       "\" fill=\"none\" stroke=\"#606060\" stroke-width=\"1\" "
       "vector-effect=\"non-scaling-stroke\"/>");
  if (compact) {
    put_compact_plan(m_file, m_model, first, end, plane_tubes);
    put_warning_marks(plane, dot_radius, scale);
    if (m_inconsistency) {
      put_offender(plane, dot_radius, scale);
    }
    line("</svg>");
    return;
  }
  // In-plane tubes under the nodes.
  // A stroke width of a group is in grid units: vector-effect is not inherited.
  line("<g stroke=\"#303030\" stroke-width=\"" + number(std::min(0.15, 2.0 / scale)) + "\">");
  for (const std::int32_t t : plane_tubes) {
    const NodeRow& begin = node(tube(t)[1]);
    const NodeRow& end_node = node(tube(t)[2]);
    put("<line x1=\"" + centre(begin[MC]) + "\" y1=\"" + centre(begin[MR]) + "\" x2=\"" +
        centre(end_node[MC]) + "\" y2=\"" + centre(end_node[MR]) + "\"");
    if (m_titles) {
      put("><title>tube " + std::to_string(tube(t)[0]) + ": node " + std::to_string(tube(t)[1]) +
          " - node " + std::to_string(tube(t)[2]) + "</title></line>");
    } else {
      put("/>");
    }
    line("");
  }
  line("</g>");
  // Nodes, each ringed when a tube joins it to another plane.
  std::vector<bool> linked(static_cast<std::size_t>(std::max(end - first, 0)), false);
  for (const std::int32_t below : {plane - 1, plane}) {
    for (const std::int32_t t : m_links_down[static_cast<std::size_t>(std::max(below, 0))]) {
      for (const std::int32_t n : {tube(t)[1], tube(t)[2]}) {
        if (n >= first && n < end) {
          linked[static_cast<std::size_t>(n - first)] = true;
        }
      }
    }
  }
  const std::string radius = number(dot_radius);
  const std::string ring_radius = number(dot_radius * 1.6);
  for (std::int32_t n = first; n < end && n <= m_model.node_count; ++n) {
    const NodeRow& row = node(n);
    const std::string x = centre(row[MC]);
    const std::string y = centre(row[MR]);
    if (linked[static_cast<std::size_t>(n - first)]) {
      put("<circle cx=\"" + x + "\" cy=\"" + y + "\" r=\"" + ring_radius +
          "\" fill=\"none\" stroke=\"#000000\" stroke-width=\"1.5\" "
          "vector-effect=\"non-scaling-stroke\"/>");
    }
    put("<circle cx=\"" + x + "\" cy=\"" + y + "\" r=\"" + radius + "\" fill=\"" +
        layer_colour(row[ML]) + "\"");
    if (m_titles) {
      put("><title>node " + std::to_string(n) + ", row " + std::to_string(row[MR]) + ", column " +
          std::to_string(row[MC]) + ", layer " + std::to_string(row[ML]) + ", elevation " +
          fixed_digits(m_model.node_elevations[static_cast<std::size_t>(n)][1], 2) +
          "</title></circle>");
    } else {
      put("/>");
    }
    line("");
  }
  put_warning_marks(plane, dot_radius, scale);
  if (m_inconsistency) {
    put_offender(plane, dot_radius, scale);
  }
  line("</svg>");
}

void PageWriter::put_links_table(std::int32_t plane) {
  if (plane >= m_model.plane_count) {
    return;
  }
  std::int64_t links = 0;
  const std::vector<std::int32_t>& links_down = m_links_down[static_cast<std::size_t>(plane)];
  for (const std::int32_t t : links_down) {
    if (links == MOST_LINKS_LISTED) {
      break;
    }
    const TubeRow& link = tube(t);
    if (links == 0) {
      line("<table><caption>Links to node plane " + std::to_string(plane + 1) +
           "</caption><tr><th>tube</th><th>node in plane " + std::to_string(plane) +
           "</th><th>node in plane " + std::to_string(plane + 1) +
           "</th><th>row</th><th>column</th></tr>");
    }
    ++links;
    line("<tr><td>" + std::to_string(link[0]) + "</td><td>" + std::to_string(link[1]) +
         "</td><td>" + std::to_string(link[2]) + "</td><td>" + std::to_string(node(link[1])[MR]) +
         "</td><td>" + std::to_string(node(link[1])[MC]) + "</td></tr>");
  }
  if (links == 0) {
    line("<p>No links to node plane " + std::to_string(plane + 1) + ".</p>");
  } else {
    line("</table>");
  }
  if (links_down.size() > static_cast<std::size_t>(links)) {
    line("<p>The first " + std::to_string(links) + " of " + std::to_string(links_down.size()) +
         " links are listed; the tube list of TUBNET_CONTROL.LST holds them all.</p>");
  }
}

void PageWriter::put_warnings() {
  if (m_warnings.empty()) {
    return;
  }
  line("<div class=\"warnings\"><p><strong>" + counted(static_cast<std::int64_t>(m_warnings.size()),
                                                        "warning") +
       ":</strong> tubnet accepts the input, but this looks like a mistake. An orange mark on "
       "the plans shows each place.</p><ul>");
  for (const Warning& warning : m_warnings) {
    line("<li>" + escaped(warning.text) + "</li>");
  }
  line("</ul></div>");
}

void PageWriter::put_warning_marks(std::int32_t plane, double dot_radius, double scale) {
  const double radius = std::max(dot_radius * 2.2, 7.0 / scale);
  for (const Warning& warning : m_warnings) {
    if (warning.row < 1 || (warning.plane != 0 && warning.plane != plane)) {
      continue;
    }
    if (warning.column < 1) { // a whole row
      put("<rect x=\"0\" y=\"" + std::to_string(warning.row - 1) + "\" width=\"" +
          std::to_string(m_model.column_count) + "\" height=\"1\" fill=\"none\" stroke=\"" +
          WARNING_COLOUR + "\" stroke-width=\"3\" vector-effect=\"non-scaling-stroke\">");
    } else {
      put("<circle cx=\"" + centre(warning.column) + "\" cy=\"" + centre(warning.row) +
          "\" r=\"" + number(radius) + "\" fill=\"none\" stroke=\"" + WARNING_COLOUR +
          "\" stroke-width=\"3\" vector-effect=\"non-scaling-stroke\">");
    }
    put("<title>" + escaped(warning.text) + "</title>");
    line(warning.column < 1 ? "</rect>" : "</circle>");
  }
}

void PageWriter::write() {
  put_head();
  put_summary();
  put_warnings();
  put_legend();
  // Before the reader creates the grids (an inconsistency in the layer line)
  // there is no plane to draw.
  if (!m_model.node_table.empty()) {
    if (m_model.row_count < 1 || m_model.column_count < 1) {
      // Planes without cells take a label line each in the input: one line
      // here says all there is to say of them.
      line("<p>The grid has no cells, so no node plane holds a node.</p>");
    } else {
      sort_tubes();
      for (std::int32_t p = 1; p <= m_model.plane_count; ++p) {
        put_plane(p);
        put_links_table(p);
      }
    }
  }
  line("</body>");
  line("</html>");
}

} // namespace

void write_view_page(TextFileWriter& file, const ModelState& model, const PlaneOfNode& plane_of,
                     const std::optional<InputInconsistency>& inconsistency,
                     const std::vector<Warning>& warnings) {
  PageWriter(file, model, plane_of, inconsistency, warnings).write();
}

} // namespace tubnet
