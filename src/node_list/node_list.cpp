#include "node_list/node_list.h"

#include <array>
#include <optional>
#include <string_view>

#include "text/failure.h"
#include "text/letter_case.h"
#include "text/line_source.h"
#include "text/number_text.h"
#include "text/quoted_text.h"

namespace tubnet {

namespace {

enum Column { PLANE, ROW, COLUMN, X, Y, ELEVATION, LINK, COLUMN_KINDS };
constexpr std::array<const char*, COLUMN_KINDS> COLUMN_NAMES = {"plane", "row",       "column",
                                                                "x",     "y",         "elevation",
                                                                "link"};

std::string_view trimmed(std::string_view text) {
  const std::size_t first = text.find_first_not_of(" \t\r");
  if (first == std::string_view::npos) {
    return {};
  }
  const std::size_t last = text.find_last_not_of(" \t\r");
  return text.substr(first, last - first + 1);
}

// The fields of a line split at `separator`; a field in double quotes keeps
// separators inside, and "" stands for one quote.
std::vector<std::string> split_fields(std::string_view line, char separator) {
  std::vector<std::string> fields(1);
  bool quoted = false;
  for (std::size_t i = 0; i < line.size(); ++i) {
    const char c = line[i];
    if (quoted) {
      if (c == '"' && i + 1 < line.size() && line[i + 1] == '"') {
        fields.back() += '"';
        ++i;
      } else if (c == '"') {
        quoted = false;
      } else {
        fields.back() += c;
      }
    } else if (c == '"' && trimmed(fields.back()).empty()) {
      fields.back().clear();
      quoted = true;
    } else if (c == separator) {
      fields.emplace_back();
    } else {
      fields.back() += c;
    }
  }
  for (std::string& field : fields) {
    field = std::string(trimmed(field));
  }
  return fields;
}

// A coordinate in ordinary decimal or exponent notation, kept as a double:
// map coordinates need more digits than a float holds.
bool parse_coordinate(std::string text, double& value) {
  if (!text.empty() && text.front() == '+') {
    text.erase(0, 1);
  }
  for (char& c : text) {
    c = c == 'd' || c == 'D' ? 'e' : c;
  }
  return parse_double(text, value);
}

} // namespace

NodeList read_node_list(const std::string& name, ByteSource& source) {
  LineSource lines(source);
  NodeList list;
  list.name = name;
  std::string_view line;
  while (lines.next_line(line) && is_comment_line(line)) {
  }
  if (is_comment_line(line)) {
    throw Failure(name + ": the file holds no header line naming its columns (plane, row, "
                         "column, elevation, link)");
  }
  const auto where = [&] { return name + ", line " + std::to_string(lines.line_number()) + ": "; };
  const char separator = line.find(';') != std::string_view::npos ? ';' : ',';
  std::array<std::optional<std::size_t>, COLUMN_KINDS> positions;
  const std::vector<std::string> header = split_fields(line, separator);
  for (std::size_t i = 0; i < header.size(); ++i) {
    const std::string field = lower_case(header[i]);
    for (int kind = 0; kind < COLUMN_KINDS; ++kind) {
      if (field == COLUMN_NAMES[static_cast<std::size_t>(kind)]) {
        if (positions[static_cast<std::size_t>(kind)]) {
          throw Failure(where() + "the header names the column " + quote_text(header[i]) +
                        " twice");
        }
        positions[static_cast<std::size_t>(kind)] = i;
      }
    }
  }
  const bool has_cell = positions[ROW] || positions[COLUMN];
  list.by_position = positions[X] || positions[Y];
  if (has_cell == list.by_position) {
    throw Failure(where() + (has_cell ? "the header names both row and column and x and y; "
                                        "give a node's cell one way"
                                      : "the header names neither row and column nor x and y"));
  }
  for (const Column kind :
       {PLANE, list.by_position ? X : ROW, list.by_position ? Y : COLUMN, ELEVATION}) {
    if (!positions[kind]) {
      throw Failure(where() + "the header names no column " + quote_text(COLUMN_NAMES[kind]) +
                    " (the columns are plane, " +
                    (list.by_position ? "x, y" : "row, column") + ", elevation and link)");
    }
  }
  while (lines.next_line(line)) {
    if (is_comment_line(line)) {
      continue;
    }
    const std::vector<std::string> fields = split_fields(line, separator);
    const auto field = [&](Column kind) -> const std::string& {
      static const std::string empty;
      const std::size_t at = *positions[kind];
      return at < fields.size() ? fields[at] : empty;
    };
    const auto value = [&](Column kind) -> const std::string& {
      const std::string& text = field(kind);
      if (text.empty()) {
        throw Failure(where() + "no value for " + COLUMN_NAMES[kind]);
      }
      return text;
    };
    const auto integer = [&](Column kind) {
      std::int32_t number = 0;
      if (parse_integer(value(kind), number) != NumberStatus::ok) {
        throw Failure(where() + quote_text(field(kind)) + " is not a whole number (" +
                      COLUMN_NAMES[kind] + ")");
      }
      return number;
    };
    // A decimal comma in a file of semicolons.
    const auto decimal = [&](Column kind) {
      std::string text = value(kind);
      if (separator == ';') {
        for (char& c : text) {
          c = c == ',' ? '.' : c;
        }
      }
      return text;
    };
    ListedNode node;
    node.line = lines.line_number();
    node.plane = integer(PLANE);
    if (node.plane < 1) {
      throw Failure(where() + "plane " + field(PLANE) + "; node planes count from 1");
    }
    if (list.by_position) {
      for (const Column kind : {X, Y}) {
        if (!parse_coordinate(decimal(kind), kind == X ? node.x : node.y)) {
          throw Failure(where() + quote_text(field(kind)) + " is not a number (" +
                        COLUMN_NAMES[kind] + ")");
        }
      }
    } else {
      node.row = integer(ROW);
      node.column = integer(COLUMN);
    }
    const NumberStatus status = parse_real(decimal(ELEVATION), node.elevation);
    if (status != NumberStatus::ok) {
      throw Failure(where() + quote_text(field(ELEVATION)) +
                    (status == NumberStatus::out_of_range ? " is out of range" : " is not a number") +
                    " (elevation)");
    }
    if (node.elevation == -999.0f) {
      throw Failure(where() + "elevation " + field(ELEVATION) +
                    " is tubnet's mark of a cell without a node; a node cannot lie there");
    }
    if (positions[LINK]) {
      const std::string mark = lower_case(field(LINK));
      if (mark == "1" || mark == "yes" || mark == "y" || mark == "x" || mark == "c") {
        node.link = true;
      } else if (!mark.empty() && mark != "0" && mark != "no") {
        throw Failure(where() + quote_text(field(LINK)) +
                      " is no link mark (1, yes, y, x or C mark a link; empty, 0 or no do not)");
      }
    }
    list.nodes.push_back(node);
  }
  return list;
}

} // namespace tubnet
