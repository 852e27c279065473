/*
 * Writes the network page as one HTML document, from top to bottom. write_view_page() builds a
 * PageWriter and calls write(), which fixes the order of the sections: head, summary, results,
 * warnings, line values, legend, then a plan and a links table for each plane. The sections read
 * from the shared m_facts and append to the same file, so the order of calls is the order on the
 * page. Sections for optional content rely on write() or their caller to have checked its pointer.
 * The plans need the tubes sorted by plane first.
 */
#include "view/page_writer.h"

#include <algorithm>

#include "model/input_file.h"
#include "results/result_warnings.h"
#include "view/link_tables.h"
#include "view/offender_facts.h"
#include "view/page_style.h"
#include "view/page_text.h"
#include "view/plan_writer.h"
#include "view/series_charts.h"

namespace tubnet {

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
  // The script holds bare < and & signs, which XML would take for markup outside the CDATA
  // section. The // before each CDATA mark turns it into a JavaScript comment, so that a browser
  // reading the page as HTML runs the script unharmed.
  put(PAGE_SCRIPT);
  line("//]]></script>");
  line("</head>");
  line("<body>");
}

void PageWriter::put_summary() {
  line(std::string("<h1>Conduit network of ") + INPUT_FILE_NAME + "</h1>");
  line("<p>Rows " + std::to_string(m_facts.model.row_count) + ", columns " +
       std::to_string(m_facts.model.column_count) + ", layers " +
       std::to_string(m_facts.model.layer_count) + ", node planes " +
       std::to_string(m_facts.model.plane_count) + ": " +
       counted(m_facts.model.node_count, "node") + ", " +
       counted(m_facts.model.tube_count, "tube") + ".</p>");
  // The error box stays open across put_offender_facts(), which writes its tables and profile
  // inside it; the last line of this block closes the div. The message is escaped since it goes
  // into the markup as text.
  if (m_facts.inconsistency) {
    line("<div class=\"error\"><p><strong>The input is inconsistent; tubnet writes "
         "TUBNET_ERROR.LST for it:</strong></p><p>" +
         escaped(describe_inconsistency(*m_facts.inconsistency)) + "</p>");
    put_offender_facts(m_facts.file, m_facts.model, m_facts.plane_of, *m_facts.inconsistency);
    line("<p>The plans below show the whole network as far as the input describes it, for the "
         "drawing only; the node or cell concerned is drawn large in red.</p></div>");
  }
  if (!m_facts.titles) {
    line("<p>More than " + std::to_string(MOST_NODES_WITH_TITLES) +
         " nodes: nodes and tubes carry no hover titles, so that the page stays quick to "
         "open.</p>");
  }
  // Widened before the multiplication: 50000 rows by 50000 columns make 2.5 thousand million
  // cells, more than 32 bits hold with a sign.
  if (static_cast<std::int64_t>(m_facts.model.row_count) * m_facts.model.column_count >
      MOST_CELLS_DRAWN) {
    line("<p>More than " + std::to_string(MOST_CELLS_DRAWN) +
         " cells a plane: the grid is drawn by its outline only.</p>");
  }
}

// Needs m_facts.values, which write() checks before the call. With no lines the table is left out,
// header and all.
void PageWriter::put_line_values() {
  const NetworkValues& values = *m_facts.values;
  if (values.lines.empty()) {
    return;
  }
  line("<table><caption>The lines and the values they give their pipes and nodes (where a line "
       "gives none, tubnet-cfp's options give it)</caption><tr><th>line</th><th>tubes</th>"
       "<th>diameter</th><th>tortuosity</th><th>roughness</th><th>lower Reynolds</th>"
       "<th>upper Reynolds</th><th>exchange</th></tr>");
  // `lines` and `tubes_of_line` run in step: entry i of one belongs to entry i of the other.
  for (std::size_t i = 0; i < values.lines.size(); ++i) {
    const PlacedLine& placed = values.lines[i];
    std::string row = "<tr><td>" + escaped(placed.file + ": " + placed.label) + "</td><td>" +
                      std::to_string(values.tubes_of_line[i]) + "</td>";
    // The header above names its six value columns by hand, so they must stand in the order of
    // ConduitValue and match CONDUIT_VALUE_KINDS in number.
    for (std::size_t k = 0; k < CONDUIT_VALUE_KINDS; ++k) {
      const auto kind = static_cast<ConduitValue>(k);
      std::string value = "-";
      // Values given vertex by vertex take precedence over a single value for the line, and are
      // shown by their range: 0.5, 0.8 and 0.6 read as 0.5 to 0.8. A dash stays where the line
      // gives neither.
      if (const std::vector<double>* each = placed.vertex_values(kind); each != nullptr) {
        const auto [low, high] = std::minmax_element(each->begin(), each->end());
        value = readable_number(*low) + " to " + readable_number(*high) + " along the line";
      } else if (placed.values[kind]) {
        value = readable_number(*placed.values[kind]);
      }
      row += "<td>" + value + "</td>";
    }
    line(row + "</tr>");
  }
  line("</table>");
}

// Reads both the results, for the time unit, and the fits; put_results_summary() calls it once it
// has found fits. Each row must fill the 13 columns of the header.
void PageWriter::put_fit_figures() {
  const std::string time_unit = time_symbol(m_facts.results->time_unit);
  line("<table><caption>The measured series against the computed ones, at the measured times "
       "(NSE: Nash-Sutcliffe efficiency; KGE: Kling-Gupta efficiency, of the correlation r, the "
       "variability alpha and the bias beta; RMSE: root mean square error; bias: computed less "
       "measured, on average)</caption><tr><th>series</th><th>values</th><th>NSE</th>"
       "<th>KGE</th><th>r</th><th>alpha</th><th>beta</th><th>RMSE</th><th>bias</th>"
       "<th>bias %</th><th>measured peak</th><th>computed peak</th><th>computed peak later "
       "by</th></tr>");
  for (const SeriesFit& fit : *m_facts.fits) {
    std::string row = "<tr><td>" + escaped(fit.name + " (" + fit.unit + ")") + "</td>";
    // A series without figures still gets its row: the name, a count of 0 and one cell across the
    // other 11 columns make up the 13.
    if (!fit.figures) {
      line(row + "<td>0</td><td colspan=\"11\">no measured value lies within the computed "
                 "steps</td></tr>");
      continue;
    }
    const FitFigures& f = *fit.figures;
    // A figure that could not be had shows as a dash and keeps its column.
    const auto cell = [](const std::optional<double>& value) {
      return "<td>" + (value ? readable_number(*value) : std::string("-")) + "</td>";
    };
    // The order follows the header. The last cell is computed less measured peak time: a measured
    // peak at 10 and a computed one at 12 give 2, and a negative number means the computed peak
    // comes earlier.
    row += "<td>" + std::to_string(f.count) + "</td>" + cell(f.nash_sutcliffe) +
           cell(f.kling_gupta) + cell(f.correlation) + cell(f.variability) + cell(f.bias_ratio) +
           cell(f.root_mean_square_error) + cell(f.mean_bias) + cell(f.mean_bias_percent) + "<td>" +
           readable_number(f.measured_peak) + " at " + readable_number(f.measured_peak_time) + " " +
           escaped(time_unit) + "</td><td>" + readable_number(f.computed_peak) + " at " +
           readable_number(f.computed_peak_time) + " " + escaped(time_unit) + "</td><td>" +
           readable_number(f.computed_peak_time - f.measured_peak_time) + " " + escaped(time_unit) +
           "</td></tr>";
    line(row);
  }
  line("</table>");
}

// Writes the paragraph on the step, then the fits, the warnings, the discharge at fixed heads and
// the charts. The figures are gathered first, as they share one sentence.
void PageWriter::put_results_summary() {
  const CfpResults& results = *m_facts.results;
  std::int64_t turbulent = 0;
  for (const TubeResult& tube : results.tubes) {
    turbulent += tube.turbulent ? 1 : 0;
  }
  // Whatever is not marked turbulent counts as laminar: 100 tubes with 30 turbulent give 70. Tubes
  // without flow are counted apart below and stay in these two numbers as well, so the three don't
  // add up to the total.
  const auto laminar = static_cast<std::int64_t>(results.tubes.size()) - turbulent;
  std::string budget = "budget discrepancy of the step: ";
  // A missing model budget is said outright, while a missing conduit budget is passed over in
  // silence.
  budget += results.model_discrepancy
                ? escaped(*results.model_discrepancy) + " % of the model's flow"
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
  if (m_facts.fits != nullptr) {
    put_fit_figures();
  }
  const std::vector<std::string> warnings = result_warnings(results, m_facts.model);
  if (!warnings.empty()) {
    line("<div class=\"warnings\">");
    for (const std::string& warning : warnings) {
      // Cuts the text up to and including the marker, which is 11 characters long: "a: warning: b"
      // becomes "b". The box around it already says that these are warnings.
      line("<p>" + escaped(warning.substr(warning.find(": warning: ") + 11)) + "</p>");
    }
    line("</div>");
  }
  // The flow through each fixed head: a spring's discharge.
  std::string fixed;
  // Results count nodes from 0 and the node table from 1, so results.nodes[0] is node 1 and sits
  // in node_table[1]. Both the row looked up and the number shown take i + 1.
  for (std::size_t i = 0; i < results.nodes.size(); ++i) {
    const NodeResult& node = results.nodes[i];
    if (!node.fixed || !node.fixed_flow) {
      continue;
    }
    const NodeRow& row = m_facts.model.node_table[i + 1];
    // The text as listed is the fallback, kept when no number could be had from it.
    std::string discharge = listed_text(*node.fixed_flow);
    if (node.fixed_flow->value) {
      // The listing counts flow into the network as positive, so the sign is turned: -0.25 reads
      // as 0.25 out of the network, and 0.25 as 0.25 into it. Zero falls under "out of".
      const double outflow = -*node.fixed_flow->value;
      discharge = readable_number(std::abs(outflow)) + " " + m_facts.flow_unit +
                  (outflow < 0.0 ? " into the network" : " out of the network");
    }
    // The separator goes before each entry but the first, so the list needs no trimming at its
    // end.
    fixed += std::string(fixed.empty() ? "" : "; ") + "node " + std::to_string(i + 1) + " (row " +
             std::to_string(row[MR]) + ", column " + std::to_string(row[MC]) + ") at head " +
             escaped(listed_text(node.head)) + " " + m_facts.head_unit + ": " + escaped(discharge);
  }
  if (!fixed.empty()) {
    line("<p><strong>Discharge through the fixed heads</strong> (a spring's discharge; the "
         "listing's QFIX): " +
         fixed + ".</p>");
  }
  put_series_charts(m_facts.file, *m_facts.results, m_facts.fits);
}

// Needs the results' scales, which are set just when there are results; write() calls it on that
// condition and put_legend() otherwise.
void PageWriter::put_results_legend() {
  std::string stops;
  // Nine stops at even steps of 1/8, from 0 to 1, sample the head scale; the browser blends
  // linearly between them. The rectangle below finds the gradient by its id, "heads".
  for (int i = 0; i <= 8; ++i) {
    stops += "<stop offset=\"" + shortest_text(i / 8.0) + "\" stop-color=\"" +
             HeadScale::colour_at(i / 8.0) + "\"/>";
  }
  line("<p class=\"legend\">Conduit head (" + escaped(m_facts.head_unit) +
       "): " + shortest_text(m_facts.heads->low()) +
       " <svg xmlns=\"http://www.w3.org/2000/svg\" width=\"200\" height=\"14\" "
       "style=\"display: inline; vertical-align: middle\"><defs><linearGradient id=\"heads\">" +
       stops +
       "</linearGradient></defs><rect width=\"200\" height=\"14\" "
       "fill=\"url(#heads)\"/></svg> " +
       shortest_text(m_facts.heads->high()) + "</p>");
  line(std::string("<p class=\"legend\"><span><svg xmlns=\"http://www.w3.org/2000/svg\" "
                   "width=\"30\" height=\"10\" style=\"display: inline\"><path d=\"M0 5H30\" "
                   "stroke=\"") +
       LAMINAR_COLOUR +
       "\" stroke-width=\"3\"/></svg> laminar tube</span>"
       "<span><svg xmlns=\"http://www.w3.org/2000/svg\" width=\"30\" height=\"10\" "
       "style=\"display: inline\"><path d=\"M0 5H30\" stroke=\"" +
       TURBULENT_COLOUR +
       "\" stroke-width=\"3\"/></svg> turbulent tube</span><span>the wider a tube, the larger its "
       "flow (largest " +
       readable_number(m_facts.flows->largest()) + " " + escaped(m_facts.flow_unit) +
       "); the arrow points the way the water "
       "flows</span></p>");
  line("<p>Column 1 is at the left, row 1 at the top; the numbers along the edges count the "
       "columns and rows. A ring marks a node joined to a node of another plane, a square a "
       "node marked C. Turn the mouse wheel over a plan to enlarge it, drag to move it, "
       "double-click to see it whole; point at a node or tube for its values.</p>");
}

// Writes nothing when there are no warnings, so that no empty box shows.
void PageWriter::put_warnings() {
  if (m_facts.warnings.empty()) {
    return;
  }
  line("<div class=\"warnings\"><p><strong>" +
       counted(static_cast<std::int64_t>(m_facts.warnings.size()), "warning") +
       ":</strong> tubnet accepts the input, but this looks like a mistake. An orange mark on "
       "the plans shows each place.</p><ul>");
  for (const Warning& warning : m_facts.warnings) {
    line("<li>" + escaped(warning.text) + "</li>");
  }
  line("</ul></div>");
}

// A null pointer and an empty list are treated alike: no box.
void PageWriter::put_line_warnings() {
  if (m_facts.line_warnings == nullptr || m_facts.line_warnings->empty()) {
    return;
  }
  line("<div class=\"warnings\"><p><strong>Placing the lines in the grid, as tubnet-input "
       "placed them:</strong></p><ul>");
  for (const std::string& warning : *m_facts.line_warnings) {
    line("<li>" + escaped(warning) + "</li>");
  }
  line("</ul></div>");
}

// Used when the page has no results and the plans are coloured by layer. The swatches are put one
// after another in a single paragraph, which the line after the last swatch closes.
void PageWriter::put_legend() {
  put("<p class=\"legend\">");
  // At most 100 swatches: with 250 layers the legend shows 1 to 100 and then the note on how the
  // colours repeat.
  for (std::int32_t k = 1; k <= m_facts.model.layer_count && k <= 100; ++k) {
    put(std::string("<span><span class=\"swatch\" style=\"background: ") + layer_colour(k) +
        "\"></span>layer " + std::to_string(k) + "</span>");
  }
  if (m_facts.model.layer_count > 100) {
    put("<span>... colours repeat every " + std::to_string(LAYER_COLOUR_COUNT) + " layers</span>");
  }
  put(std::string("<span><span class=\"swatch\" style=\"background: ") +
      layer_colour(LAYER_OUTSIDE) + "\"></span>outside the layers</span>");
  if (m_facts.traces != nullptr) {
    put(std::string("<span><span class=\"swatch\" style=\"background: ") + TRACE_COLOUR +
        "\"></span>a line of a trace file, named</span>");
  }
  line("</p>");
  line("<p>Column 1 is at the left, row 1 at the top; the numbers along the edges count the "
       "columns and rows. A ring marks a node joined to a node of another plane, a square a "
       "node marked C for such a link, joined or not. Turn the mouse wheel over a plan to "
       "enlarge it, drag to move it, double-click to see it whole.</p>");
}

// Runs once for a page, since each section appends to the file. Sections whose content is a null
// pointer are skipped here, before anything reads through it; put_line_warnings() makes that check
// itself.
void PageWriter::write() {
  put_head();
  put_summary();
  if (m_facts.results != nullptr) {
    put_results_summary();
  }
  put_warnings();
  put_line_warnings();
  if (m_facts.values != nullptr) {
    put_line_values();
  }
  if (m_facts.results != nullptr) {
    put_results_legend();
  } else {
    put_legend();
  }
  // Before the reader creates the grids (an inconsistency in the layer line)
  // there is no plane to draw.
  if (!m_facts.model.node_table.empty()) {
    if (m_facts.geometry == nullptr) {
      // Planes without cells take a label line each in the input: one line
      // here says all there is to say of them.
      line("<p>The grid has no cells, so no node plane holds a node.</p>");
    } else {
      // Must come before the loop: until then links_down has no slots, and the loop reads slot p
      // of it. Sorting here also spares pages without plans the work.
      m_facts.sort_tubes();
      // From 1, as slot 0 belongs to no plane drawn here. Each plan is followed by the table of
      // links from plane p down to p + 1.
      for (std::int32_t p = 1; p <= m_facts.model.plane_count; ++p) {
        PlanWriter(m_facts).put_plane(p);
        put_links_table(m_facts.file, m_facts.model,
                        m_facts.links_down[static_cast<std::size_t>(p)], p, m_facts.results);
      }
    }
  }
  line("</body>");
  line("</html>");
}

// The writer lives for this one call and reads `content` through references and pointers, so
// nothing of the page's content has to be copied to write it.
void write_view_page(TextFileWriter& file, const PageContent& content) {
  PageWriter(file, content).write();
}

} // namespace tubnet
