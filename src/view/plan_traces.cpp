/*
 * Draws the traces of one plane as SVG: each becomes a group with a hover title, an unfilled path
 * through its points and its name near the first point. The groups gather in a string first, so
 * that a plane without traces writes nothing.
 */
#include "view/plan_traces.h"

#include "text/shortest_text.h"
#include "view/page_text.h"
#include "view/plan_measures.h"

namespace tubnet {

void put_traces(TextFileWriter& file, const std::vector<DrawnTrace>& traces, std::int32_t plane,
                double scale) {
  std::string drawn;
  for (const DrawnTrace& trace : traces) {
    if (trace.plane != plane) {
      continue;
    }
    std::string path;
    for (const auto& [east, south] : trace.points) {
      // The points (1, 2) and (3, 4) give "M1 2L3 4".
      path += path.empty() ? 'M' : 'L';
      path += shortest_text(east);
      path += ' ';
      path += shortest_text(south);
    }
    const auto [east, south] = trace.points.front();
    drawn += "<g><title>" + escaped(trace.label) + "</title><path fill=\"none\" stroke=\"" +
             TRACE_COLOUR + "\" stroke-width=\"2\" vector-effect=\"non-scaling-stroke\" d=\"" +
             path + "\"/><text fill=\"" + TRACE_COLOUR + "\" x=\"" + shortest_text(east) +
             "\" y=\"" + shortest_text(south - 4.0 / scale) + "\">" + escaped(trace.name) +
             "</text></g>";
  }
  if (!drawn.empty()) {
    // Dividing by the scale keeps the labels LABEL_PIXELS high.
    file.put_line("<g class=\"traces\" font-size=\"" + shortest_text(LABEL_PIXELS / scale) + "\">" +
                  drawn + "</g>");
  }
}

} // namespace tubnet
