/*
 * Turns delimited text into a NodeList and words the warning about columns left unread. The header
 * step settles the separator, the column positions and whether nodes are placed by cell or by x
 * and y; the row step relies on all of these, so the header must come first. Each row then
 * replaces the shared fields, is checked and becomes one ListedNode, placed by its elevation, else
 * its layer, else its depth, or kept for its values alone. The first bad field throws, so a caller
 * gets a whole list or none.
 */
#include "node_list/node_list.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string_view>

#include "model/conduit_values.h"
#include "text/delimited_text.h"
#include "text/failure.h"
#include "text/letter_case.h"
#include "text/line_source.h"
#include "text/message_text.h"
#include "text/number_text.h"
#include "text/quoted_text.h"
#include "text/words.h"

namespace tubnet {

namespace {

// The values index COLUMN_NAMES and m_positions alike, so a new column needs its name at the same
// place in that array. COLUMN_KINDS must stay last because it serves as the count.
enum Column {
  PLANE,
  ROW,
  COLUMN,
  X,
  Y,
  ELEVATION,
  LINK,
  LAYER,
  DEPTH,
  NAME,
  EXCHANGE,
  HEAD,
  RECHARGE,
  COLUMN_KINDS
};
// The header is matched against these spellings, and error messages print them.
constexpr std::array<const char*, COLUMN_KINDS> COLUMN_NAMES = {
    "plane", "row",   "column", "x",        "y",    "elevation", "link",
    "layer", "depth", "name",   "exchange", "head", "recharge"};

// A coordinate in ordinary decimal or exponent notation, kept as a double:
// map coordinates need more digits than a float holds.
bool parse_coordinate(std::string text, double& value) {
  // The plus sign is dropped and a d exponent becomes e before parsing: "+1.5D3" turns into
  // "1.5e3", which is 1500.
  if (!text.empty() && text.front() == '+') {
    text.erase(0, 1);
  }
  for (char& c : text) {
    c = c == 'd' || c == 'D' ? 'e' : c;
  }
  return parse_double(text, value);
}

class NodeListReader {
public:
  NodeListReader(const std::string& name, ByteSource& source) : m_lines(source, name) {
    m_list.name = name;
  }

  // Call this once per reader: it uses up the source and moves the list out.
  NodeList read() {
    read_header();
    std::string_view line;
    while (m_lines.next_line(line)) {
      if (!is_comment_line(line)) {
        read_row(line);
      }
    }
    return std::move(m_list);
  }

private:
  // The number is that of the line last taken from m_lines, so header checks point at the header
  // and row checks at their row.
  [[noreturn]] void fail(const std::string& problem) const {
    throw Failure(m_list.name, m_lines.line_number(), problem);
  }
  void read_header();
  void read_row(std::string_view line);
  void read_link(ListedNode& node) const;
  // The name and the values for the model, where the row gives them.
  void read_values(ListedNode& node) const;
  // A column the header lacks and an empty field both give nullopt. The position is tested first
  // because field() dereferences it.
  std::optional<double> optional_number(Column kind) const {
    if (!m_positions[kind] || field(kind).empty()) {
      return std::nullopt;
    }
    double number = 0.0;
    if (!parse_coordinate(decimal(kind), number)) {
      fail(quote_text(field(kind)) + " is not a number (" + COLUMN_NAMES[kind] + ")");
    }
    return number;
  }
  // The text of a column of the row; empty where the row has no such field.
  const std::string& field(Column kind) const {
    // A row may have fewer fields than the header; the static string lets those read as empty
    // while still returning a reference. The column itself must be in the header, or the
    // dereference below is undefined, so callers test optional columns first.
    static const std::string empty;
    const std::size_t at = *m_positions[kind];
    return at < m_fields.size() ? m_fields[at] : empty;
  }
  // The same, which must not be empty.
  const std::string& value(Column kind) const {
    const std::string& text = field(kind);
    if (text.empty()) {
      fail(std::string("no value for ") + COLUMN_NAMES[kind]);
    }
    return text;
  }
  std::int32_t integer(Column kind) const {
    std::int32_t number = 0;
    // A number out of range gets the same message as text that is no number.
    if (parse_integer(value(kind), number) != NumberStatus::ok) {
      fail(quote_text(field(kind)) + " is not a whole number (" + COLUMN_NAMES[kind] + ")");
    }
    return number;
  }
  // A real, with a decimal comma in a file not separated by commas.
  std::string decimal(Column kind) const { return with_decimal_point(value(kind), m_separator); }

  LineSource m_lines;
  NodeList m_list;
  char m_separator = ',';
  // Indexed by Column; an empty entry means that the header does not name the column.
  std::array<std::optional<std::size_t>, COLUMN_KINDS> m_positions;
  std::vector<std::string> m_fields; // of the row being read
};

void NodeListReader::read_header() {
  const std::optional<DelimitedHeader> found = read_header_line(m_lines, m_list.name, COLUMN_NAMES);
  // Thrown directly rather than through fail(), so the message carries no line number.
  if (!found) {
    throw Failure(m_list.name + ": the file holds no header line naming its columns (plane, "
                                "row, column, elevation, link)");
  }
  const DelimitedHeader& header = *found;
  m_separator = header.separator;
  std::copy(header.positions.begin(), header.positions.end(), m_positions.begin());
  for (std::size_t i = 0; i < header.columns.size(); ++i) {
    // A column without a name is passed over silently; only named ones reach the warning.
    if (!header.kinds[i] && !header.columns[i].empty()) {
      m_list.unused_columns.push_back(header.columns[i]);
    }
  }
  // One name of a pair is enough to choose the way. A header with only x counts as by position,
  // and the loop below then reports the missing y.
  const bool has_cell = m_positions[ROW] || m_positions[COLUMN];
  m_list.by_position = m_positions[X] || m_positions[Y];
  // Equal flags mean both ways or neither: row together with x fails here, as does a header with
  // none of the four names.
  if (has_cell == m_list.by_position) {
    fail(has_cell ? "the header names both row and column and x and y; give a node's cell one way"
                  : "the header names neither row and column nor x and y");
  }
  for (const Column kind :
       {PLANE, m_list.by_position ? X : ROW, m_list.by_position ? Y : COLUMN, ELEVATION}) {
    // A list may give the nodes by their layer or depth instead.
    if (!m_positions[kind] && !(kind == ELEVATION && (m_positions[LAYER] || m_positions[DEPTH]))) {
      fail(std::string("the header names no column ") + quote_text(COLUMN_NAMES[kind]) +
           " (the columns are plane, " + (m_list.by_position ? "x, y" : "row, column") +
           ", elevation and link)");
    }
  }
}

void NodeListReader::read_link(ListedNode& node) const {
  if (m_positions[LINK]) {
    // Lower case makes "YES", "X" and "C" count as marks. Any other text is refused instead of
    // being taken as no link.
    const std::string mark = lower_case(field(LINK));
    if (mark == "1" || mark == "yes" || mark == "y" || mark == "x" || mark == "c") {
      node.link = true;
    } else if (!mark.empty() && mark != "0" && mark != "no") {
      fail(quote_text(field(LINK)) +
           " is no link mark (1, yes, y, x or C mark a link; empty, 0 or no do not)");
    }
  }
}

void NodeListReader::read_values(ListedNode& node) const {
  read_link(node);
  if (m_positions[NAME]) {
    node.name = field(NAME);
  }
  node.exchange = optional_number(EXCHANGE);
  if (node.exchange) {
    if (const std::string problem = conduit_value_problem(ConduitValue::exchange, *node.exchange);
        !problem.empty()) {
      fail(problem);
    }
  }
  node.head = optional_number(HEAD);
  // Only exactly -1 is refused; a head of -1.5 passes.
  if (node.head && *node.head == -1.0) {
    fail("the head -1 is read by CFP as a free head; leave the field empty for a free head");
  }
  node.recharge = optional_number(RECHARGE);
  if (node.recharge) {
    if (const std::string problem = recharge_share_problem(*node.recharge); !problem.empty()) {
      fail(problem);
    }
  }
}

void NodeListReader::read_row(std::string_view line) {
  m_fields = split_delimited(line, m_separator);
  ListedNode node;
  node.line = m_lines.line_number();
  node.plane = integer(PLANE);
  if (node.plane < 1) {
    fail("plane " + field(PLANE) + "; node planes count from 1");
  }
  if (m_list.by_position) {
    for (const Column kind : {X, Y}) {
      if (!parse_coordinate(decimal(kind), kind == X ? node.x : node.y)) {
        fail(quote_text(field(kind)) + " is not a number (" + COLUMN_NAMES[kind] + ")");
      }
    }
  } else {
    node.row = integer(ROW);
    node.column = integer(COLUMN);
  }
  // True when the row has no elevation. A given elevation wins: with elevation 12.5 and layer 3
  // the node is stored at 12.5 and the layer is not looked at. Without one, a filled layer wins
  // over a depth.
  const bool by_height = !m_positions[ELEVATION] || field(ELEVATION).empty();
  if (by_height && m_positions[LAYER] && !field(LAYER).empty()) {
    node.layer = integer(LAYER);
    if (*node.layer < 1) {
      fail("layer " + field(LAYER) + "; layers count from 1");
    }
    read_values(node);
    m_list.nodes.push_back(node);
    return;
  }
  if (by_height && m_positions[DEPTH] && !field(DEPTH).empty()) {
    double depth = 0.0;
    // A depth of 0 is accepted and means the top of layer 1.
    if (!parse_coordinate(decimal(DEPTH), depth) || depth < 0.0) {
      fail(quote_text(field(DEPTH)) + " is no depth of 0 or more (depth)");
    }
    node.depth = depth;
    read_values(node);
    m_list.nodes.push_back(node);
    return;
  }
  // A row without a height that gives values names the node that a line
  // gives its cell: a spring or a swallow hole at a line's end.
  if (by_height) {
    // A link mark alone does not make a values-only row. Without an exchange, head or recharge the
    // row falls through to the elevation checks, which fail for want of a height.
    read_values(node);
    if (node.exchange || node.head || node.recharge) {
      node.values_only = true;
      m_list.nodes.push_back(node);
      return;
    }
  }
  if (!m_positions[ELEVATION]) {
    fail("no value for elevation, layer or depth");
  }
  // Reads straight into a float, unlike the coordinates. An empty field never gets this far, since
  // decimal() fails on it first.
  const NumberStatus status = parse_real(decimal(ELEVATION), node.elevation);
  if (status != NumberStatus::ok) {
    fail(quote_text(field(ELEVATION)) +
         (status == NumberStatus::out_of_range ? " is out of range" : " is not a number") +
         " (elevation)");
  }
  // The parsed number is compared, not the text, so "-999.00" is caught too.
  if (node.elevation == -999.0f) {
    fail("elevation " + field(ELEVATION) +
         " is tubnet's mark of a cell without a node; a node cannot lie there");
  }
  read_values(node);
  m_list.nodes.push_back(node);
}

} // namespace

NodeList read_node_list(const std::string& name, ByteSource& source) {
  return NodeListReader(name, source).read();
}

// The closing hint names x, y or row, column according to how this list places its nodes.
std::string unused_columns_warning(const NodeList& list) {
  if (list.unused_columns.empty()) {
    return {};
  }
  std::string names;
  for (std::size_t i = 0; i < list.unused_columns.size(); ++i) {
    names += (i > 0 ? ", " : "") + quote_text(list.unused_columns[i]);
  }
  return warning_of_file(list.name) +
         (list.unused_columns.size() == 1 ? "the column " + names + " is not read"
                                          : "the columns " + names + " are not read") +
         " (a node list is read from plane, " + (list.by_position ? "x, y" : "row, column") +
         ", elevation, layer or depth, link, name, exchange, head and recharge)";
}

} // namespace tubnet
