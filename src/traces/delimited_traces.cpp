/*
 * Turns the rows of a delimited text file into traces, in one of two forms that the header
 * decides: a geometry column, whose rows hold lines in well-known text, or a list of vertices,
 * where consecutive rows with the same id make up a line. The header's names become positions in a
 * row; the row being read sits in m_fields, from which the field, number and property helpers take
 * their values. Lines of both forms go through finish_trace and collect, with the warnings, in one
 * TraceFile. The unread columns are told last, since reading a vertex list settles which height
 * column counts.
 */
#include "traces/delimited_traces.h"

#include <algorithm>
#include <array>
#include <map>
#include <optional>

#include "text/delimited_text.h"
#include "text/failure.h"
#include "text/line_source.h"
#include "text/message_text.h"
#include "text/number_text.h"
#include "text/quoted_text.h"
#include "text/utf8.h"
#include "traces/trace_properties.h"
#include "traces/wkt.h"

namespace tubnet {

namespace {

// The order is relied on: a kind is the index into COLUMN_NAMES and m_positions, the values of CFP
// must follow DIAMETER without a gap, and warn_of_unread_columns takes everything from DIAMETER on
// as read, GROUP included. COLUMN_KINDS is both the number of kinds and the mark for "no such
// column".
enum Column {
  TRACE,
  X,
  Y,
  Z,
  ELEVATION,
  LAYER,
  DEPTH,
  PLANE,
  ROW,
  COLUMN,
  NAME,
  WKT,
  GEOMETRY,
  FID,
  VERTEX_PART,
  // The values of CFP, in the order of CONDUIT_VALUE_NAMES.
  DIAMETER,
  TORTUOSITY,
  ROUGHNESS,
  REYNOLDS_LOWER,
  REYNOLDS_UPPER,
  EXCHANGE,
  GROUP,
  COLUMN_KINDS
};
// In the order of Column. A kind added there without its name here still compiles, but shifts the
// names after it and leaves a null pointer at the end.
constexpr std::array<const char*, COLUMN_KINDS> COLUMN_NAMES = {"trace",
                                                                "x",
                                                                "y",
                                                                "z",
                                                                "elevation",
                                                                "layer",
                                                                "depth",
                                                                "plane",
                                                                "row",
                                                                "column",
                                                                "name",
                                                                "wkt",
                                                                "geometry",
                                                                "fid",
                                                                "vertex_part",
                                                                "diameter",
                                                                "tortuosity",
                                                                "roughness",
                                                                "reynolds_lower",
                                                                "reynolds_upper",
                                                                "exchange",
                                                                "group"};

// The column of a value of CFP.
Column column_of(ConduitValue kind) {
  // The value with index 2 gives DIAMETER + 2, which is ROUGHNESS.
  return static_cast<Column>(DIAMETER + static_cast<int>(kind));
}

// Reads one file, once: read() moves the result out of the members. `file` is kept by reference
// and has to outlive the reader.
class DelimitedReader {
public:
  DelimitedReader(const std::string& file, ByteSource& source)
      : m_file(file), m_lines(source, file) {}

  TraceFile read() {
    const std::optional<DelimitedHeader> found = read_header_line(m_lines, m_file, COLUMN_NAMES);
    if (!found) {
      throw Failure(m_file + ": the file holds no header line naming its columns, and is no "
                             "GeoJSON");
    }
    const DelimitedHeader& header = *found;
    m_separator = header.separator;
    std::copy(header.positions.begin(), header.positions.end(), m_positions.begin());
    // A geometry column decides the form even beside a column trace or x and y, and wkt goes
    // before geometry. COLUMN_KINDS stands for a list of vertices.
    m_geometry = m_positions[WKT] ? WKT : m_positions[GEOMETRY] ? GEOMETRY : COLUMN_KINDS;
    // A list of vertices that a GIS program exported names its lines by the
    // layer's own id, or by their name.
    m_trace = has(TRACE) ? TRACE : has(FID) ? FID : NAME;
    // m_trace falls back to NAME without a look at the header, so this one test covers trace, fid
    // and name together.
    if (m_geometry == COLUMN_KINDS && !has(m_trace)) {
      fail("the header names neither the column trace of a list of vertices nor a geometry "
           "column (wkt or geometry)");
    }
    if (m_geometry == COLUMN_KINDS) {
      read_vertex_rows();
    } else {
      read_geometry_rows();
    }
    // Has to follow the rows: m_height is set in read_vertex_rows, and before that a column z
    // would be listed as unread.
    warn_of_unread_columns(header);
    return std::move(m_traces);
  }

private:
  // Names the line read last, so it fits problems of the header or of the current row, not those
  // found once the rows are through.
  [[noreturn]] void fail(const std::string& problem) const {
    throw Failure(m_file, m_lines.line_number(), problem);
  }
  bool has(Column kind) const { return m_positions[kind].has_value(); }
  // Needs has(kind), as the position is taken without a check. A row shorter than the header gives
  // an empty text: with the column at position 5 and three fields in the row, the field counts as
  // left empty. The reference holds until m_fields takes the next row.
  const std::string& field(Column kind) const {
    static const std::string empty;
    const std::size_t at = *m_positions[kind];
    return at < m_fields.size() ? m_fields[at] : empty;
  }
  double number(Column kind) const {
    double value = 0.0;
    if (field(kind).empty()) {
      fail(std::string("no value for ") + COLUMN_NAMES[kind]);
    }
    if (!parse_real(with_decimal_point(field(kind), m_separator), value)) {
      fail(quote_text(field(kind)) + " is not a number (" + COLUMN_NAMES[kind] + ")");
    }
    return value;
  }
  std::int32_t whole_number(Column kind) const {
    if (field(kind).empty()) {
      fail(std::string("no value for ") + COLUMN_NAMES[kind]);
    }
    const std::optional<std::int32_t> value = whole_number_in(field(kind));
    if (!value) {
      fail(quote_text(field(kind)) + " is not a whole number (" + COLUMN_NAMES[kind] + ")");
    }
    return *value;
  }
  // A text of the file that messages and the page show.
  const std::string& text_field(Column kind) const {
    const std::string& text = field(kind);
    if (!is_utf8(text)) {
      fail(std::string("the ") + COLUMN_NAMES[kind] + " is not UTF-8 text" + NOT_UTF8_ADVICE);
    }
    return text;
  }
  // The properties of the row in the columns that give them.
  TraceProperties properties() const {
    // A column that is absent and a field that is empty both leave layer, depth and the values of
    // CFP unset. For the plane they differ: without the column nothing is marked, while an empty
    // field sets plane_missing.
    TraceProperties found;
    if (has(NAME)) {
      found.name = text_field(NAME);
    }
    if (has(GROUP)) {
      found.group = text_field(GROUP);
    }
    // An empty field of the column puts the line in plane 1, where it may
    // join lines it does not meet: told.
    if (has(PLANE) && field(PLANE).empty()) {
      found.plane_missing = true;
    } else if (has(PLANE)) {
      found.plane = whole_number(PLANE);
    }
    if (has(LAYER) && !field(LAYER).empty()) {
      found.layer = whole_number(LAYER);
    }
    if (has(DEPTH) && !field(DEPTH).empty()) {
      found.depth = number(DEPTH);
    }
    for (std::size_t k = 0; k < CONDUIT_VALUE_KINDS; ++k) {
      const Column kind = column_of(static_cast<ConduitValue>(k));
      if (has(kind) && !field(kind).empty()) {
        found.values.given[k] = number(kind);
      }
    }
    return found;
  }
  void read_vertex_rows();
  void read_geometry_rows();
  // The columns the form of the file does not read, in one warning.
  void warn_of_unread_columns(const DelimitedHeader& header);

  const std::string& m_file;
  LineSource m_lines;
  char m_separator = ',';
  // The position of each kind's column in a row, empty where the header does not name it.
  std::array<std::optional<std::size_t>, COLUMN_KINDS> m_positions;
  Column m_geometry = COLUMN_KINDS;
  Column m_trace = TRACE;            // the column that names a list's lines
  Column m_height = COLUMN_KINDS;    // of a list's vertices: z or elevation
  std::vector<std::string> m_fields; // of the row being read
  TraceFile m_traces;
};

// Gathers the rows into runs first and finishes the traces in a second pass, when the starts of
// every run are known.
void DelimitedReader::read_vertex_rows() {
  const bool by_cell = has(ROW) || has(COLUMN);
  // Equal means both ways or neither: row with x is true on both sides, a header with none of the
  // four false on both. Half a pair, such as x alone, passes here and is caught by the loop below,
  // which names the missing column.
  if (by_cell == (has(X) || has(Y))) {
    fail(by_cell ? "the header names both row and column and x and y; give the vertices one way"
                 : "the header names neither x and y nor row and column");
  }
  for (const Column kind : {by_cell ? ROW : X, by_cell ? COLUMN : Y}) {
    if (!has(kind)) {
      fail(std::string("the header names no column ") + quote_text(COLUMN_NAMES[kind]));
    }
  }
  m_height = has(Z) ? Z : has(ELEVATION) ? ELEVATION : COLUMN_KINDS;
  const Column height = m_height;
  if (height == COLUMN_KINDS && !has(LAYER) && !has(DEPTH)) {
    fail("the header names no column z, elevation, layer or depth: the vertices need an "
         "elevation, or the lines a layer or a depth");
  }
  // Each run of rows of one trace (and part), in order; the "needs two
  // vertices" check waits for the end, which tells whether a trace's rows
  // stand apart.
  struct Run {
    Trace trace;
    TraceProperties properties;
    std::string key;       // the trace and the part
    std::int64_t line = 0; // of its first row
  };
  std::vector<Run> runs;
  std::map<std::string, std::vector<std::int64_t>> runs_of; // the first line of each run
  bool planes_differ = false;
  std::string_view line;
  while (m_lines.next_line(line)) {
    if (is_comment_line(line)) {
      continue;
    }
    m_fields = split_delimited(line, m_separator);
    const std::string& id = text_field(m_trace);
    if (id.empty()) {
      fail(std::string("no value for ") + COLUMN_NAMES[m_trace]);
    }
    // The parts of a line of several, as a GIS program's export of
    // vertices numbers them, are lines of their own.
    std::string key = id;
    if (has(VERTEX_PART)) {
      // The zero byte keeps trace and part apart in the key: without it trace 1, part 23 and trace
      // 12, part 3 would both be 123 and run into one line.
      key += '\0';
      key += field(VERTEX_PART);
    }
    // Compared with the last run alone, so rows a, a, b, a make three runs, and the second stretch
    // of a is a line of its own.
    if (runs.empty() || key != runs.back().key) {
      Run& run = runs.emplace_back();
      run.key = key;
      run.line = m_lines.line_number();
      // The properties of a line come from the first row of its run; later rows are looked at for
      // their plane, diameter and roughness.
      run.properties = properties();
      // The id serves as the name, unless it is a fid and the header has a column name, which then
      // keeps its say.
      if (m_trace != FID || !has(NAME)) {
        run.properties.name = id;
      }
      run.trace.where = "line " + std::to_string(m_lines.line_number());
      run.trace.by_cell = by_cell;
      runs_of[key].push_back(m_lines.line_number());
      planes_differ = false;
    } else if (has(PLANE) && !field(PLANE).empty() && !planes_differ &&
               whole_number(PLANE) != runs.back().properties.plane.value_or(1)) {
      // Set so that a run warns once, however many of its rows differ. An empty plane on the first
      // row compares as 1: a later 1 is silent, a later 2 is told.
      planes_differ = true;
      const std::int32_t plane = runs.back().properties.plane.value_or(1);
      m_traces.warnings.push_back(
          warning_of_file(m_file, m_lines.line_number()) + "trace " + quote_text(id) +
          " is in plane " + std::to_string(whole_number(PLANE)) + " here, in plane " +
          std::to_string(plane) + " on its first row, " + runs.back().trace.where +
          "; the line is read in plane " + std::to_string(plane));
    }
    TraceVertex vertex;
    if (by_cell) {
      // The column is the x and the row the y of a vertex given by cell; by_cell on the trace
      // tells the two meanings apart.
      vertex.x = whole_number(COLUMN);
      vertex.y = whole_number(ROW);
    } else {
      vertex.x = number(X);
      vertex.y = number(Y);
    }
    // A row without an elevation belongs to a line given a layer or a depth.
    if (height != COLUMN_KINDS && !field(height).empty()) {
      vertex.z = number(height);
    }
    // A list of vertices gives a diameter and a roughness vertex by vertex,
    // as a cave survey gives them station by station: every row of a line,
    // or none.
    Run& run = runs.back();
    for (const auto& [kind, each] : {std::pair(DIAMETER, &run.trace.vertex_diameters),
                                     std::pair(ROUGHNESS, &run.trace.vertex_roughnesses)}) {
      // The sizes are equal while each earlier row gave a value, which holds because the vertex of
      // this row is added after the loop. A value first given on row 2 meets sizes 0 and 1 and
      // fails; an empty field after a given one fails through the list that is no longer empty.
      if (has(kind) && !field(kind).empty() && each->size() == run.trace.vertices.size()) {
        each->push_back(number(kind));
      } else if (has(kind) && (!field(kind).empty() || !each->empty())) {
        fail(std::string("some rows of the trace give a ") + COLUMN_NAMES[kind] +
             " and some do not, from " + run.trace.where + " on");
      }
    }
    // properties() took the first row's diameter and roughness as values of the whole line; the
    // lists by vertex carry them instead.
    run.properties.values[ConduitValue::diameter].reset();
    run.properties.values[ConduitValue::roughness].reset();
    run.trace.vertices.push_back(vertex);
  }
  for (Run& run : runs) {
    const std::vector<std::int64_t>& starts = runs_of[run.key];
    if (run.trace.vertices.size() < 2 && starts.size() > 1) {
      // The start of another run of the same trace: with starts 2 and 9, the run at 2 points to 9
      // and the run at 9 to 2.
      const std::int64_t other = starts.front() != run.line ? starts.front() : starts[1];
      // The failure comes before finish_trace, so the name is put on the trace here for label() to
      // use.
      run.trace.name = run.properties.name;
      throw Failure(m_file + ": " + run.trace.label() +
                    ": a line needs two vertices at least, it has 1: the rows of the trace "
                    "stand apart, here and from line " +
                    std::to_string(other) + " on; the rows of a trace must follow one another");
    }
    finish_trace(m_file, run.trace, run.properties, m_traces.warnings);
    m_traces.traces.push_back(std::move(run.trace));
  }
}

void DelimitedReader::warn_of_unread_columns(const DelimitedHeader& header) {
  const bool by_cell = has(ROW) || has(COLUMN);
  const auto read = [&](Column kind) {
    // These are read in both forms, through properties() or row by row.
    if (kind == LAYER || kind == DEPTH || kind == PLANE || kind == NAME || kind >= DIAMETER) {
      return true;
    }
    if (m_geometry != COLUMN_KINDS) {
      return kind == m_geometry;
    }
    // Of several ids or heights the one chosen counts: with trace and fid both present fid is
    // listed as unread, and with z and elevation it is elevation.
    return kind == m_trace || kind == m_height || kind == VERTEX_PART ||
           (by_cell ? kind == ROW || kind == COLUMN : kind == X || kind == Y);
  };
  std::string names;
  std::size_t count = 0;
  for (std::size_t i = 0; i < header.columns.size(); ++i) {
    const std::optional<std::size_t> kind = header.kinds[i];
    // A column without a kind is one whose name is not known here.
    if (!kind || !read(static_cast<Column>(*kind))) {
      names += (count++ > 0 ? ", " : "") + quote_text(header.columns[i]);
    }
  }
  if (count == 0) {
    return;
  }
  m_traces.warnings.push_back(
      warning_of_file(m_file) +
      (count == 1 ? "the column " + names + " is not read"
                  : "the columns " + names + " are not read") +
      (m_geometry != COLUMN_KINDS
           ? " (lines in well-known text are read from wkt or geometry, plane, name, group, "
             "layer, depth, diameter, tortuosity, roughness, reynolds_lower, reynolds_upper and "
             "exchange)"
           : " (a list of vertices is read from trace or fid, x and y or row and column, z or "
             "elevation, plane, name, group, layer, depth, vertex_part, diameter, tortuosity, "
             "roughness, reynolds_lower, reynolds_upper and exchange)"));
}

void DelimitedReader::read_geometry_rows() {
  std::string_view line;
  while (m_lines.next_line(line)) {
    if (is_comment_line(line)) {
      continue;
    }
    m_fields = split_delimited(line, m_separator);
    const TraceProperties given = properties();
    std::string problem;
    const std::vector<std::vector<TraceVertex>> lines = read_wkt_lines(field(m_geometry), problem);
    // An empty `problem` is the sign that the geometry was read.
    if (!problem.empty()) {
      fail("the geometry " + quote_text(field(m_geometry)) + " " + problem);
    }
    const std::string where = "line " + std::to_string(m_lines.line_number());
    for (std::size_t part = 0; part < lines.size(); ++part) {
      Trace trace;
      trace.where = lines.size() == 1 ? where : where + ", part " + std::to_string(part + 1);
      trace.vertices = lines[part];
      finish_trace(m_file, trace, given, m_traces.warnings);
      m_traces.traces.push_back(std::move(trace));
    }
  }
}

} // namespace

TraceFile read_delimited_traces(const std::string& file, ByteSource& source) {
  return DelimitedReader(file, source).read();
}

} // namespace tubnet
