/*
 * Writes the HTML block that explains one inconsistency of the input: a table of the facts behind
 * it and, for a node or a cell, a small SVG profile of the cell. put picks the case from the
 * layout and the values of the inconsistency and checks their ranges, and the private methods then
 * index the model without checking again. The cases for a node and for a cell end in put_profile,
 * which draws the surfaces and nodes of the cell and marks the offending nodes.
 */
#include "view/offender_facts.h"

#include <algorithm>
#include <string>
#include <vector>

#include "text/fields.h"
#include "text/shortest_text.h"

namespace tubnet {

namespace {

// An elevation as the listing shows it.
std::string elevation_text(float value) {
  return fixed_digits(value, 2);
}

// A coordinate of the profile.
std::string number(double value) {
  return significant_text(value, 6);
}

// Holds only references, so the file, the model and the plane lookup must outlive it. It keeps no
// state between calls; the order of the output is the order of the calls.
class FactsWriter {
public:
  FactsWriter(TextFileWriter& file, const ModelState& model, const PlaneOfNode& plane_of)
      : m_file(file), m_model(model), m_plane_of(plane_of) {}

  void put(const InputInconsistency& inconsistency);

private:
  void line(const std::string& text) { m_file.put_line(text); }
  // Both texts go into the markup as they are, so callers must pass none that holds HTML
  // characters such as an opening angle bracket.
  void row(const std::string& label, const std::string& value) {
    line("<tr><th>" + label + "</th><td>" + value + "</td></tr>");
  }
  // Guards the lookups by cell. An empty node table also counts as no cell, since the case methods
  // go on to read node data.
  bool has_cell(std::int32_t row, std::int32_t column) const {
    return row >= 1 && row <= m_model.row_count && column >= 1 && column <= m_model.column_count &&
           !m_model.node_table.empty();
  }
  // Surfaces are numbered from the top: k runs from 1 to layer_count + 1, and layer k lies between
  // surfaces k and k + 1.
  float surface(std::int32_t row, std::int32_t column, std::int32_t k) const {
    return m_model.layer_surfaces(row, column, k);
  }
  float elevation(std::int32_t node) const {
    return m_model.node_elevations[static_cast<std::size_t>(node)][1];
  }
  // A node that fits no layer may carry a number beyond the range, so it is put into words instead
  // of being printed as a layer.
  std::string layer_text(std::int32_t layer) const {
    return layer < 1 || layer > m_model.layer_count ? std::string("outside the layers")
                                                    : "layer " + std::to_string(layer);
  }
  std::string surface_name(std::int32_t k) const;
  // What plane `plane` holds in a cell.
  std::string cell_content(std::int32_t row, std::int32_t column, std::int32_t plane) const;
  // "node 12, elevation 85.50, layer 2"
  std::string node_facts(std::int32_t node) const {
    return "node " + std::to_string(node) + ", elevation " + elevation_text(elevation(node)) +
           ", " + layer_text(m_model.node_table[static_cast<std::size_t>(node)][ML]);
  }
  void put_surfaces(std::int32_t row, std::int32_t column);
  void put_node_outside(std::int32_t node);
  void put_two_in_one_layer(std::int32_t row, std::int32_t column, std::int32_t plane);
  void put_missing_connection(std::int32_t row, std::int32_t column, std::int32_t plane);
  // A profile of the cell; the nodes `offenders` are drawn red.
  void put_profile(std::int32_t row, std::int32_t column,
                   const std::vector<std::int32_t>& offenders);

  TextFileWriter& m_file;
  const ModelState& m_model;
  const PlaneOfNode& m_plane_of;
};

// With three layers, k = 1 is the land surface, k = 2 is the bottom of layer 1 and top of layer 2,
// and k = 4 is the base. The two ends are handled first because each borders a single layer.
std::string FactsWriter::surface_name(std::int32_t k) const {
  const std::int32_t layers = m_model.layer_count;
  if (k == 1) {
    return "top of layer 1 (land surface)";
  }
  if (k == layers + 1) {
    return "bottom of layer " + std::to_string(layers) + " (base)";
  }
  return "bottom of layer " + std::to_string(k - 1) + ", top of layer " + std::to_string(k);
}

std::string FactsWriter::cell_content(std::int32_t row, std::int32_t column,
                                      std::int32_t plane) const {
  // Node grid and marks are separate tables, so all four combinations can occur; a grid value of 0
  // means that the cell has no node in this plane.
  const std::int32_t node = m_model.node_grid(row, column, plane);
  const bool mark = m_model.connection_marks(row, column, plane);
  if (node == 0) {
    return mark ? "no node, but the mark C (C-999)" : "no node";
  }
  return std::string(mark ? "a marked node (C)" : "an unmarked node, no C") + ": " +
         node_facts(node);
}

void FactsWriter::put_surfaces(std::int32_t row, std::int32_t column) {
  for (std::int32_t k = 1; k <= m_model.layer_count + 1; ++k) {
    // The parameter row hides the method of the same name, so the method is reached through this.
    this->row("surface " + std::to_string(k),
              elevation_text(surface(row, column, k)) + ", " + surface_name(k));
  }
}

// Expects a valid node number. It lists all surfaces of the node's cell and then says by how much
// the node misses them.
void FactsWriter::put_node_outside(std::int32_t node) {
  const NodeRow& at = m_model.node_table[static_cast<std::size_t>(node)];
  const std::int32_t row = at[MR];
  const std::int32_t column = at[MC];
  const float height = elevation(node);
  line("<table><caption>Node " + std::to_string(node) + " and the surfaces of its cell</caption>");
  this->row("node", std::to_string(node) + " in node plane " + std::to_string(m_plane_of(node)) +
                        ", row " + std::to_string(row) + ", column " + std::to_string(column));
  this->row("elevation", elevation_text(height));
  put_surfaces(row, column);
  const float top = surface(row, column, 1);
  const float base = surface(row, column, m_model.layer_count + 1);
  std::string place;
  // With the land surface at 100.00 and the node at 102.50, the text reads 2.50 above the land
  // surface. The top is tested first, so it decides when the surfaces are out of order and both
  // tests would hold.
  if (height > top) {
    place = elevation_text(height - top) + " above the land surface (surface 1)";
  } else if (height < base) {
    place = elevation_text(base - height) + " below the base (surface " +
            std::to_string(m_model.layer_count + 1) + ")";
  } else {
    place = "between the land surface and the base, but the surfaces of this cell are not in "
            "order from the top down";
  }
  this->row("the node lies", place);
  line("</table>");
  put_profile(row, column, {node});
}

// Compares the given plane with the one before it, so plane must be at least 2; put checks this
// before the call.
void FactsWriter::put_two_in_one_layer(std::int32_t row, std::int32_t column, std::int32_t plane) {
  line("<table><caption>The two nodes of row " + std::to_string(row) + ", column " +
       std::to_string(column) + "</caption>");
  std::vector<std::int32_t> nodes;
  // Stays 0 when neither plane has a node here, and the row with the layer's bounds is then left
  // out.
  std::int32_t layer = 0;
  for (const std::int32_t p : {plane - 1, plane}) {
    const std::int32_t node = m_model.node_grid(row, column, p);
    if (node == 0) {
      continue;
    }
    nodes.push_back(node);
    // The later node overwrites the earlier one, which changes nothing when both lie in the same
    // layer, the case this table explains.
    layer = m_model.node_table[static_cast<std::size_t>(node)][ML];
    this->row("node plane " + std::to_string(p), node_facts(node));
  }
  // The range test also keeps layer + 1 within the numbered surfaces.
  if (layer >= 1 && layer <= m_model.layer_count) {
    this->row("layer " + std::to_string(layer) + " in this cell",
              "top " + elevation_text(surface(row, column, layer)) + ", bottom " +
                  elevation_text(surface(row, column, layer + 1)));
  }
  this->row("rule", "the nodes of one cell in consecutive planes must lie in different layers");
  line("</table>");
  put_profile(row, column, nodes);
}

void FactsWriter::put_missing_connection(std::int32_t row, std::int32_t column,
                                         std::int32_t plane) {
  line("<table><caption>Row " + std::to_string(row) + ", column " + std::to_string(column) +
       " in the planes around node plane " + std::to_string(plane) + "</caption>");
  // The neighbours are clamped to the planes that exist: of 3 planes, plane 2 shows 1 to 3, and
  // plane 3 shows 2 and 3.
  for (std::int32_t p = std::max(plane - 1, 1); p <= std::min(plane + 1, m_model.plane_count);
       ++p) {
    this->row("node plane " + std::to_string(p), cell_content(row, column, p));
  }
  this->row("rule", "a mark C in plane 2 or a later plane needs a marked node in the same cell "
                    "of the plane before it or after it, and both cells need a node");
  line("</table>");
  std::vector<std::int32_t> nodes;
  // Only the node of the plane concerned is marked, not its neighbours. With no node there, the
  // list stays empty and the profile has no red dot.
  if (const std::int32_t node = m_model.node_grid(row, column, plane); node != 0) {
    nodes.push_back(node);
  }
  put_profile(row, column, nodes);
}

// Collects the nodes of the cell from all planes, finds the range of heights that holds them and
// the surfaces, and scales that range to the picture. Nodes are drawn after the surfaces because
// SVG paints later elements on top.
void FactsWriter::put_profile(std::int32_t row, std::int32_t column,
                              const std::vector<std::int32_t>& offenders) {
  struct Dot {
    std::int32_t node;
    std::int32_t plane;
    float elevation;
  };
  std::vector<Dot> dots;
  for (std::int32_t p = 1; p <= m_model.plane_count; ++p) {
    if (const std::int32_t node = m_model.node_grid(row, column, p); node != 0) {
      dots.push_back({node, p, elevation(node)});
    }
  }
  double low = surface(row, column, 1);
  double high = low;
  for (std::int32_t k = 1; k <= m_model.layer_count + 1; ++k) {
    low = std::min<double>(low, surface(row, column, k));
    high = std::max<double>(high, surface(row, column, k));
  }
  // The nodes widen the range too; otherwise one above the land surface or below the base would
  // fall outside the picture, and that is the very case to be shown.
  for (const Dot& dot : dots) {
    low = std::min<double>(low, dot.elevation);
    high = std::max<double>(high, dot.elevation);
  }
  // Heights from 50 to 100 get a margin of 4 on each side, so the picture spans 46 to 104. When
  // all heights are equal, the margin of 1 keeps the range from being zero, by which y_of divides.
  const double pad = high > low ? (high - low) * 0.08 : 1.0;
  low -= pad;
  high += pad;
  constexpr double WIDTH = 330.0;
  constexpr double HEIGHT = 300.0;
  constexpr double LEFT = 10.0;
  constexpr double LINE_END = 190.0;
  // SVG counts y downwards, so high maps to 0 and low to HEIGHT. In a range of 46 to 104, a
  // surface at 100 lands at about 20.7.
  const auto y_of = [&](double value) { return (high - value) / (high - low) * HEIGHT; };
  line("<svg class=\"profile\" xmlns=\"http://www.w3.org/2000/svg\" width=\"" + number(WIDTH) +
       "\" height=\"" + number(HEIGHT) + "\" viewBox=\"0 0 " + number(WIDTH) + " " +
       number(HEIGHT) + "\" font-size=\"11\">");
  line("<title>Profile of row " + std::to_string(row) + ", column " + std::to_string(column) +
       "</title>");
  for (std::int32_t k = 1; k <= m_model.layer_count + 1; ++k) {
    const std::string y = number(y_of(surface(row, column, k)));
    line("<line x1=\"" + number(LEFT) + "\" y1=\"" + y + "\" x2=\"" + number(LINE_END) +
         "\" y2=\"" + y + "\" stroke=\"#606060\" stroke-width=\"1.5\"/>");
    // The label starts just right of the line's end, and the 4 units lower its baseline so that
    // the text sits level with the line.
    line("<text x=\"" + number(LINE_END + 6) + "\" y=\"" +
         number(y_of(surface(row, column, k)) + 4) + "\">surface " + std::to_string(k) + ": " +
         elevation_text(surface(row, column, k)) + "</text>");
  }
  for (std::size_t d = 0; d < dots.size(); ++d) {
    const Dot& dot = dots[d];
    const bool offender =
        std::find(offenders.begin(), offenders.end(), dot.node) != offenders.end();
    // Dots are spread sideways over four positions, x = 30, 72, 114 and 156, so that nodes at
    // similar heights stay apart; the fifth starts again at 30. All four lie within the surface
    // lines, which end at 190.
    const double x = LEFT + 20.0 + 42.0 * static_cast<double>(d % 4);
    const std::string y = number(y_of(dot.elevation));
    line("<circle cx=\"" + number(x) + "\" cy=\"" + y + "\" r=\"5\" fill=\"" +
         (offender ? OFFENDER_COLOUR : "#303030") + "\"/>");
    line("<text x=\"" + number(x + 7) + "\" y=\"" + number(y_of(dot.elevation) - 6) + "\" fill=\"" +
         (offender ? OFFENDER_COLOUR : "#303030") + "\">node " + std::to_string(dot.node) +
         ", plane " + std::to_string(dot.plane) + "</text>");
  }
  line("</svg>");
}

// The meaning of the three values depends on the layout: a node number in the first, or row,
// column and plane. Values out of range match no case and leave the block empty, so the
// surrounding div is written either way.
void FactsWriter::put(const InputInconsistency& inconsistency) {
  const auto& [message, layout, value1, value2, value3] = inconsistency;
  line("<div class=\"facts\">");
  if (layout == LAYOUT_NODE && value1 >= 1 && value1 <= m_model.node_count) {
    // The test before this covers node numbers from 1 to node_count, the range by which the node
    // tables are read.
    put_node_outside(value1);
  } else if (layout == LAYOUT_CELL && has_cell(value1, value2) && value3 >= 2 &&
             value3 <= m_model.plane_count) {
    // Two kinds of inconsistency share the cell layout and differ only in their message, so its
    // opening words are what tells them apart. Rewording that message means changing this test as
    // well.
    if (message.starts_with("TWO NODES")) {
      put_two_in_one_layer(value1, value2, value3);
    } else {
      put_missing_connection(value1, value2, value3);
    }
  } else if (layout == LAYOUT_MESSAGE) {
    // This case shows counts alone and needs no cell, so it draws no profile.
    line("<table><caption>The counts of the layer line</caption>");
    row("layers", std::to_string(m_model.layer_count));
    row("node planes", std::to_string(m_model.plane_count));
    row("rule", "every node plane needs a layer of its own: at most as many planes as layers");
    line("</table>");
  }
  line("</div>");
}

} // namespace

void put_offender_facts(TextFileWriter& file, const ModelState& model, const PlaneOfNode& plane_of,
                        const InputInconsistency& inconsistency) {
  // The writer is a temporary that lives until put returns, well within the lifetime of the
  // arguments it refers to.
  FactsWriter(file, model, plane_of).put(inconsistency);
}

} // namespace tubnet
