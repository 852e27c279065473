/*
 * Writes one HTML table of the tubes that join a node plane to the next one, row by row as it
 * walks the given tube indices. The table is opened by the first link and closed after the loop,
 * so an empty list gives a sentence instead. Results, when present, add three columns, and the
 * header and the rows must agree on them.
 */
#include "view/link_tables.h"

#include "results/model_units.h"
#include "view/page_text.h"
#include "view/plan_measures.h"

namespace tubnet {

void put_links_table(TextFileWriter& file, const ModelState& model,
                     const std::vector<std::int32_t>& links_down, std::int32_t plane,
                     const CfpResults* results) {
  // The last plane has none below it: with plane_count 3, plane 3 writes nothing, not even the
  // sentence for no links.
  if (plane >= model.plane_count) {
    return;
  }
  const auto line = [&file](std::string_view text) { file.put_line(text); };
  const std::string flow_unit =
      results != nullptr ? flow_symbol(results->length_unit, results->time_unit) : std::string();
  std::int64_t links = 0;
  for (const std::int32_t t : links_down) {
    if (links == MOST_LINKS_LISTED) {
      break;
    }
    const TubeRow& link = model.tube_table[static_cast<std::size_t>(t)];
    if (links == 0) {
      line("<table><caption>Links to node plane " + std::to_string(plane + 1) +
           "</caption><tr><th>tube</th><th>node in plane " + std::to_string(plane) +
           "</th><th>node in plane " + std::to_string(plane + 1) +
           "</th><th>row</th><th>column</th>" +
           (results != nullptr ? "<th>flow (" + escaped(flow_unit) +
                                     ", down: +)</th><th>regime</th><th>Reynolds</th>"
                               : std::string()) +
           "</tr>");
    }
    ++links;
    std::string values;
    if (results != nullptr) {
      // Results count from 0 and tube numbers from 1, so tube 7 has its result at index 6.
      const TubeResult& result = results->tubes[static_cast<std::size_t>(link[0] - 1)];
      const std::optional<double> flow = result.flow_along_network;
      // Without a flow along the network, the cell shows the listing's own flow field.
      values = "<td>" + (flow ? readable_number(*flow) : listed_text(result.flow)) + "</td><td>" +
               (result.turbulent ? "turbulent" : "laminar") + "</td><td>" +
               escaped(listed_text(result.reynolds)) + "</td>";
    }
    // Row and column are read from the node link[1], not from both ends.
    line("<tr><td>" + std::to_string(link[0]) + "</td><td>" + std::to_string(link[1]) +
         "</td><td>" + std::to_string(link[2]) + "</td><td>" +
         std::to_string(model.node_table[static_cast<std::size_t>(link[1])][MR]) + "</td><td>" +
         std::to_string(model.node_table[static_cast<std::size_t>(link[1])][MC]) + "</td>" +
         values + "</tr>");
  }
  if (links == 0) {
    line("<p>No links to node plane " + std::to_string(plane + 1) + ".</p>");
  } else {
    line("</table>");
  }
  // True only when the cap ended the loop early.
  if (links_down.size() > static_cast<std::size_t>(links)) {
    line("<p>The first " + std::to_string(links) + " of " + std::to_string(links_down.size()) +
         " links are listed; the tube list of TUBNET_CONTROL.LST holds them all.</p>");
  }
}

} // namespace tubnet
