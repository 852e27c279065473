#include "traces/read_traces.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <iterator>
#include <map>
#include <optional>

#include <nlohmann/json.hpp>

#include "text/byte_source.h"
#include "text/delimited_text.h"
#include "text/failure.h"
#include "text/letter_case.h"
#include "text/line_source.h"
#include "text/number_text.h"
#include "text/quoted_text.h"
#include "text/shortest_text.h"
#include "text/utf8.h"
#include "text/words.h"
#include "traces/wkt.h"

namespace tubnet {

namespace {

// What a file of names in another encoding than UTF-8 is, and what to do.
constexpr const char* NOT_UTF8_ADVICE =
    ", as a file saved in Windows-1252 is: save it as UTF-8 (the encoding UTF-8 of QGIS's "
    "export, CSV UTF-8 of a spreadsheet)";

// A whole number as a text gives it: "2", or "2.0" as GIS programs write
// the whole numbers of a field of reals.
std::optional<std::int32_t> whole_number_in(std::string_view text) {
  std::int32_t number = 0;
  if (parse_integer(text, number) == NumberStatus::ok) {
    return number;
  }
  double real = 0.0;
  if (parse_real(text, real) && real == std::floor(real) && real >= INT32_MIN &&
      real <= INT32_MAX) {
    return static_cast<std::int32_t>(real);
  }
  return std::nullopt;
}

// The properties of a line that are not its geometry.
struct TraceProperties {
  std::optional<std::int32_t> plane;
  bool plane_missing = false; // the file has a field of the plane, and it is empty
  std::string name;
  std::optional<std::int32_t> layer;
  std::optional<double> depth;
};

// Checks a line as the file gives it and puts its properties on it; a line
// put in plane 1 for want of its plane is told in `warnings`.
void finish_trace(const std::string& file, Trace& trace, const TraceProperties& properties,
                  std::vector<std::string>& warnings) {
  trace.name = properties.name;
  const auto fail = [&](const std::string& problem) {
    throw Failure(file + ": " + trace.label() + ": " + problem);
  };
  trace.plane = properties.plane.value_or(1);
  if (properties.plane_missing) {
    warnings.push_back(file + ": warning: " + trace.label() +
                       ": the line's plane is empty; it is put in plane 1");
  }
  if (trace.plane < 1) {
    fail("plane " + std::to_string(trace.plane) + "; node planes count from 1");
  }
  if (trace.vertices.size() < 2) {
    fail("a line needs two vertices at least, it has " + std::to_string(trace.vertices.size()));
  }
  const auto with_z = std::count_if(trace.vertices.begin(), trace.vertices.end(),
                                    [](const TraceVertex& vertex) { return vertex.z.has_value(); });
  if (with_z > 0 && static_cast<std::size_t>(with_z) < trace.vertices.size()) {
    fail("some vertices have an elevation and some do not");
  }
  if (with_z > 0) {
    trace.height = TraceHeight{};
  } else if (properties.layer) {
    if (*properties.layer < 1) {
      fail("layer " + std::to_string(*properties.layer) + "; layers count from 1");
    }
    trace.height = TraceHeight{TraceHeight::Kind::layer, *properties.layer, 0.0};
  } else if (properties.depth) {
    if (*properties.depth < 0.0) {
      fail("depth " + shortest_text(*properties.depth) + "; a depth below the top is 0 or more");
    }
    trace.height = TraceHeight{TraceHeight::Kind::depth, 0, *properties.depth};
  } else {
    fail("the line has no elevations: give its vertices a third value, or the line a layer or "
         "a depth");
  }
}

// ---- GeoJSON ----

using Json = nlohmann::json;

// Appends `value` as JSON to `text`, as dump() writes it, until `text`
// holds more than `longest` bytes: every level down adds a byte, so that a
// value nested however deeply costs no more than `longest` levels of calls.
void append_json(const Json& value, std::string& text, std::size_t longest) {
  if (!value.is_structured()) {
    text += value.dump();
    return;
  }
  text += value.is_array() ? '[' : '{';
  bool first = true;
  for (auto item = value.begin(); item != value.end() && text.size() <= longest; ++item) {
    if (!first) {
      text += ',';
    }
    first = false;
    if (value.is_object()) {
      text += Json(item.key()).dump();
      text += ':';
    }
    append_json(item.value(), text, longest);
  }
  text += value.is_array() ? ']' : '}';
}

// A JSON value as a message shows it: as JSON, cut short when long.
std::string json_text(const Json& value) {
  constexpr std::size_t LONGEST = 60;
  std::string text;
  append_json(value, text, LONGEST);
  if (text.size() > LONGEST) {
    text.resize(LONGEST);
    text += "...";
  }
  return text;
}

// The bytes of a source one by one, as the JSON parser takes them: the
// document is parsed as it is read, and a failure of reading reaches the
// caller as it is.
class SourceBytes {
public:
  explicit SourceBytes(ByteSource& source) : m_source(source) { refill(); }
  bool at_end() const { return m_at == m_end; }
  char byte() const { return m_buffer[m_at]; }
  void advance() {
    if (++m_at == m_end) {
      refill();
    }
  }

private:
  void refill() {
    m_at = 0;
    m_end = m_source.read(m_buffer.data(), m_buffer.size());
  }
  ByteSource& m_source;
  std::array<char, 1 << 16> m_buffer;
  std::size_t m_at = 0;
  std::size_t m_end = 0;
};

class SourceIterator {
public:
  using iterator_category = std::input_iterator_tag;
  using value_type = char;
  using difference_type = std::ptrdiff_t;
  using pointer = const char*;
  using reference = char;

  SourceIterator() = default; // the end
  explicit SourceIterator(SourceBytes& bytes) : m_bytes(&bytes) {}
  char operator*() const { return m_bytes->byte(); }
  SourceIterator& operator++() {
    m_bytes->advance();
    return *this;
  }
  bool operator==(const SourceIterator& other) const { return at_end() == other.at_end(); }

private:
  bool at_end() const { return m_bytes == nullptr || m_bytes->at_end(); }
  SourceBytes* m_bytes = nullptr;
};

class GeoJsonReader {
public:
  GeoJsonReader(const std::string& file, ByteSource& source) : m_file(file), m_source(source) {}

  TraceFile read() {
    Json root;
    // The library tells a syntax error and a number beyond a double's range
    // apart; both stop the reading.
    const auto without_code = [](const Json::exception& error) {
      std::string what = error.what();
      if (const std::size_t at = what.find("] "); at != std::string::npos) {
        what.erase(0, at + 2);
      }
      return what;
    };
    try {
      SourceBytes bytes(m_source);
      root = Json::parse(SourceIterator(bytes), SourceIterator());
    } catch (const Json::parse_error& error) {
      const std::string what = without_code(error);
      if (what.find("ill-formed UTF-8") != std::string::npos) {
        // "parse error at line 3, column 40: ...": where it is.
        const std::size_t line = what.find("line ");
        const std::string where =
            line == std::string::npos ? std::string() : what.substr(line, what.find(':') - line);
        throw Failure(m_file + ": not UTF-8 text" + (where.empty() ? "" : " (at " + where + ")") +
                      NOT_UTF8_ADVICE);
      }
      throw Failure(m_file + ": not valid JSON: " + what);
    } catch (const Json::out_of_range& error) {
      throw Failure(m_file + ": a number too large for any coordinate: " + without_code(error));
    }
    // The crs of GeoJSON's first form, which GIS programs still write:
    // {"type": "name", "properties": {"name": "urn:ogc:def:crs:EPSG::31256"}}.
    if (const Json* crs = member(root, "crs"); crs != nullptr) {
      const Json* properties = member(*crs, "properties");
      const Json* name = properties != nullptr ? member(*properties, "name") : nullptr;
      if (name != nullptr && name->is_string()) {
        m_traces.crs = name->get<std::string>();
      }
    }
    const std::string type = type_of(root);
    if (type == "FeatureCollection") {
      const Json* features = member(root, "features");
      if (features == nullptr || !features->is_array()) {
        throw Failure(m_file + ": the FeatureCollection has no array of features");
      }
      for (std::size_t i = 0; i < features->size(); ++i) {
        read_feature((*features)[i], i + 1);
      }
    } else if (type == "Feature") {
      read_feature(root, 1);
    } else if (type == "LineString" || type == "MultiLineString") {
      read_geometry(root, "the geometry", TraceProperties{});
    } else {
      throw Failure(m_file + ": GeoJSON of type " + quote_text(type) +
                    ", not a FeatureCollection, a Feature or a LineString");
    }
    return std::move(m_traces);
  }

private:
  static const Json* member(const Json& object, const char* name) {
    if (!object.is_object()) {
      return nullptr;
    }
    const auto found = object.find(name);
    return found == object.end() ? nullptr : &*found;
  }
  static std::string type_of(const Json& object) {
    const Json* type = member(object, "type");
    return type != nullptr && type->is_string() ? type->get<std::string>() : std::string();
  }
  // A whole number of a property: a JSON number or a text of one, with or
  // without a fraction of 0.
  static std::optional<std::int32_t> integer_of(const Json& value) {
    if (value.is_number_integer()) {
      const auto wide = value.get<std::int64_t>();
      if (wide >= INT32_MIN && wide <= INT32_MAX) {
        return static_cast<std::int32_t>(wide);
      }
    } else if (value.is_number_float()) {
      const double real = value.get<double>();
      if (real == std::floor(real) && real >= INT32_MIN && real <= INT32_MAX) {
        return static_cast<std::int32_t>(real);
      }
    } else if (value.is_string()) {
      return whole_number_in(value.get<std::string>());
    }
    return std::nullopt;
  }
  static std::optional<double> number_of(const Json& value) {
    double number = 0.0;
    if (value.is_number()) {
      return value.get<double>();
    }
    if (value.is_string() && parse_real(value.get<std::string>(), number)) {
      return number;
    }
    return std::nullopt;
  }

  void read_feature(const Json& feature, std::size_t index) {
    std::string where = "feature " + std::to_string(index);
    TraceProperties properties;
    if (const Json* given = member(feature, "properties"); given != nullptr && given->is_object()) {
      properties = read_properties(*given, where);
    }
    if (!properties.name.empty()) {
      where += " (" + spelled_out(properties.name) + ")";
    }
    const Json* geometry = member(feature, "geometry");
    // A feature of a layer whose line was deleted, as GIS programs keep it.
    if (type_of(feature) == "Feature" && geometry != nullptr && geometry->is_null()) {
      m_traces.warnings.push_back(m_file + ": warning: " + where +
                                  ": the feature has no geometry; it is passed over");
      return;
    }
    if (type_of(feature) != "Feature" || geometry == nullptr || !geometry->is_object()) {
      throw Failure(m_file + ": " + where + ": a Feature with a geometry is needed");
    }
    read_geometry(*geometry, "feature " + std::to_string(index), properties);
  }

  TraceProperties read_properties(const Json& given, const std::string& where) {
    TraceProperties properties;
    const auto fail = [&](const char* name, const char* needed) {
      throw Failure(m_file + ": " + where + ": the property " + name + " is " +
                    json_text(given[name]) + ", not " + needed);
    };
    if (const Json* name = member(given, "name"); name != nullptr && !name->is_null()) {
      properties.name = name->is_string() ? name->get<std::string>() : json_text(*name);
    }
    if (const Json* plane = member(given, "plane"); plane != nullptr) {
      // An empty field puts the line in plane 1, where it may join lines it
      // does not meet: told.
      properties.plane_missing = plane->is_null();
      properties.plane = plane->is_null() ? std::nullopt : integer_of(*plane);
      if (!properties.plane && !properties.plane_missing) {
        fail("plane", "a whole number");
      }
    }
    if (const Json* layer = member(given, "layer"); layer != nullptr && !layer->is_null()) {
      properties.layer = integer_of(*layer);
      if (!properties.layer) {
        fail("layer", "a whole number");
      }
    }
    if (const Json* depth = member(given, "depth"); depth != nullptr && !depth->is_null()) {
      properties.depth = number_of(*depth);
      if (!properties.depth) {
        fail("depth", "a number");
      }
    }
    return properties;
  }

  void read_geometry(const Json& geometry, const std::string& where,
                     const TraceProperties& properties) {
    const std::string type = type_of(geometry);
    const Json* coordinates = member(geometry, "coordinates");
    const auto fail = [&](const std::string& problem) {
      Trace trace;
      trace.where = where;
      trace.name = properties.name;
      throw Failure(m_file + ": " + trace.label() + ": " + problem);
    };
    if (type != "LineString" && type != "MultiLineString") {
      fail("a " + (type.empty() ? std::string("geometry without a type") : type) +
           " is no line; give a LineString or a MultiLineString");
    }
    if (coordinates == nullptr || !coordinates->is_array()) {
      fail("the " + type + " has no coordinates");
    }
    if (type == "LineString") {
      add_line(*coordinates, where, properties);
      return;
    }
    for (std::size_t part = 0; part < coordinates->size(); ++part) {
      add_line((*coordinates)[part], where + ", part " + std::to_string(part + 1), properties);
    }
  }

  void add_line(const Json& positions, const std::string& where,
                const TraceProperties& properties) {
    Trace trace;
    trace.where = where;
    trace.name = properties.name;
    if (!positions.is_array()) {
      throw Failure(m_file + ": " + trace.label() + ": the line's coordinates are no array");
    }
    for (std::size_t i = 0; i < positions.size(); ++i) {
      const Json& position = positions[i];
      TraceVertex vertex;
      bool read = position.is_array() && position.size() >= 2;
      for (std::size_t k = 0; read && k < std::min<std::size_t>(position.size(), 3); ++k) {
        const std::optional<double> number =
            position[k].is_number() ? std::optional(position[k].get<double>()) : std::nullopt;
        read = number.has_value();
        if (read) {
          (k == 0 ? vertex.x : k == 1 ? vertex.y : vertex.z.emplace()) = *number;
        }
      }
      if (!read) {
        throw Failure(m_file + ": " + trace.label() + ": vertex " + std::to_string(i + 1) +
                      " is " + json_text(position) + ", not a position of two or three numbers");
      }
      trace.vertices.push_back(vertex);
    }
    finish_trace(m_file, trace, properties, m_traces.warnings);
    m_traces.traces.push_back(std::move(trace));
  }

  const std::string& m_file;
  ByteSource& m_source;
  TraceFile m_traces;
};

// ---- Delimited text ----

enum Column { TRACE, X, Y, Z, ELEVATION, LAYER, DEPTH, PLANE, ROW, COLUMN, NAME, WKT, GEOMETRY,
              FID, VERTEX_PART, COLUMN_KINDS };
constexpr std::array<const char*, COLUMN_KINDS> COLUMN_NAMES = {
    "trace", "x",   "y",   "z",        "elevation", "layer", "depth", "plane",
    "row",   "column", "name", "wkt", "geometry", "fid",  "vertex_part"};

class DelimitedReader {
public:
  DelimitedReader(const std::string& file, ByteSource& source)
      : m_file(file), m_lines(source, file) {}

  TraceFile read() {
    std::string_view line;
    while (m_lines.next_line(line) && is_comment_line(line)) {
    }
    if (is_comment_line(line)) {
      throw Failure(m_file + ": the file holds no header line naming its columns, and is no "
                             "GeoJSON");
    }
    const DelimitedHeader header = read_delimited_header(line, COLUMN_NAMES);
    if (!header.named_twice.empty()) {
      fail("the header names the column " + quote_text(header.named_twice) + " twice");
    }
    m_separator = header.separator;
    std::copy(header.positions.begin(), header.positions.end(), m_positions.begin());
    m_geometry = m_positions[WKT] ? WKT : m_positions[GEOMETRY] ? GEOMETRY : COLUMN_KINDS;
    // A list of vertices that a GIS program exported names its lines by the
    // layer's own id, or by their name.
    m_trace = has(TRACE) ? TRACE : has(FID) ? FID : NAME;
    if (m_geometry == COLUMN_KINDS && !has(m_trace)) {
      fail("the header names neither the column trace of a list of vertices nor a geometry "
           "column (wkt or geometry)");
    }
    if (m_geometry == COLUMN_KINDS) {
      read_vertex_rows();
    } else {
      read_geometry_rows();
    }
    warn_of_unread_columns(header);
    return std::move(m_traces);
  }

private:
  [[noreturn]] void fail(const std::string& problem) const {
    throw Failure(m_file, m_lines.line_number(), problem);
  }
  bool has(Column kind) const { return m_positions[kind].has_value(); }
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
    TraceProperties found;
    if (has(NAME)) {
      found.name = text_field(NAME);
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
    return found;
  }
  void read_vertex_rows();
  void read_geometry_rows();
  // The columns the form of the file does not read, in one warning.
  void warn_of_unread_columns(const DelimitedHeader& header);

  const std::string& m_file;
  LineSource m_lines;
  char m_separator = ',';
  std::array<std::optional<std::size_t>, COLUMN_KINDS> m_positions;
  Column m_geometry = COLUMN_KINDS;
  Column m_trace = TRACE;      // the column that names a list's lines
  Column m_height = COLUMN_KINDS; // of a list's vertices: z or elevation
  std::vector<std::string> m_fields; // of the row being read
  TraceFile m_traces;
};

void DelimitedReader::read_vertex_rows() {
  const bool by_cell = has(ROW) || has(COLUMN);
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
    std::string key; // the trace and the part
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
      key += '\0';
      key += field(VERTEX_PART);
    }
    if (runs.empty() || key != runs.back().key) {
      Run& run = runs.emplace_back();
      run.key = key;
      run.line = m_lines.line_number();
      run.properties = properties();
      if (m_trace != FID || !has(NAME)) {
        run.properties.name = id;
      }
      run.trace.where = "line " + std::to_string(m_lines.line_number());
      run.trace.by_cell = by_cell;
      runs_of[key].push_back(m_lines.line_number());
      planes_differ = false;
    } else if (has(PLANE) && !field(PLANE).empty() && !planes_differ &&
               whole_number(PLANE) != runs.back().properties.plane.value_or(1)) {
      planes_differ = true;
      const std::int32_t plane = runs.back().properties.plane.value_or(1);
      m_traces.warnings.push_back(Failure::where(m_file, m_lines.line_number()) +
                                  "warning: trace " + quote_text(id) + " is in plane " +
                                  std::to_string(whole_number(PLANE)) + " here, in plane " +
                                  std::to_string(plane) + " on its first row, " +
                                  runs.back().trace.where + "; the line is read in plane " +
                                  std::to_string(plane));
    }
    TraceVertex vertex;
    if (by_cell) {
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
    runs.back().trace.vertices.push_back(vertex);
  }
  for (Run& run : runs) {
    const std::vector<std::int64_t>& starts = runs_of[run.key];
    if (run.trace.vertices.size() < 2 && starts.size() > 1) {
      const std::int64_t other = starts.front() != run.line ? starts.front() : starts[1];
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
    if (kind == LAYER || kind == DEPTH || kind == PLANE || kind == NAME) {
      return true;
    }
    if (m_geometry != COLUMN_KINDS) {
      return kind == m_geometry;
    }
    return kind == m_trace || kind == m_height || kind == VERTEX_PART ||
           (by_cell ? kind == ROW || kind == COLUMN : kind == X || kind == Y);
  };
  std::string names;
  std::size_t count = 0;
  for (std::size_t i = 0; i < header.columns.size(); ++i) {
    const std::optional<std::size_t> kind = header.kinds[i];
    if (!kind || !read(static_cast<Column>(*kind))) {
      names += (count++ > 0 ? ", " : "") + quote_text(header.columns[i]);
    }
  }
  if (count == 0) {
    return;
  }
  m_traces.warnings.push_back(
      m_file + ": warning: " +
      (count == 1 ? "the column " + names + " is not read" : "the columns " + names + " are not read") +
      (m_geometry != COLUMN_KINDS
           ? " (lines in well-known text are read from wkt or geometry, plane, name, layer and "
             "depth)"
           : " (a list of vertices is read from trace or fid, x and y or row and column, z or "
             "elevation, plane, name, layer, depth and vertex_part)"));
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

// A source whose first bytes are read ahead, to tell the form of the file,
// and then given again.
class LookAheadSource final : public ByteSource {
public:
  explicit LookAheadSource(ByteSource& source) : m_source(source) {}

  // The first byte that is no blank, line end or byte of a byte-order mark,
  // within the first `most` bytes; 0 when there is none.
  char first_text_byte(std::size_t most) {
    constexpr std::string_view BLANKS = " \t\r\n\xEF\xBB\xBF";
    for (std::size_t at = 0; at < most; ++at) {
      if (at == m_ahead.size()) {
        const std::size_t size = m_ahead.size();
        m_ahead.resize(size + (std::size_t{1} << 16));
        m_ahead.resize(size + m_source.read(m_ahead.data() + size, m_ahead.size() - size));
        if (m_ahead.size() == size) {
          return 0;
        }
      }
      if (BLANKS.find(m_ahead[at]) == std::string_view::npos) {
        return m_ahead[at];
      }
    }
    return 0;
  }
  std::size_t read(char* buffer, std::size_t size) override {
    if (m_given == m_ahead.size()) {
      return m_source.read(buffer, size);
    }
    const std::size_t count = std::min(size, m_ahead.size() - m_given);
    std::memcpy(buffer, m_ahead.data() + m_given, count);
    m_given += count;
    return count;
  }

private:
  ByteSource& m_source;
  std::string m_ahead;
  std::size_t m_given = 0;
};

} // namespace

TraceFile read_traces(const std::string& name, ByteSource& source) {
  LookAheadSource text(source);
  // Blank lines before the first text are few: beyond the longest line, the
  // file is read as delimited text, whose reader passes over blank lines as
  // they come.
  const char first = text.first_text_byte(SHORTEST_LONGEST_LINE);
  if (first == '[') {
    throw Failure(name + ": not GeoJSON: the file starts with [, as a JSON array does, but a "
                         "GeoJSON file is one object in { }");
  }
  if (first == '/') {
    throw Failure(name + ": not GeoJSON: the file starts with a comment, which JSON does not "
                         "allow; remove it");
  }
  TraceFile file =
      first == '{' ? GeoJsonReader(name, text).read() : DelimitedReader(name, text).read();
  file.name = name;
  if (file.traces.empty()) {
    throw Failure(name + ": the file holds no line");
  }
  return file;
}

} // namespace tubnet
