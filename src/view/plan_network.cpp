/*
 * Writes one node plane as a heading, an SVG plan and a list of hover texts. put_plane leads: it
 * fixes the scale and sizes, then writes the frame, the tubes, the node marks and the node
 * numbers, so that later parts are painted over earlier ones. A crowded plane leaves this path
 * after the frame and is drawn compactly. When there are results, they decide the colours, widths
 * and arrows. Nodes and tubes are numbered from 1: the model's tables and the given values are
 * indexed by that number, the results by one less.
 */
#include "view/plan_writer.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "results/match_results.h"
#include "text/fields.h"
#include "view/compact_plan.h"
#include "view/layer_colours.h"
#include "view/page_text.h"

namespace tubnet {

// The plane's nodes are numbered without a gap from `first` up to but not including `end`, which
// is why ranges and offsets serve below instead of a list.
void PlanWriter::put_plane(std::int32_t plane) {
  const PlanGeometry& g = *m_facts.geometry;
  const std::int32_t first = m_facts.plane_of.first_node(plane);
  const std::int32_t end = m_facts.plane_of.end_node(plane);
  const std::vector<std::int32_t>& plane_tubes =
      m_facts.plane_tubes[static_cast<std::size_t>(plane)];
  line("<h2>Node plane " + std::to_string(plane) + ": " + counted(end - first, "node") + ", " +
       counted(static_cast<std::int64_t>(plane_tubes.size()), "tube") + "</h2>");
  const bool compact =
      end - first > MOST_NODES_DRAWN_ONE_BY_ONE || plane_tubes.size() > MOST_TUBES_DRAWN_ONE_BY_ONE;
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
  // A quarter of the smallest cell, but at least 2.5 pixels. A grid of 100 rows and 500 columns of
  // one unit has a scale of 2, so the radius is 1.25 units rather than 0.25 and the dots reach
  // beyond their cells.
  const double dot_radius = std::max(0.25 * g.smallest_cell(), 2.5 / scale);
  // Room for the numbers along the top and left edges, and the scale bar.
  const double top = 16.0 / scale;
  // Grows with the digits of the largest row number: 3 digits take 29.5 pixels.
  const double left =
      (static_cast<double>(digit_count(m_facts.model.row_count)) * 6.5 + 10.0) / scale;
  // The scale bar is drawn only in model units, so only then is the deep margin needed.
  const double bottom = (g.in_model_units ? 30.0 : 4.0) / scale;
  const double right = 4.0 / scale;
  const double box_width = g.width() + left + right;
  const double box_height = g.height() + top + bottom;
  // The viewBox starts at negative coordinates, which keeps the grid's outer corner at 0, 0 for
  // everything drawn later. The width and height are the same box in whole pixels.
  put("<svg class=\"plan\" xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"" + shortest_text(-left) +
      " " + shortest_text(-top) + " " + shortest_text(box_width) + " " + shortest_text(box_height) +
      "\" width=\"" + shortest_text(std::round(box_width * scale)) + "\" height=\"" +
      shortest_text(std::round(box_height * scale)) + "\" data-rows=\"" +
      std::to_string(m_facts.model.row_count) + "\" data-columns=\"" +
      std::to_string(m_facts.model.column_count) + "\" data-smallest-cell=\"" +
      shortest_text(g.smallest_cell()) + "\"");
  // Unit cells need no list: their edges are the whole numbers up to the row and column counts
  // written above.
  if (g.in_model_units) {
    // Edge by edge into the page: a grid of many cells has a long list.
    const auto put_edges = [&](const char* attribute, const PlanAxis& axis) {
      put(attribute);
      for (std::int32_t i = 0; i <= axis.count(); ++i) {
        if (i > 0) {
          put(" ");
        }
        put(shortest_text(axis.edge(i)));
      }
      put("\"");
    };
    put_edges(" data-column-edges=\"", g.columns);
    put_edges(" data-row-edges=\"", g.rows);
  }
  line(">");
  // The frame goes first so that the network is painted over the grid lines.
  PlanFrame(m_facts.file, m_facts.model, *m_facts.geometry).put_grid(scale);
  if (g.in_model_units) {
    PlanFrame(m_facts.file, m_facts.model, *m_facts.geometry).put_scale_bar(scale);
  }
  // The compact plan keeps the frame and the ending but gets no node numbers, no second set of
  // marks and no hover texts.
  if (compact) {
    put_compact_plan(m_facts.file, m_facts.model, g, first, end, plane_tubes);
    end_plan(plane, dot_radius, scale);
    return;
  }
  // Nodes and tubes are drawn as a few paths, not as an element each, which
  // a browser draws many times faster; their hover texts go into a list
  // beside the plan that the page's script shows.
  const double tube_width = std::min(0.15 * g.smallest_cell(), 2.0 / scale);
  // Without results all tubes look alike, so one path holds them; with results they are sorted by
  // regime and flow.
  if (m_facts.results == nullptr) {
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
  // The links of a plane are looked up in two lists, at its own index and at the one before. Plane
  // 0 has none before it, so list 0 is read twice, which only sets the same flags again.
  for (const std::int32_t below : {plane - 1, plane}) {
    for (const std::int32_t t : m_facts.links_down[static_cast<std::size_t>(std::max(below, 0))]) {
      // Both ends are tried, and the range test keeps the one that lies in this plane.
      for (const std::int32_t n : {tube(t)[1], tube(t)[2]}) {
        if (n >= first && n < end) {
          // The flags count from the plane's first node: with `first` at 10, node 12 has flag 2.
          linked[static_cast<std::size_t>(n - first)] = true;
        }
      }
    }
  }
  // The marks of the nodes at the radius that shows them in the whole plan,
  // and, where that is larger than a quarter of the smallest cell, once
  // more at that quarter for the script to show instead when the plan is
  // enlarged, so that each mark keeps within its cell.
  const double near_radius = 0.25 * g.smallest_cell();
  // In the example of 500 columns the radii are 0.25 and 1.25, so both groups are written. Where
  // the cells are large enough the two radii are equal and one set of marks does for both views.
  if (near_radius < dot_radius) {
    line("<g class=\"far\">");
    put_node_marks(plane, first, end, linked, dot_radius);
    line("</g>");
    // Hidden at first, since the plan opens as a whole; data-radius carries the radius of these
    // smaller marks.
    line("<g class=\"near\" display=\"none\" data-radius=\"" + shortest_text(near_radius) + "\">");
    put_node_marks(plane, first, end, linked, near_radius);
    line("</g>");
  } else {
    put_node_marks(plane, first, end, linked, dot_radius);
  }
  std::string numbers;
  // The size of the smallest cell in pixels decides for the whole plane, so either all its nodes
  // are numbered or none.
  const bool numbered = g.smallest_cell() * scale >= NUMBERED_CELL_PIXELS;
  const std::string number_size = shortest_text(NODE_NUMBER_PIXELS / scale);
  // `numbered` stands in the loop's condition, so that a plane of small cells skips the loop and
  // leaves the string empty.
  for (std::int32_t n = first; n < end && n <= m_facts.model.node_count && numbered; ++n) {
    const NodeRow& row = node(n);
    // Up and to the right by 1.2 radii, which starts the number clear of the dot.
    numbers += "<text class=\"n\" x=\"" +
               shortest_text(g.column_centre(row[MC]) + dot_radius * 1.2) + "\" y=\"" +
               shortest_text(g.row_centre(row[MR]) - dot_radius * 1.2) + "\">" + std::to_string(n) +
               "</text>";
  }
  if (!numbers.empty()) {
    line("<g font-size=\"" + number_size + "\">" + numbers + "</g>");
  }
  end_plan(plane, dot_radius, scale);
  // The list records the radius of the whole plan, even where a smaller set of marks was written
  // too.
  if (m_facts.titles) {
    put_hover_texts(plane, first, end, plane_tubes, dot_radius);
  }
}

// Gathers the marks by kind and colour in one pass over the nodes, then writes a path for each
// that is not empty. Squares and rings are written before the dots. `linked` must have a flag for
// each node of the range, counted from `first`.
void PlanWriter::put_node_marks(std::int32_t plane, std::int32_t first, std::int32_t end,
                                const std::vector<bool>& linked, double dot_radius) {
  const PlanGeometry& g = *m_facts.geometry;
  std::string rings;
  std::string squares;
  std::array<std::string, LAYER_COLOUR_COUNT + 1> dots;
  // An entry stays null until a dot uses its slot; the loop that writes the dots reads it only
  // where the slot has some.
  std::array<const char*, LAYER_COLOUR_COUNT + 1> colours{};
  std::array<std::string, HEAD_COLOUR_STEPS + 1> head_dots; // the last: heads not printed
  // Twice the 1.7 radii by which the corner is set off below, so the square is centred on the
  // node. The ring has 1.6 radii and fits just inside, so a node with both marks shows both.
  const std::string square_side = shortest_text(dot_radius * 3.4);
  for (std::int32_t n = first; n < end && n <= m_facts.model.node_count; ++n) {
    const NodeRow& row = node(n);
    const double cx = g.column_centre(row[MC]);
    const double cy = g.row_centre(row[MR]);
    if (m_facts.model.connection_marks(row[MR], row[MC], plane)) {
      squares += 'M';
      squares += shortest_text(cx - dot_radius * 1.7);
      squares += ' ';
      squares += shortest_text(cy - dot_radius * 1.7);
      // The side is turned negative by a minus sign put before its text, which works because a
      // radius is positive.
      squares += 'h' + square_side + 'v' + square_side + "h-" + square_side + 'z';
    }
    if (linked[static_cast<std::size_t>(n - first)]) {
      rings += circle_path(cx, cy, dot_radius * 1.6);
    }
    if (m_facts.results != nullptr) {
      const std::optional<double>& head =
          m_facts.results->nodes[static_cast<std::size_t>(n - 1)].head.value;
      // A head that was not printed goes to the last slot, one past the colour steps. The head
      // scale must be set whenever there are results, as it is used here without a test.
      const std::size_t step =
          head ? static_cast<std::size_t>(m_facts.heads->step_of(*head)) : HEAD_COLOUR_STEPS;
      head_dots[step] += circle_path(cx, cy, dot_radius);
    } else {
      // Without results the layer gives the colour, and layers that share a slot share a path.
      const std::size_t slot = layer_colour_slot(row[ML]);
      colours[slot] = layer_colour(row[ML]);
      dots[slot] += circle_path(cx, cy, dot_radius);
    }
  }
  if (!squares.empty()) {
    line("<path fill=\"none\" stroke=\"#000000\" stroke-width=\"1\" "
         "vector-effect=\"non-scaling-stroke\" d=\"" +
         squares + "\"/>");
  }
  if (!rings.empty()) {
    line("<path fill=\"none\" stroke=\"#000000\" stroke-width=\"1.5\" "
         "vector-effect=\"non-scaling-stroke\" d=\"" +
         rings + "\"/>");
  }
  // Either these dots or the head dots are filled, never both, because the presence of results is
  // the same for every node. One of the two loops therefore writes nothing.
  for (std::size_t slot = 0; slot < dots.size(); ++slot) {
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
}

// Needs results. The text starts with a comma because it is joined to the end of the node's line;
// a unit follows a head only when there is a number for it to belong to.
std::string PlanWriter::node_values(std::int32_t n) const {
  const NodeResult& result = m_facts.results->nodes[static_cast<std::size_t>(n - 1)];
  const std::string unit = " " + m_facts.head_unit;
  std::string values = ", conduit head " + listed_text(result.head) +
                       (result.head.value ? unit : "") + (result.fixed ? " (fixed)" : "") +
                       ", matrix head " + listed_text(result.matrix_head) +
                       (result.matrix_head.value ? unit : "");
  // The model writes a number for a cell it holds inactive, which is no head.
  if (m_facts.inactive != nullptr && (*m_facts.inactive)[static_cast<std::size_t>(n)]) {
    // Replaces the whole text, so the conduit head is written again here. The flags are indexed by
    // the node number itself, unlike the results.
    values = ", conduit head " + listed_text(result.head) + (result.head.value ? unit : "") +
             (result.fixed ? " (fixed)" : "") + ", matrix head: inactive cell";
  }
  // There are two levels: no fixed_flow at all adds nothing, while one without a value says that
  // the model did not print it.
  if (result.fixed_flow) {
    // The sign is turned round to read as an outflow: a listed -5 is shown as 5.
    values += ", outflow through the fixed head " +
              (result.fixed_flow->value
                   ? readable_number(-*result.fixed_flow->value) + " " + m_facts.flow_unit
                   : listed_text(*result.fixed_flow));
  }
  return values;
}

std::string PlanWriter::node_place(std::int32_t n) const {
  const NodeRow& row = node(n);
  std::string place = ", row " + std::to_string(row[MR]) + ", column " + std::to_string(row[MC]);
  if (m_facts.geometry->in_model_units) {
    // The centre of the cell is a point of the plan and has to go through the grid's placement to
    // become model coordinates.
    const auto [x, y] = m_facts.geometry->model_point(m_facts.geometry->column_centre(row[MC]),
                                                      m_facts.geometry->row_centre(row[MR]));
    // Ten digits, because coordinates can be large: 1234567.891 keeps its three decimals, where
    // readable_number would drop them.
    place += ", x " + significant_text(x, 10) + ", y " + significant_text(y, 10);
  }
  return place;
}

// Needs results. The flow along the network is signed from the tube's first node to its second:
// -2.5 in a tube from node 4 to node 7 reads as 2.500 with the direction "7 to 4".
std::string PlanWriter::tube_values(std::int32_t t) const {
  const TubeResult& result = m_facts.results->tubes[static_cast<std::size_t>(t - 1)];
  const std::string regime = std::string(result.turbulent ? "turbulent" : "laminar") +
                             ", Reynolds " + listed_text(result.reynolds);
  const std::optional<double> along = result.flow_along_network;
  // With no signed flow there is no direction to tell, so the listing's own text is shown.
  if (!along) {
    return ", flow " + listed_text(result.flow) + ", " + regime;
  }
  const TubeRow& row = tube(t);
  const std::string flow = readable_number(std::abs(*along)) + " " + m_facts.flow_unit;
  const std::string direction =
      *along > 0.0   ? std::to_string(row[1]) + " to " + std::to_string(row[2])
      : *along < 0.0 ? std::to_string(row[2]) + " to " + std::to_string(row[1])
                     : std::string("no flow");
  return ", flow " + flow + " (" + direction + "), " + regime;
}

// Adds only what was given for the node, so the text may be empty. escaped turns a line break in a
// name into '?', which keeps the hover entry on its one line.
std::string PlanWriter::node_given(std::int32_t n) const {
  const NodeValues& given = m_facts.values->nodes[static_cast<std::size_t>(n)];
  std::string text = given.name.empty() ? std::string() : ", " + escaped(given.name);
  if (given.head) {
    text += ", fixed head " + readable_number(*given.head);
  }
  if (given.recharge) {
    text += ", recharge share " + readable_number(*given.recharge);
  }
  if (given.exchange) {
    text += ", exchange coefficient " + readable_number(*given.exchange);
  }
  return text;
}

std::string PlanWriter::tube_given(std::int32_t t) const {
  const TubeValues& given = m_facts.values->tubes[static_cast<std::size_t>(t)];
  // A negative line means that the tube belongs to none, so there is nothing to tell and no line
  // to look up below.
  if (given.line < 0) {
    return {};
  }
  std::string text;
  for (std::size_t k = 0; k < given.pipe.size(); ++k) {
    // Values and names are matched by position, so the order of CONDUIT_VALUE_NAMES has to follow
    // that of `pipe`.
    if (given.pipe[k]) {
      text += std::string(", ") + CONDUIT_VALUE_NAMES[k] + " " + readable_number(*given.pipe[k]);
    }
  }
  const PlacedLine& line = m_facts.values->lines[static_cast<std::size_t>(given.line)];
  return text + (text.empty() ? ", no values" : "") + " from " + escaped(line.label) +
         (given.joins ? ", the first of the lines it joins" : "");
}

void PlanWriter::put_result_tubes(const std::vector<std::int32_t>& plane_tubes, double thinnest,
                                  double dot_radius) {
  // A path for each width class and regime, one of arrows for each regime,
  // and one of the tubes without flow.
  std::array<std::array<std::string, FLOW_WIDTH_CLASSES>, 2> lines;
  // The first index is the regime, 0 for laminar and 1 for turbulent, and the second the width
  // class, as for the lines.
  std::array<std::array<std::string, FLOW_WIDTH_CLASSES>, 2> arrows;
  std::string without_flow;
  for (const std::int32_t t : plane_tubes) {
    const NodeRow& begin = node(tube(t)[1]);
    const NodeRow& end_node = node(tube(t)[2]);
    const TubeResult& result = m_facts.results->tubes[static_cast<std::size_t>(t - 1)];
    // These tubes are kept apart to be drawn dashed at the end, without a width class or an arrow.
    if (result.no_flow) {
      without_flow += segment(begin, end_node);
      continue;
    }
    // A tube whose signed flow is unknown counts as 0: it gets a line in the class of that flow,
    // but no arrow, as its direction is not known.
    const double along = result.flow_along_network.value_or(0.0);
    const std::size_t regime = result.turbulent ? 1 : 0;
    const auto width_class = static_cast<std::size_t>(m_facts.flows->class_of(along));
    lines[regime][width_class] += segment(begin, end_node);
    if (along != 0.0) {
      double x1 = m_facts.geometry->column_centre(begin[MC]);
      double y1 = m_facts.geometry->row_centre(begin[MR]);
      double x2 = m_facts.geometry->column_centre(end_node[MC]);
      double y2 = m_facts.geometry->row_centre(end_node[MR]);
      // A negative flow runs from the second node to the first, so the ends change places and the
      // arrow points with the flow.
      if (along < 0.0) {
        std::swap(x1, x2);
        std::swap(y1, y2);
      }
      // An arrow wider than its tube, so that a wide tube shows it too.
      const double width = FlowScale::width(static_cast<int>(width_class), thinnest);
      // With a dot radius of 1 and a tube 0.8 wide the size is the larger of 1.4 and 2, so 2.
      arrows[regime][width_class] +=
          arrow_path(x1, y1, x2, y2, std::max(dot_radius * 1.4, width * 2.5));
    }
  }
  // Within a regime the lines are written before the arrows, so that a wide tube does not cover
  // the arrows of its own regime.
  for (std::size_t regime = 0; regime < 2; ++regime) {
    const char* const colour = regime == 1 ? TURBULENT_COLOUR : LAMINAR_COLOUR;
    for (int width_class = 0; width_class < FLOW_WIDTH_CLASSES; ++width_class) {
      const std::string& path = lines[regime][static_cast<std::size_t>(width_class)];
      if (!path.empty()) {
        line(std::string("<path fill=\"none\" stroke=\"") + colour + "\" stroke-width=\"" +
             shortest_text(FlowScale::width(width_class, thinnest)) + "\" d=\"" + path + "\"/>");
      }
    }
    for (const std::string& path : arrows[regime]) {
      if (!path.empty()) {
        line(std::string("<path fill=\"") + colour + "\" stroke=\"#ffffff\" stroke-width=\"" +
             shortest_text(thinnest / 2.0) + "\" d=\"" + path + "\"/>");
      }
    }
  }
  if (!without_flow.empty()) {
    // The dashes are three times the line's width, so the pattern keeps its look at any scale.
    line(std::string("<path fill=\"none\" stroke=\"") + LAMINAR_COLOUR + "\" stroke-width=\"" +
         shortest_text(thinnest) + "\" stroke-dasharray=\"" + shortest_text(thinnest * 3) +
         "\" d=\"" + without_flow + "\"/>");
  }
}

// The coordinates before the bar are in units of the plan, like the drawing. A node has three
// numbers there and a tube four, which is how the two kinds of line differ. The texts of given
// values and results are added only when their tables are present.
void PlanWriter::put_hover_texts(std::int32_t plane, std::int32_t first, std::int32_t end,
                                 const std::vector<std::int32_t>& plane_tubes, double dot_radius) {
  // A line a node ("x y r|text") or tube ("x1 y1 x2 y2|text").
  line("<script type=\"text/plain\" class=\"hover\" data-plane=\"" + std::to_string(plane) + "\">");
  const std::string radius = shortest_text(dot_radius);
  for (std::int32_t n = first; n < end && n <= m_facts.model.node_count; ++n) {
    const NodeRow& row = node(n);
    // A node's layer can be 0 or beyond the last one, and then the text says so instead of giving
    // a number.
    const bool inside = row[ML] >= 1 && row[ML] <= m_facts.model.layer_count;
    line(x_of(row[MC]) + " " + y_of(row[MR]) + " " + radius + "|node " + std::to_string(n) +
         node_place(n) + ", " +
         (inside ? "layer " + std::to_string(row[ML]) : std::string("outside the layers")) +
         ", elevation " +
         fixed_digits(m_facts.model.node_elevations[static_cast<std::size_t>(n)][1], 2) +
         (m_facts.values != nullptr ? node_given(n) : std::string()) +
         (m_facts.results != nullptr ? node_values(n) : std::string()));
  }
  for (const std::int32_t t : plane_tubes) {
    const NodeRow& begin = node(tube(t)[1]);
    const NodeRow& end_node = node(tube(t)[2]);
    // The text shows the number in the tube's own row, while `t` serves to look up its values and
    // results.
    line(x_of(begin[MC]) + " " + y_of(begin[MR]) + " " + x_of(end_node[MC]) + " " +
         y_of(end_node[MR]) + "|tube " + std::to_string(tube(t)[0]) + ": node " +
         std::to_string(tube(t)[1]) + " - node " + std::to_string(tube(t)[2]) +
         (m_facts.values != nullptr ? tube_given(t) : std::string()) +
         (m_facts.results != nullptr ? tube_values(t) : std::string()));
  }
  line("</script>");
}

} // namespace tubnet
