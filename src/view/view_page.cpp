/*
 * Writes the HTML page from top to bottom as a stream of text: summary, results, warnings and
 * legend, then for each node plane an SVG plan, its hover texts and a table of links to the next
 * plane. PageWriter reads the content it was given and keeps little of its own: the two result
 * scales and the tubes sorted by plane, which the plans and tables share. Plans are drawn in the
 * units of PlanGeometry, so a size meant in pixels is divided by the plan's scale first. With
 * results, heads colour the nodes and flows set the widths of the tubes.
 */
#include "view/view_page.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string_view>
#include <vector>

#include "model/input_file.h"
#include "results/match_results.h"
#include "folder_network/folder_network.h"
#include "text/fields.h"
#include "text/shortest_text.h"
#include "text/text_file_writer.h"
#include "view/compact_plan.h"
#include "view/network_picture.h"
#include "view/offender_facts.h"
#include "view/page_style.h"
#include "view/results_drawing.h"

namespace tubnet {

namespace {

constexpr const char* WARNING_COLOUR = "#ff8c00";
// The tighter of these two limits sets a plan's scale. A grid of 3 by 3 equal cells is held by the
// cell limit and comes out 180 pixels wide; one of 100 by 100 is held by the side limit, with
// cells of 10 pixels.
constexpr double LARGEST_SIDE_PIXELS = 1000.0;
constexpr double LARGEST_CELL_PIXELS = 60.0;
// Text on the plans, in pixels, and the cell size from which a node's number
// is written beside it.
constexpr double LABEL_PIXELS = 10.0;
constexpr double NODE_NUMBER_PIXELS = 9.0;
constexpr double NUMBERED_CELL_PIXELS = 20.0;
// A links table longer than this would make the page slow to open.
constexpr std::int64_t MOST_LINKS_LISTED = 10'000;

// "1 node", "2 nodes".
std::string counted(std::int64_t count, const std::string& noun) {
  return std::to_string(count) + " " + noun + (count == 1 ? "" : "s");
}

// A text for the page, in XML: the five special characters escaped, and
// control characters and bytes that are no UTF-8 (from a file name or a
// listing) shown as '?', so that the page stays well-formed.
// A number of the listing, or what stands for one the model did not print.
std::string listed_text(const ListedNumber& number) {
  // The parsed value decides, not the text: a number without a value shows the phrase even if its
  // text is not empty.
  return number.value ? number.text : "not printed by the model";
}

// Walks byte by byte. C3 A9 is copied as a pair, and a lone C3 at the end of the text fails the
// length test and becomes '?'.
std::string escaped(std::string_view text) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto byte = static_cast<unsigned char>(text[i]);
    if (byte >= 0x80) {
      // A UTF-8 sequence is copied whole; anything else becomes '?'.
      const std::size_t length = byte >= 0xF0 && byte < 0xF5 ? 4
                                 : byte >= 0xE0               ? 3
                                 : byte >= 0xC2 && byte < 0xE0 ? 2
                                                               : 0;
      bool whole = length > 0 && i + length <= text.size();
      for (std::size_t k = 1; whole && k < length; ++k) {
        whole = (static_cast<unsigned char>(text[i + k]) & 0xC0) == 0x80;
      }
      if (whole) {
        out += text.substr(i, length);
        // The loop's own ++i steps over the first byte, so only the rest of the sequence is added
        // here.
        i += length - 1;
      } else {
        // Only this one byte is replaced. The next byte is looked at afresh, so a '<' after a
        // broken sequence is still escaped.
        out += '?';
      }
      continue;
    }
    const char c = text[i];
    // Tabs and line breaks fall in this range too, so an escaped text stays on one line.
    if (byte < 0x20 || byte == 0x7F) {
      out += '?';
      continue;
    }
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

// The step of the numbers along an edge: every cell, or every 2, 5, 10, 20,
// 50, ... cells, the smallest that leaves `needed` pixels between two.
std::int32_t label_step(double cell_pixels, double needed) {
  // Tries 1, 2, 5, 10, 20, ... in rising order. With cells of 4 pixels and 13 needed, 1 gives 4, 2
  // gives 8 and 5 gives 20, so the answer is 5. The bound of 1,000,000,000 ends the search for
  // cells of almost no size, and the result still fits 32 bits.
  for (std::int64_t scale = 1;; scale *= 10) {
    for (const std::int64_t step : {1, 2, 5}) {
      if (static_cast<double>(step * scale) * cell_pixels >= needed ||
          step * scale >= 1'000'000'000) {
        return static_cast<std::int32_t>(step * scale);
      }
    }
  }
}

// A circle as a part of a path: two half arcs.
std::string circle_path(double cx, double cy, double r) {
  const std::string radius = shortest_text(r);
  return "M" + shortest_text(cx - r) + " " + shortest_text(cy) + "a" + radius + " " + radius + " 0 1 0 " +
         shortest_text(2 * r) + " 0a" + radius + " " + radius + " 0 1 0 " + shortest_text(-2 * r) + " 0";
}

// A length of 1, 2 or 5 times a power of ten, about `target`.
double nice_length(double target) {
  // Takes the largest candidate that does not exceed the target: for 1500 the power is 1000, 5000
  // and 2000 are too long, and 1000 is returned. The target must be above zero, as its logarithm
  // is taken. The return after the loop serves a power that rounding has put just above the
  // target.
  const double power = std::pow(10.0, std::floor(std::log10(target)));
  for (const double step : {5.0, 2.0, 1.0}) {
    if (step * power <= target) {
      return step * power;
    }
  }
  return power;
}

// Keeps references and pointers to the content, not copies, so the content and the file must
// outlive it. write() is the single entry; the other methods rely on the order in which it calls
// them.
class PageWriter {
public:
  explicit PageWriter(TextFileWriter& file, const PageContent& content)
      : m_file(file), m_model(content.model), m_plane_of(content.plane_of),
        m_geometry(content.geometry), m_inconsistency(content.inconsistency),
        m_warnings(content.warnings), m_results(content.results),
        m_titles(content.model.node_count <= MOST_NODES_WITH_TITLES) {
    // The scales are built once from the results as a whole, so a colour or a width means the same
    // on every plane. They stay empty without results, and the code that dereferences them runs
    // only where m_results is set.
    if (m_results != nullptr) {
      m_heads.emplace(*m_results);
      m_flows.emplace(*m_results);
    }
  }

  void write();

private:
  // put() adds no line end and line() does, so a run of put() calls is closed by a line(), if need
  // be an empty one.
  void put(std::string_view text) { m_file.put_text(text); }
  void line(std::string_view text) { m_file.put_line(text); }
  void put_head();
  void put_summary();
  void put_warnings();
  void put_legend();
  void put_results_summary();
  void put_results_legend();
  // The hover texts' values of a node and a tube, from the results.
  std::string node_values(std::int32_t n) const;
  std::string tube_values(std::int32_t t) const;
  void sort_tubes();
  void put_plane(std::int32_t plane);
  void put_grid(double scale);
  void put_edge_numbers(double scale);
  void put_scale_bar(double scale);
  void put_links_table(std::int32_t plane);
  void put_offender(std::int32_t plane, double dot_radius, double scale);
  void put_warning_marks(std::int32_t plane, double dot_radius, double scale);
  // What every plan draws over its network, and the plan's end.
  void end_plan(std::int32_t plane, double dot_radius, double scale) {
    // SVG paints in document order, so the marks come last, over nodes and tubes, and the red mark
    // of an inconsistency lies over the orange ones.
    put_warning_marks(plane, dot_radius, scale);
    if (m_inconsistency) {
      put_offender(plane, dot_radius, scale);
    }
    line("</svg>");
  }
  // The tubes of a plane as wide as their flows, turbulent ones in their
  // colour, each with an arrow the way the water flows.
  void put_result_tubes(const std::vector<std::int32_t>& plane_tubes, double thinnest,
                        double dot_radius);
  void put_hover_texts(std::int32_t plane, std::int32_t first, std::int32_t end,
                       const std::vector<std::int32_t>& plane_tubes, double dot_radius);
  std::string x_of(std::int32_t column) const { return shortest_text(m_geometry->column_centre(column)); }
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
  // Tube and node numbers start at 1 and index the model's tables directly. The vectors of the
  // results start at 0, hence the "- 1" wherever those are read.
  const TubeRow& tube(std::int32_t t) const {
    return m_model.tube_table[static_cast<std::size_t>(t)];
  }
  const NodeRow& node(std::int32_t n) const {
    return m_model.node_table[static_cast<std::size_t>(n)];
  }

  TextFileWriter& m_file;
  const ModelState& m_model;
  const PlaneOfNode& m_plane_of;
  // Null where the grid has no cells; write() tests it before a plane is drawn.
  const PlanGeometry* m_geometry;
  const std::optional<InputInconsistency>& m_inconsistency;
  const std::vector<Warning>& m_warnings;
  const CfpResults* m_results;
  std::optional<HeadScale> m_heads;
  std::optional<FlowScale> m_flows;
  // Decided once from the node count. The note in the summary and the hover texts both follow it,
  // so the page says what it does.
  bool m_titles;
  // Per plane: the tubes within it, and the links to the plane below it.
  std::vector<std::vector<std::int32_t>> m_plane_tubes;
  // Both lists are filled by sort_tubes() and are empty before it has run.
  std::vector<std::vector<std::int32_t>> m_links_down;
};

// Has to run before put_plane() and put_links_table(), which index these lists by plane.
void PageWriter::sort_tubes() {
  // One entry more than there are planes, so that plane numbers, which start at 1, can be used as
  // indexes. The maximum keeps a negative count from becoming a huge size.
  const auto planes = static_cast<std::size_t>(std::max(m_model.plane_count, 0)) + 1;
  m_plane_tubes.assign(planes, {});
  m_links_down.assign(planes, {});
  for (std::int32_t t = 1; t <= m_model.tube_count; ++t) {
    const std::int32_t begin = m_plane_of(tube(t)[1]);
    const std::int32_t end = m_plane_of(tube(t)[2]);
    if (begin == end) {
      m_plane_tubes[static_cast<std::size_t>(begin)].push_back(t);
    } else if (end == begin + 1) {
      // Filed under the upper plane: a tube from plane 2 to plane 3 goes to entry 2. Its first
      // node therefore lies in the upper plane, on which the signs in the links table depend. A
      // tube that joins planes in another way enters neither list.
      m_links_down[static_cast<std::size_t>(begin)].push_back(t);
    }
  }
}

// Leaves the html and body elements open; write() closes them after the last plane.
void PageWriter::put_head() {
  line("<!DOCTYPE html>");
  line("<html lang=\"en\">");
  line("<head>");
  line("<meta charset=\"utf-8\"/>");
  line("<title>TUBNET network view</title>");
  put("<style>\n");
  put(PAGE_STYLE);
  line("</style>");
  // In CDATA, so that the page stays well-formed XML.
  put("<script>//<![CDATA[\n");
  put(PAGE_SCRIPT);
  line("//]]></script>");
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
    // Writes straight to the file, inside the div opened above and closed by the next line, so
    // these three calls must stay in this order.
    put_offender_facts(m_file, m_model, m_plane_of, *m_inconsistency);
    line("<p>The plans below show the whole network as far as the input describes it, for the "
         "drawing only; the node or cell concerned is drawn large in red.</p></div>");
  }
  if (!m_titles) {
    line("<p>More than " + std::to_string(MOST_NODES_WITH_TITLES) +
         " nodes: nodes and tubes carry no hover titles, so that the page stays quick to "
         "open.</p>");
  }
  // The product is taken in 64 bits: 50,000 rows by 50,000 columns are 2,500,000,000 cells, beyond
  // a 32-bit integer. put_grid() makes the opposite test with the same limit, and the two must
  // change together for this note to be true.
  if (static_cast<std::int64_t>(m_model.row_count) * m_model.column_count > MOST_CELLS_DRAWN) {
    line("<p>More than " + std::to_string(MOST_CELLS_DRAWN) +
         " cells a plane: the grid is drawn by its outline only.</p>");
  }
}

void PageWriter::put_results_summary() {
  const CfpResults& results = *m_results;
  std::int64_t turbulent = 0;
  for (const TubeResult& tube : results.tubes) {
    turbulent += tube.turbulent ? 1 : 0;
  }
  // A tube without flow is still counted by its regime, so the number without flow is a part of
  // these two and not a third group. Of 10 tubes with 3 turbulent and 2 without flow, the line
  // names 7 laminar, 3 turbulent and 2 without flow.
  const auto laminar = static_cast<std::int64_t>(results.tubes.size()) - turbulent;
  std::string budget = "budget discrepancy of the step: ";
  budget += results.model_discrepancy ? escaped(*results.model_discrepancy) + " % of the model's flow"
                                      : std::string("the listing holds no model budget for it");
  if (results.conduit_discrepancy) {
    budget += ", " + escaped(*results.conduit_discrepancy) + " % of the conduits' own";
  }
  std::int64_t without_flow = 0;
  for (const TubeResult& tube : results.tubes) {
    without_flow += tube.no_flow ? 1 : 0;
  }
  const std::string no_flow =
      without_flow > 0 ? ", " + counted(without_flow, "tube") + " without flow (dashed)" : "";
  line("<p><strong>Results of " + escaped(results.listing) + ", stress period " +
       std::to_string(results.step.first) + ", time step " + std::to_string(results.step.second) +
       ":</strong> " + counted(laminar, "laminar tube") + ", " +
       counted(turbulent, "turbulent tube") + no_flow + "; " + budget + ".</p>");
  // The flow through each fixed head: a spring's discharge.
  std::string fixed;
  for (std::size_t i = 0; i < results.nodes.size(); ++i) {
    const NodeResult& node = results.nodes[i];
    // Both tests are needed: the node must be fixed, and the results must hold a flow for it. The
    // flow keeps the sign of the listing here, while the series in the CSV file counts water that
    // leaves as positive.
    if (node.fixed && node.fixed_flow) {
      fixed += std::string(fixed.empty() ? "" : "; ") + "node " + std::to_string(i + 1) +
               " at head " + escaped(listed_text(node.head)) + ": " +
               escaped(listed_text(*node.fixed_flow));
    }
  }
  if (!fixed.empty()) {
    line("<p><strong>Flow through the fixed heads</strong> (QFIX, negative where water leaves "
         "the network): " + fixed + ".</p>");
  }
}

void PageWriter::put_results_legend() {
  const CfpResults& results = *m_results;
  const std::string unit = results.length_unit.empty() ? "length units" : escaped(results.length_unit);
  std::string stops;
  // Nine stops an eighth apart, from 0 to 1, sampled from HeadScale; the browser blends the
  // colours between them.
  for (int i = 0; i <= 8; ++i) {
    stops += "<stop offset=\"" + shortest_text(i / 8.0) + "\" stop-color=\"" +
             HeadScale::colour_at(i / 8.0) + "\"/>";
  }
  line("<p class=\"legend\">Conduit head (" + unit + "): " + shortest_text(m_heads->low()) +
       " <svg xmlns=\"http://www.w3.org/2000/svg\" width=\"200\" height=\"14\" "
       "style=\"display: inline; vertical-align: middle\"><defs><linearGradient id=\"heads\">" +
       stops + "</linearGradient></defs><rect width=\"200\" height=\"14\" "
       "fill=\"url(#heads)\"/></svg> " + shortest_text(m_heads->high()) + "</p>");
  line(std::string("<p class=\"legend\"><span><svg xmlns=\"http://www.w3.org/2000/svg\" "
                   "width=\"30\" height=\"10\" style=\"display: inline\"><path d=\"M0 5H30\" "
                   "stroke=\"") + LAMINAR_COLOUR + "\" stroke-width=\"3\"/></svg> laminar tube</span>"
       "<span><svg xmlns=\"http://www.w3.org/2000/svg\" width=\"30\" height=\"10\" "
       "style=\"display: inline\"><path d=\"M0 5H30\" stroke=\"" + TURBULENT_COLOUR +
       "\" stroke-width=\"3\"/></svg> turbulent tube</span><span>the wider a tube, the larger its "
       "flow (largest " + shortest_text(m_flows->largest()) + "); the arrow points the way the water "
       "flows</span></p>");
  line("<p>Column 1 is at the left, row 1 at the top; the numbers along the edges count the "
       "columns and rows. A ring marks a node joined to a node of another plane, a square a "
       "node marked C. Turn the mouse wheel over a plan to enlarge it, drag to move it, "
       "double-click to see it whole; point at a node or tube for its values.</p>");
}

// The text starts with a comma because put_hover_texts() appends it to a line that already
// describes the node.
std::string PageWriter::node_values(std::int32_t n) const {
  const NodeResult& result = m_results->nodes[static_cast<std::size_t>(n - 1)];
  std::string values = ", conduit head " + listed_text(result.head) +
                       (result.fixed ? " (fixed)" : "") + ", matrix head " +
                       listed_text(result.matrix_head);
  if (result.fixed_flow) {
    values += ", flow through the fixed head " + listed_text(*result.fixed_flow);
  }
  return values;
}

std::string PageWriter::tube_values(std::int32_t t) const {
  const TubeResult& result = m_results->tubes[static_cast<std::size_t>(t - 1)];
  const std::string regime = std::string(result.turbulent ? "turbulent" : "laminar") +
                             ", Reynolds " + listed_text(result.reynolds);
  const std::optional<double> along = flow_along_tube(m_model, *m_results, t);
  // Without a direction the listed flow is shown as it stands, with its own sign.
  if (!along) {
    return ", flow " + listed_text(result.flow) + ", " + regime;
  }
  const TubeRow& row = tube(t);
  std::string flow = result.flow.text;
  // The direction in brackets now tells what the sign told, so the minus is cut from the text. For
  // a tube from node 3 to node 7 with a value below zero along it, the listed "-1.5" becomes "1.5
  // (7 to 3)".
  if (!flow.empty() && flow.front() == '-') {
    flow.erase(0, 1);
  }
  const std::string direction = *along > 0.0   ? std::to_string(row[1]) + " to " + std::to_string(row[2])
                                : *along < 0.0 ? std::to_string(row[2]) + " to " + std::to_string(row[1])
                                               : std::string("no flow");
  return ", flow " + flow + " (" + direction + "), " + regime;
}

void PageWriter::put_warnings() {
  if (m_warnings.empty()) {
    return;
  }
  line("<div class=\"warnings\"><p><strong>" +
       counted(static_cast<std::int64_t>(m_warnings.size()), "warning") +
       ":</strong> tubnet accepts the input, but this looks like a mistake. An orange mark on "
       "the plans shows each place.</p><ul>");
  for (const Warning& warning : m_warnings) {
    line("<li>" + escaped(warning.text) + "</li>");
  }
  line("</ul></div>");
}

void PageWriter::put_legend() {
  put("<p class=\"legend\">");
  // At most a hundred swatches, so a model of very many layers does not bury the plans under its
  // legend. The note after the loop tells how to read the colours of the rest.
  for (std::int32_t k = 1; k <= m_model.layer_count && k <= 100; ++k) {
    put(std::string("<span><span class=\"swatch\" style=\"background: ") + layer_colour(k) +
        "\"></span>layer " + std::to_string(k) + "</span>");
  }
  if (m_model.layer_count > 100) {
    put("<span>... colours repeat every " + std::to_string(LAYER_COLOUR_COUNT) +
        " layers</span>");
  }
  put(std::string("<span><span class=\"swatch\" style=\"background: ") +
      layer_colour(LAYER_OUTSIDE) + "\"></span>outside the layers</span>");
  line("</p>");
  line("<p>Column 1 is at the left, row 1 at the top; the numbers along the edges count the "
       "columns and rows. A ring marks a node joined to a node of another plane, a square a "
       "node marked C for such a link, joined or not. Turn the mouse wheel over a plan to "
       "enlarge it, drag to move it, double-click to see it whole.</p>");
}

void PageWriter::put_grid(double scale) {
  const PlanGeometry& g = *m_geometry;
  const std::string width = shortest_text(g.width());
  const std::string height = shortest_text(g.height());
  // Every cell line, or the outline of a large grid.
  if (static_cast<std::int64_t>(m_model.row_count) * m_model.column_count <= MOST_CELLS_DRAWN) {
    // The path is in units of the plan, but the stroke is not scaled with it and stays one pixel
    // wide at any enlargement.
    put("<path fill=\"none\" stroke=\"#d0d0d0\" stroke-width=\"1\" "
        "vector-effect=\"non-scaling-stroke\" d=\"");
    // All row lines end at the same x and all column lines at the same y, so these ends are
    // formatted once. A row line reads "M0 20H500", a column line "M20 0V300".
    const std::string row_line_end = "H" + width;
    const std::string column_line_end = "V" + height;
    for (const double y : g.row_edges) {
      put("M0 ");
      put(shortest_text(y));
      put(row_line_end);
    }
    for (const double x : g.column_edges) {
      put("M");
      put(shortest_text(x));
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

void PageWriter::put_edge_numbers(double scale) {
  const PlanGeometry& g = *m_geometry;
  // The smallest cell sets the steps, so the numbers keep their distance even where the cells are
  // narrowest.
  const double cell_pixels = g.smallest_cell() * scale;
  const double font = LABEL_PIXELS / scale;
  const std::string size = shortest_text(font);
  const auto digits = static_cast<double>(digit_count(m_model.column_count));
  // Numbers stand side by side along the top, so the room they need grows with their digits: 25.5
  // pixels for three. Down the left edge a line's height of 13 is enough. With cells of 10 pixels,
  // columns are then numbered by fives and rows by twos.
  const std::int32_t column_step = label_step(cell_pixels, digits * 6.5 + 6.0);
  const std::int32_t row_step = label_step(cell_pixels, 13.0);
  const auto shown = [](std::int32_t index, std::int32_t step) {
    // With a step of 10 the numbers are 1, 10, 20 and so on. With a step of 5 they start at 5, as
    // a 1 would stand only four cells away from it.
    return index % step == 0 || (index == 1 && step >= 10);
  };
  put("<g class=\"axis\" font-size=\"" + size + "\" fill=\"#404040\">");
  // Negative, as y grows downwards from the top edge of the grid at 0: the numbers stand above it.
  // The row numbers are set left of the grid in the same way.
  const std::string column_y = shortest_text(-font * 0.4);
  for (std::int32_t j = 1; j <= m_model.column_count; ++j) {
    if (shown(j, column_step)) {
      put("<text x=\"" + x_of(j) + "\" y=\"" + column_y + "\" text-anchor=\"middle\">" +
          std::to_string(j) + "</text>");
    }
  }
  const std::string row_x = shortest_text(-font * 0.5);
  for (std::int32_t i = 1; i <= m_model.row_count; ++i) {
    if (shown(i, row_step)) {
      put("<text x=\"" + row_x + "\" y=\"" + shortest_text(g.row_centre(i) + font * 0.35) +
          "\" text-anchor=\"end\">" + std::to_string(i) + "</text>");
    }
  }
  line("</g>");
}

void PageWriter::put_scale_bar(double scale) {
  const PlanGeometry& g = *m_geometry;
  // 150 pixels turned into units of the plan are the longest the bar may be. At a scale of 0.1
  // that is 1500 units, so the bar is 1000 units long and 100 pixels wide.
  const double length = nice_length(150.0 / scale);
  // The bar lies 18 pixels below the grid, inside the 30 that put_plane() leaves there when the
  // plan is in model units.
  const double y = g.height() + 18.0 / scale;
  const double font = LABEL_PIXELS / scale;
  line("<g class=\"scale-bar\"><path d=\"M0 " + shortest_text(y) + "H" + shortest_text(length) +
       "\" stroke=\"#000000\" stroke-width=\"2\" vector-effect=\"non-scaling-stroke\"/><text x=\"" +
       shortest_text(length + font * 0.5) + "\" y=\"" + shortest_text(y + font * 0.35) + "\" font-size=\"" +
       shortest_text(font) + "\">" + shortest_text(length) + " " + escaped(g.unit) + "</text></g>");
}

void PageWriter::put_offender(std::int32_t plane, double dot_radius, double scale) {
  const InputInconsistency& error = *m_inconsistency;
  // At least 10 pixels, so the mark can be found on a plan of tiny cells. It is larger than a
  // warning's mark in every case, so both can be seen round the same node.
  const double radius = std::max(dot_radius * 3.0, 10.0 / scale);
  const auto mark = [&](std::int32_t row, std::int32_t column, const std::string& title) {
    put("<circle cx=\"" + x_of(column) + "\" cy=\"" + y_of(row) + "\" r=\"" + shortest_text(radius) +
        "\" fill=\"none\" stroke=\"" + OFFENDER_COLOUR +
        "\" stroke-width=\"4\" vector-effect=\"non-scaling-stroke\"><title>" + escaped(title) +
        "</title></circle>");
    line("");
  };
  // Row and column come from an input known to be inconsistent, so they are checked against the
  // grid before a cell centre is looked up with them.
  const bool cell_inside = error.value1 >= 1 && error.value1 <= m_model.row_count &&
                           error.value2 >= 1 && error.value2 <= m_model.column_count;
  if (error.layout == LAYOUT_CELL && cell_inside &&
      (plane == error.value3 || plane == error.value3 - 1)) {
    mark(error.value1, error.value2, describe_inconsistency(error));
  }
  // The number is checked first because both the plane lookup and the node table are asked with
  // it.
  if (error.layout == LAYOUT_NODE && error.value1 >= 1 && error.value1 <= m_model.node_count) {
    if (m_plane_of(error.value1) == plane) {
      mark(node(error.value1)[MR], node(error.value1)[MC], describe_inconsistency(error));
    }
  }
}

void PageWriter::put_warning_marks(std::int32_t plane, double dot_radius, double scale) {
  const double radius = std::max(dot_radius * 2.2, 7.0 / scale);
  for (const Warning& warning : m_warnings) {
    // A warning without a row inside the grid gets no mark and is found only in the list at the
    // top of the page. Plane 0 stands for every plane.
    if (warning.row < 1 || warning.row > m_model.row_count || warning.column > m_model.column_count ||
        (warning.plane != 0 && warning.plane != plane)) {
      continue;
    }
    if (warning.column < 1) { // a whole row
      // Row r lies between edges r - 1 and r, so row 1 runs from row_edges[0] to row_edges[1].
      const double top = m_geometry->row_edges[static_cast<std::size_t>(warning.row - 1)];
      const double bottom = m_geometry->row_edges[static_cast<std::size_t>(warning.row)];
      put("<rect x=\"0\" y=\"" + shortest_text(top) + "\" width=\"" + shortest_text(m_geometry->width()) +
          "\" height=\"" + shortest_text(bottom - top) + "\" fill=\"none\" stroke=\"" + WARNING_COLOUR +
          "\" stroke-width=\"3\" vector-effect=\"non-scaling-stroke\">");
    } else {
      put("<circle cx=\"" + x_of(warning.column) + "\" cy=\"" + y_of(warning.row) + "\" r=\"" +
          shortest_text(radius) + "\" fill=\"none\" stroke=\"" + WARNING_COLOUR +
          "\" stroke-width=\"3\" vector-effect=\"non-scaling-stroke\">");
    }
    // The title must be a child of the shape to serve as its hover text, so the shape is left open
    // above and closed below by the same test on the column.
    put("<title>" + escaped(warning.text) + "</title>");
    line(warning.column < 1 ? "</rect>" : "</circle>");
  }
}

void PageWriter::put_plane(std::int32_t plane) {
  const PlanGeometry& g = *m_geometry;
  // The nodes of a plane have consecutive numbers, from `first` up to but not including `end`; the
  // code below relies on this when it takes n - first as an index.
  const std::int32_t first = m_plane_of.first_node(plane);
  const std::int32_t end = m_plane_of.end_node(plane);
  const std::vector<std::int32_t>& plane_tubes = m_plane_tubes[static_cast<std::size_t>(plane)];
  line("<h2>Node plane " + std::to_string(plane) + ": " + counted(end - first, "node") + ", " +
       counted(static_cast<std::int64_t>(plane_tubes.size()), "tube") + "</h2>");
  // Either count alone is enough to make the plan compact.
  const bool compact = end - first > MOST_NODES_DRAWN_ONE_BY_ONE ||
                       plane_tubes.size() > MOST_TUBES_DRAWN_ONE_BY_ONE;
  if (compact) {
    line("<p>More than " + std::to_string(MOST_NODES_DRAWN_ONE_BY_ONE) + " nodes or " +
         std::to_string(MOST_TUBES_DRAWN_ONE_BY_ONE) +
         " tubes: the plan draws them compactly, so that the page stays quick to open: each "
         "node a square of its layer's colour, joined into a bar where nodes of one colour lie "
         "side by side in a row; no rings for the links to other planes.</p>");
  }
  // Pixels a unit of the plan: the longer side at most LARGEST_SIDE_PIXELS,
  // the largest cell at most LARGEST_CELL_PIXELS.
  const double scale = std::min(LARGEST_CELL_PIXELS / g.largest_cell(),
                                LARGEST_SIDE_PIXELS / std::max(g.width(), g.height()));
  // A quarter of the smallest cell, but at least 2.5 pixels. With equal cells of 100 units and a
  // grid 2000 units wide, the scale is the smaller of 0.6 and 0.5; 2.5 pixels are then 5 units,
  // and the quarter cell of 25 units wins.
  const double dot_radius = std::max(0.25 * g.smallest_cell(), 2.5 / scale);
  // Room for the numbers along the top and left edges, and the scale bar.
  const double top = 16.0 / scale;
  // 6.5 pixels for each digit of the highest row number and 10 to spare: 29.5 pixels for three
  // digits.
  const double left = (static_cast<double>(digit_count(m_model.row_count)) * 6.5 + 10.0) / scale;
  const double bottom = (g.in_model_units ? 30.0 : 4.0) / scale;
  const double right = 4.0 / scale;
  const double box_width = g.width() + left + right;
  const double box_height = g.height() + top + bottom;
  // The view box starts at -left and -top, so the grid keeps its corner at 0 0 and the margins
  // need no offset in other coordinates. Width and height are the same box in pixels.
  put("<svg class=\"plan\" xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"" + shortest_text(-left) + " " +
      shortest_text(-top) + " " + shortest_text(box_width) + " " + shortest_text(box_height) + "\" width=\"" +
      shortest_text(std::round(box_width * scale)) + "\" height=\"" +
      shortest_text(std::round(box_height * scale)) + "\" data-rows=\"" +
      std::to_string(m_model.row_count) + "\" data-columns=\"" +
      std::to_string(m_model.column_count) + "\" data-smallest-cell=\"" +
      shortest_text(g.smallest_cell()) + "\"");
  if (g.in_model_units) {
    const auto list = [](const std::vector<double>& edges) {
      std::string text;
      for (const double edge : edges) {
        if (!text.empty()) {
          text += ' ';
        }
        text += shortest_text(edge);
      }
      return text;
    };
    put(" data-column-edges=\"" + list(g.column_edges) + "\" data-row-edges=\"" +
        list(g.row_edges) + "\"");
  }
  line(">");
  // Later elements cover earlier ones, so the order is the grid, the tubes, the squares and rings,
  // the dots and at last the numbers.
  put_grid(scale);
  if (g.in_model_units) {
    put_scale_bar(scale);
  }
  if (compact) {
    put_compact_plan(m_file, m_model, g, first, end, plane_tubes);
    end_plan(plane, dot_radius, scale);
    // The return also passes over the hover texts, so a compact plan has none, whatever m_titles
    // says.
    return;
  }
  // Nodes and tubes are drawn as a few paths, not as an element each, which
  // a browser draws many times faster; their hover texts go into a list
  // beside the plan that the page's script shows.
  const double tube_width = std::min(0.15 * g.smallest_cell(), 2.0 / scale);
  if (m_results == nullptr) {
    std::string tubes_path;
    for (const std::int32_t t : plane_tubes) {
      const NodeRow& begin = node(tube(t)[1]);
      const NodeRow& end_node = node(tube(t)[2]);
      tubes_path += segment(begin, end_node);
    }
    if (!tubes_path.empty()) {
      line("<path fill=\"none\" stroke=\"#303030\" stroke-width=\"" + shortest_text(tube_width) +
           "\" d=\"" + tubes_path + "\"/>");
    }
  } else {
    put_result_tubes(plane_tubes, tube_width, dot_radius);
  }
  // A ring round each node joined to another plane, a square round each node
  // marked C.
  std::vector<bool> linked(static_cast<std::size_t>(std::max(end - first, 0)), false);
  // Links from the plane above are filed under plane - 1 and links to the plane below under this
  // plane. Each link has one end here, and the range test picks it. For plane 1 the first of the
  // two is the spare entry 0.
  for (const std::int32_t below : {plane - 1, plane}) {
    for (const std::int32_t t : m_links_down[static_cast<std::size_t>(std::max(below, 0))]) {
      for (const std::int32_t n : {tube(t)[1], tube(t)[2]}) {
        if (n >= first && n < end) {
          linked[static_cast<std::size_t>(n - first)] = true;
        }
      }
    }
  }
  std::string rings;
  std::string squares;
  // Dots are gathered by colour, so that each colour needs one path however many nodes it has.
  std::array<std::string, LAYER_COLOUR_COUNT + 1> dots;
  std::array<const char*, LAYER_COLOUR_COUNT + 1> colours{};
  std::array<std::string, HEAD_COLOUR_STEPS + 1> head_dots; // the last: heads not printed
  std::string numbers;
  // The smallest cell has to be wide enough, so a plan has numbers at all its nodes or at none.
  const bool numbered = g.smallest_cell() * scale >= NUMBERED_CELL_PIXELS;
  const std::string number_size = shortest_text(NODE_NUMBER_PIXELS / scale);
  const std::string square_side = shortest_text(dot_radius * 3.4);
  for (std::int32_t n = first; n < end && n <= m_model.node_count; ++n) {
    const NodeRow& row = node(n);
    const double cx = g.column_centre(row[MC]);
    const double cy = g.row_centre(row[MR]);
    if (m_model.connection_marks(row[MR], row[MC], plane)) {
      // Starts 1.7 radii up and left of the centre and has sides of 3.4, so the square is centred
      // on the node. A ring of 1.6 fits just inside it, and a node with both shows both.
      squares += "M" + shortest_text(cx - dot_radius * 1.7) + " " + shortest_text(cy - dot_radius * 1.7) + "h" +
                 square_side + "v" + square_side + "h-" + square_side + "z";
    }
    if (linked[static_cast<std::size_t>(n - first)]) {
      rings += circle_path(cx, cy, dot_radius * 1.6);
    }
    if (m_results != nullptr) {
      const std::optional<double>& head = m_results->nodes[static_cast<std::size_t>(n - 1)].head.value;
      // A head that was not printed has no place on the scale and goes to the extra last slot,
      // which gets a colour of its own.
      const std::size_t step = head ? static_cast<std::size_t>(m_heads->step_of(*head)) : HEAD_COLOUR_STEPS;
      head_dots[step] += circle_path(cx, cy, dot_radius);
    } else {
      const std::size_t slot = layer_colour_slot(row[ML]);
      // Set again for each node of the slot, which is harmless as layers that share a slot share
      // its colour.
      colours[slot] = layer_colour(row[ML]);
      dots[slot] += circle_path(cx, cy, dot_radius);
    }
    if (numbered) {
      numbers += "<text class=\"n\" x=\"" + shortest_text(cx + dot_radius * 1.2) + "\" y=\"" +
                 shortest_text(cy - dot_radius * 1.2) + "\">" + std::to_string(n) + "</text>";
    }
  }
  if (!squares.empty()) {
    line("<path fill=\"none\" stroke=\"#000000\" stroke-width=\"1\" "
         "vector-effect=\"non-scaling-stroke\" d=\"" + squares + "\"/>");
  }
  if (!rings.empty()) {
    line("<path fill=\"none\" stroke=\"#000000\" stroke-width=\"1.5\" "
         "vector-effect=\"non-scaling-stroke\" d=\"" + rings + "\"/>");
  }
  for (std::size_t slot = 0; slot < dots.size(); ++slot) {
    // A slot without dots never had its colour set and still holds a null pointer, so this test
    // also protects the text built in the next line.
    if (!dots[slot].empty()) {
      line(std::string("<path fill=\"") + colours[slot] + "\" d=\"" + dots[slot] + "\"/>");
    }
  }
  for (std::size_t step = 0; step < head_dots.size(); ++step) {
    if (!head_dots[step].empty()) {
      line("<path fill=\"" +
           (step == HEAD_COLOUR_STEPS ? std::string(UNPRINTED_COLOUR)
                                      : HeadScale::colour_of_step(static_cast<int>(step))) +
           "\" stroke=\"#000000\" stroke-width=\"0.5\" vector-effect=\"non-scaling-stroke\" d=\"" +
           head_dots[step] + "\"/>");
    }
  }
  if (!numbers.empty()) {
    line("<g font-size=\"" + number_size + "\">" + numbers + "</g>");
  }
  end_plan(plane, dot_radius, scale);
  // Written after the svg element is closed, as the list is an element of its own beside the plan.
  if (m_titles) {
    put_hover_texts(plane, first, end, plane_tubes, dot_radius);
  }
}

void PageWriter::put_result_tubes(const std::vector<std::int32_t>& plane_tubes, double thinnest,
                                  double dot_radius) {
  // A path for each width class and regime, one of arrows for each regime,
  // and one of the tubes without flow.
  std::array<std::array<std::string, FLOW_WIDTH_CLASSES>, 2> lines;
  std::array<std::string, 2> arrows;
  std::string without_flow;
  for (const std::int32_t t : plane_tubes) {
    const NodeRow& begin = node(tube(t)[1]);
    const NodeRow& end_node = node(tube(t)[2]);
    const TubeResult& result = m_results->tubes[static_cast<std::size_t>(t - 1)];
    // Taken out before the flow is asked for, so these tubes get no width class and no arrow, and
    // their regime does not show.
    if (result.no_flow) {
      without_flow += segment(begin, end_node);
      continue;
    }
    // A flow whose direction is not known counts as 0 here: the tube is still drawn, in the width
    // class of 0, but without an arrow.
    const double along = flow_along_tube(m_model, *m_results, t).value_or(0.0);
    const std::size_t regime = result.turbulent ? 1 : 0;
    lines[regime][static_cast<std::size_t>(m_flows->class_of(along))] += segment(begin, end_node);
    if (along != 0.0) {
      double x1 = m_geometry->column_centre(begin[MC]);
      double y1 = m_geometry->row_centre(begin[MR]);
      double x2 = m_geometry->column_centre(end_node[MC]);
      double y2 = m_geometry->row_centre(end_node[MR]);
      // A value below zero means water running from the second node to the first. Swapping the
      // ends turns the arrow round, while the line itself looks the same either way.
      if (along < 0.0) {
        std::swap(x1, x2);
        std::swap(y1, y2);
      }
      arrows[regime] += arrow_path(x1, y1, x2, y2, dot_radius * 1.4);
    }
  }
  for (std::size_t regime = 0; regime < 2; ++regime) {
    const char* const colour = regime == 1 ? TURBULENT_COLOUR : LAMINAR_COLOUR;
    for (int width_class = 0; width_class < FLOW_WIDTH_CLASSES; ++width_class) {
      const std::string& path = lines[regime][static_cast<std::size_t>(width_class)];
      // Empty combinations of regime and width write nothing, so a plan gets no more paths than
      // its flows need.
      if (!path.empty()) {
        line(std::string("<path fill=\"none\" stroke=\"") + colour + "\" stroke-width=\"" +
             shortest_text(FlowScale::width(width_class, thinnest)) + "\" d=\"" + path + "\"/>");
      }
    }
    if (!arrows[regime].empty()) {
      line(std::string("<path fill=\"") + colour + "\" d=\"" + arrows[regime] + "\"/>");
    }
  }
  if (!without_flow.empty()) {
    // A single dash length is used for the gaps as well, so dashes and gaps are both three line
    // widths long.
    line(std::string("<path fill=\"none\" stroke=\"") + LAMINAR_COLOUR + "\" stroke-width=\"" +
         shortest_text(thinnest) + "\" stroke-dasharray=\"" + shortest_text(thinnest * 3) +
         "\" d=\"" + without_flow + "\"/>");
  }
}

void PageWriter::put_hover_texts(std::int32_t plane, std::int32_t first, std::int32_t end,
                                 const std::vector<std::int32_t>& plane_tubes, double dot_radius) {
  // A line a node ("x y r|text") or tube ("x1 y1 x2 y2|text").
  line("<script type=\"text/plain\" class=\"hover\" data-plane=\"" + std::to_string(plane) +
       "\">");
  // Positions and radius are in units of the plan and come from the same functions as the drawing,
  // so the hover areas lie on the dots.
  const std::string radius = shortest_text(dot_radius);
  for (std::int32_t n = first; n < end && n <= m_model.node_count; ++n) {
    const NodeRow& row = node(n);
    // The layer stored with a node may lie outside 1 to layer_count; the text then says so instead
    // of giving a number that is no layer.
    const bool inside = row[ML] >= 1 && row[ML] <= m_model.layer_count;
    // A line reads, for example, "150 50 25|node 12, row 1, column 2, ...": what stands before the
    // bar is the place, the rest is shown.
    line(x_of(row[MC]) + " " + y_of(row[MR]) + " " + radius + "|node " + std::to_string(n) +
         ", row " + std::to_string(row[MR]) + ", column " + std::to_string(row[MC]) + ", " +
         (inside ? "layer " + std::to_string(row[ML]) : std::string("outside the layers")) +
         ", elevation " + fixed_digits(m_model.node_elevations[static_cast<std::size_t>(n)][1], 2) +
         (m_results != nullptr ? node_values(n) : std::string()));
  }
  for (const std::int32_t t : plane_tubes) {
    const NodeRow& begin = node(tube(t)[1]);
    const NodeRow& end_node = node(tube(t)[2]);
    line(x_of(begin[MC]) + " " + y_of(begin[MR]) + " " + x_of(end_node[MC]) + " " +
         y_of(end_node[MR]) + "|tube " + std::to_string(tube(t)[0]) + ": node " +
         std::to_string(tube(t)[1]) + " - node " + std::to_string(tube(t)[2]) +
         (m_results != nullptr ? tube_values(t) : std::string()));
  }
  line("</script>");
}

void PageWriter::put_links_table(std::int32_t plane) {
  // The last plane has none below it, so it gets neither a table nor a remark.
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
    // The table is opened by its first link, so a plane without links gets the sentence after the
    // loop and no empty table.
    if (links == 0) {
      line("<table><caption>Links to node plane " + std::to_string(plane + 1) +
           "</caption><tr><th>tube</th><th>node in plane " + std::to_string(plane) +
           "</th><th>node in plane " + std::to_string(plane + 1) +
           "</th><th>row</th><th>column</th>" +
           (m_results != nullptr ? "<th>flow (down: +)</th><th>regime</th><th>Reynolds</th>"
                                 : "") +
           "</tr>");
    }
    ++links;
    std::string values;
    if (m_results != nullptr) {
      const TubeResult& result = m_results->tubes[static_cast<std::size_t>(link[0] - 1)];
      // A link's first node lies in the upper plane, so a flow from the first node to the second
      // is positive and runs down, as the heading says. Where the direction is not known, the
      // listed text stands in.
      const std::optional<double> flow = flow_along_tube(m_model, *m_results, link[0]);
      values = "<td>" + (flow ? shortest_text(*flow) : listed_text(result.flow)) + "</td><td>" +
               (result.turbulent ? "turbulent" : "laminar") + "</td><td>" +
               escaped(listed_text(result.reynolds)) + "</td>";
    }
    // One row and one column serve for the whole link, and both are taken from its upper node.
    line("<tr><td>" + std::to_string(link[0]) + "</td><td>" + std::to_string(link[1]) +
         "</td><td>" + std::to_string(link[2]) + "</td><td>" + std::to_string(node(link[1])[MR]) +
         "</td><td>" + std::to_string(node(link[1])[MC]) + "</td>" + values + "</tr>");
  }
  if (links == 0) {
    line("<p>No links to node plane " + std::to_string(plane + 1) + ".</p>");
  } else {
    line("</table>");
  }
  // True only if the loop stopped at the limit: of 12,000 links the note says that the first 10000
  // are listed.
  if (links_down.size() > static_cast<std::size_t>(links)) {
    line("<p>The first " + std::to_string(links) + " of " + std::to_string(links_down.size()) +
         " links are listed; the tube list of TUBNET_CONTROL.LST holds them all.</p>");
  }
}

// The order of the calls is the order of the page, as each method writes to the file at once. A
// run with results gets the legend of heads and flows in place of the one of layers.
void PageWriter::write() {
  put_head();
  put_summary();
  if (m_results != nullptr) {
    put_results_summary();
  }
  put_warnings();
  if (m_results != nullptr) {
    put_results_legend();
  } else {
    put_legend();
  }
  // Before the reader creates the grids (an inconsistency in the layer line)
  // there is no plane to draw.
  if (!m_model.node_table.empty()) {
    if (m_geometry == nullptr) {
      // Planes without cells take a label line each in the input: one line
      // here says all there is to say of them.
      line("<p>The grid has no cells, so no node plane holds a node.</p>");
    } else {
      // Once for all planes, since a link is needed on the plans of both planes it joins.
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

void write_view_page(TextFileWriter& file, const PageContent& content) {
  // The writer lives for this one statement, so its references into `content` stay valid
  // throughout.
  PageWriter(file, content).write();
}

} // namespace tubnet
