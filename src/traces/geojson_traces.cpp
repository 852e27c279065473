/*
 * Reads traces from a GeoJSON document: a FeatureCollection, a single Feature or a bare line
 * geometry. The bytes go from the source through a buffer and an input iterator into the JSON
 * parser, and the finished document is then walked from feature to properties to geometry to line.
 * Properties are read before the geometry, because values given by vertex must be checked against
 * its number of vertices and shared out among its parts. Traces, warnings and the names of unread
 * properties gather in the reader, and the unread names become one warning at the end.
 */
#include "traces/geojson_traces.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <iterator>
#include <optional>

#include <nlohmann/json.hpp>

#include "text/failure.h"
#include "text/letter_case.h"
#include "text/message_text.h"
#include "text/number_text.h"
#include "text/quoted_text.h"
#include "traces/trace_properties.h"

namespace tubnet {

namespace {

using Json = nlohmann::json;

// Appends `value` as JSON to `text`, as dump() writes it, until `text`
// holds more than `longest` bytes: every level down adds a byte, so that a
// value nested however deeply costs no more than `longest` levels of calls.
void append_json(const Json& value, std::string& text, std::size_t longest) {
  // A single value is written whole, however long, so the text may pass `longest` here; json_text
  // cuts it afterwards.
  if (!value.is_structured()) {
    text += value.dump();
    return;
  }
  text += value.is_array() ? '[' : '{';
  bool first = true;
  // `text` is shared by all levels, so its size counts what the outer levels wrote. With a limit
  // of 60, the bracket of level 61 makes 61 bytes at least and its loop does not start. The
  // closing brackets are still added on the way back.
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
  // Filled at once, so that byte() and at_end() hold before the first advance().
  explicit SourceBytes(ByteSource& source) : m_source(source) { refill(); }
  bool at_end() const { return m_at == m_end; }
  char byte() const { return m_buffer[m_at]; }
  void advance() {
    // The next block is read as soon as the last byte is passed. Between calls m_at is therefore
    // below m_end, unless the source gave no more bytes: then both are 0, which at_end() takes as
    // the end.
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
  // Takes 64 KiB inside the object, which read() keeps on the stack. Bytes from m_end on hold
  // nothing of the current block.
  std::array<char, 1 << 16> m_buffer;
  std::size_t m_at = 0;
  std::size_t m_end = 0;
};

// Copies share one SourceBytes, so advancing one advances them all: good for a single pass, as an
// input iterator promises, and no more.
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
  // Tells only whether both are at the end or both are not, which is what a comparison with the
  // end iterator needs; it says nothing about two positions within the document.
  bool operator==(const SourceIterator& other) const { return at_end() == other.at_end(); }

private:
  bool at_end() const { return m_bytes == nullptr || m_bytes->at_end(); }
  SourceBytes* m_bytes = nullptr;
};

// Reads one document, once: read() moves m_traces out. The file name and the source are held by
// reference and have to outlive the reader.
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
      // Such as 1e999, which is valid JSON but overflows a double.
      throw Failure(m_file + ": a number too large for any coordinate: " + without_code(error));
    }
    // The crs of GeoJSON's first form, which GIS programs still write:
    // {"type": "name", "properties": {"name": "urn:ogc:def:crs:EPSG::31256"}}.
    if (const Json* crs = member(root, "crs"); crs != nullptr) {
      const Json* properties = member(*crs, "properties");
      const Json* name = properties != nullptr ? member(*properties, "name") : nullptr;
      // A crs of another form is passed over without a message.
      if (name != nullptr && name->is_string()) {
        m_traces.crs = name->get<std::string>();
      }
    }
    // A document without a type, or one that is no object, gives an empty text here and ends in
    // the last branch.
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
      // A bare geometry has no place for properties, so its line gets the defaults.
      read_geometry(root, "the geometry", TraceProperties{});
    } else {
      throw Failure(m_file + ": GeoJSON of type " + quote_text(type) +
                    ", not a FeatureCollection, a Feature or a LineString");
    }
    // Waits for the last feature, so that a property found in many of them is told once.
    warn_of_unread_properties();
    return std::move(m_traces);
  }

private:
  // Gives nullptr for a value that is no object too, so that lookups can be chained without a
  // check of each level. The pointer leads into the document and holds as long as that does. The
  // name has to match in case, unlike in property().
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
      // 2.0 gives 2, while 2.5 gives nothing. The range is checked before the cast, which is
      // undefined for a double that does not fit.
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
    // Anything else, such as true or an array, is no number; the callers turn this into a failure
    // that shows the value.
    return std::nullopt;
  }

  void read_feature(const Json& feature, std::size_t index) {
    std::string where = "feature " + std::to_string(index);
    TraceProperties properties;
    if (const Json* given = member(feature, "properties"); given != nullptr && given->is_object()) {
      // Problems of the properties are told with the bare number of the feature, as its name is
      // known only after this call.
      properties = read_properties(*given, where);
    }
    if (!properties.name.empty()) {
      where += " (" + spelled_out(properties.name) + ")";
    }
    const Json* geometry = member(feature, "geometry");
    // A feature of a layer whose line was deleted, as GIS programs keep it.
    if (type_of(feature) == "Feature" && geometry != nullptr && geometry->is_null()) {
      m_traces.warnings.push_back(warning_of_file(m_file) + where +
                                  ": the feature has no geometry; it is passed over");
      return;
    }
    // Only a geometry that is null is passed over above; a feature without the member at all stops
    // the reading here.
    if (type_of(feature) != "Feature" || geometry == nullptr || !geometry->is_object()) {
      throw Failure(m_file + ": " + where + ": a Feature with a geometry is needed");
    }
    // The name is left out of this `where`, since it goes along in the properties and the trace
    // gets it from there.
    read_geometry(*geometry, "feature " + std::to_string(index), properties);
  }

  // A property as the file names it, in any case; nullptr for none.
  static const Json* property(const Json& given, std::string_view name) {
    // `name` must be in lower case. The library keeps the keys of an object sorted by their bytes,
    // so of "Name" and "name" in one feature the first is taken.
    for (auto item = given.begin(); item != given.end(); ++item) {
      if (lower_case(item.key()) == name) {
        return &item.value();
      }
    }
    return nullptr;
  }

  TraceProperties read_properties(const Json& given, const std::string& where) {
    TraceProperties properties;
    // Does not return: the code below uses the values it checked without a further test.
    const auto fail = [&](const Json& value, const std::string& name, const char* needed) {
      throw Failure(m_file + ": " + where + ": the property " + name + " is " + json_text(value) +
                    ", not " + needed);
    };
    for (auto item = given.begin(); item != given.end(); ++item) {
      const std::string key = lower_case(item.key());
      // Kept in the file's spelling and in the order first met, each spelling once, however many
      // features have it.
      if (!is_read_property(key) &&
          std::find(m_unread.begin(), m_unread.end(), item.key()) == m_unread.end()) {
        m_unread.push_back(item.key());
      }
    }
    if (const Json* name = property(given, "name"); name != nullptr && !name->is_null()) {
      // A name that is no string is shown as JSON: the number 12 becomes "12". The group goes the
      // same way.
      properties.name = name->is_string() ? name->get<std::string>() : json_text(*name);
    }
    if (const Json* group = property(given, "group"); group != nullptr && !group->is_null()) {
      properties.group = group->is_string() ? group->get<std::string>() : json_text(*group);
    }
    if (const Json* plane = property(given, "plane"); plane != nullptr) {
      // An empty field puts the line in plane 1, where it may join lines it
      // does not meet: told.
      properties.plane_missing = plane->is_null();
      properties.plane = plane->is_null() ? std::nullopt : integer_of(*plane);
      // A null plane is allowed and remembered as missing; a value that is there but is no whole
      // number stops the reading.
      if (!properties.plane && !properties.plane_missing) {
        fail(*plane, "plane", "a whole number");
      }
    }
    if (const Json* layer = property(given, "layer"); layer != nullptr && !layer->is_null()) {
      properties.layer = integer_of(*layer);
      if (!properties.layer) {
        fail(*layer, "layer", "a whole number");
      }
    }
    if (const Json* depth = property(given, "depth"); depth != nullptr && !depth->is_null()) {
      properties.depth = number_of(*depth);
      if (!properties.depth) {
        fail(*depth, "depth", "a number");
      }
    }
    for (std::size_t k = 0; k < CONDUIT_VALUE_KINDS; ++k) {
      const std::string name = CONDUIT_VALUE_NAMES[k];
      const Json* value = property(given, name);
      if (value == nullptr || value->is_null()) {
        continue;
      }
      const auto kind = static_cast<ConduitValue>(k);
      // A diameter or a roughness may change along the line: an array of a
      // value for each vertex.
      if (value->is_array() &&
          (kind == ConduitValue::diameter || kind == ConduitValue::roughness)) {
        // The number of values is checked later, in read_geometry, where the vertices are known.
        // An empty array leaves the list empty, which counts as not given.
        std::vector<double>& each = kind == ConduitValue::diameter ? properties.vertex_diameters
                                                                   : properties.vertex_roughnesses;
        for (const Json& item : *value) {
          const std::optional<double> number = number_of(item);
          if (!number) {
            // Shows the whole array, not the item that is no number.
            fail(*value, name, "a number or an array of a number for each vertex");
          }
          each.push_back(*number);
        }
        continue;
      }
      properties.values.given[k] = number_of(*value);
      if (!properties.values.given[k]) {
        fail(*value, name,
             kind == ConduitValue::diameter || kind == ConduitValue::roughness
                 ? "a number or an array of a number for each vertex"
                 : "a number");
      }
    }
    return properties;
  }

  // Takes a key already in lower case. A property that read_properties learns to read has to be
  // added here as well, or it is reported as unread.
  static bool is_read_property(const std::string& key) {
    return key == "name" || key == "group" || key == "plane" || key == "layer" || key == "depth" ||
           std::find(CONDUIT_VALUE_NAMES.begin(), CONDUIT_VALUE_NAMES.end(), key) !=
               CONDUIT_VALUE_NAMES.end();
  }

  void warn_of_unread_properties() {
    if (m_unread.empty()) {
      return;
    }
    std::string names;
    for (std::size_t i = 0; i < m_unread.size(); ++i) {
      names += (i > 0 ? ", " : "") + quote_text(m_unread[i]);
    }
    m_traces.warnings.push_back(
        warning_of_file(m_file) +
        (m_unread.size() == 1 ? "the property " + names + " is not read"
                              : "the properties " + names + " are not read") +
        " (a line is read from its name, group, plane, layer, depth, diameter, tortuosity, "
        "roughness, reynolds_lower, reynolds_upper and exchange)");
  }

  // Checks the geometry and the lists by vertex as a whole before add_line makes a trace of each
  // part.
  void read_geometry(const Json& geometry, const std::string& where,
                     const TraceProperties& properties) {
    const std::string type = type_of(geometry);
    const Json* coordinates = member(geometry, "coordinates");
    // Builds a trace just for its label, so that these messages name the line as those of add_line
    // do.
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
    // The values of the vertices, one for each vertex of every part in
    // order.
    std::size_t vertices = 0;
    if (type == "LineString") {
      vertices = coordinates->size();
    } else {
      for (const Json& part : *coordinates) {
        // A part that is no array counts as no vertices here; add_line refuses it when its turn
        // comes.
        vertices += part.is_array() ? part.size() : 0;
      }
    }
    for (const auto& [each, name] : {std::pair(&properties.vertex_diameters, "diameter"),
                                     std::pair(&properties.vertex_roughnesses, "roughness")}) {
      // Parts of 3 and 2 vertices need 5 values. add_line indexes the lists without a check of its
      // own and relies on this one.
      if (!each->empty() && each->size() != vertices) {
        fail("the property " + std::string(name) + " has " +
             counted(static_cast<std::int64_t>(each->size()), "value") + ", and the line " +
             std::to_string(vertices) + (vertices == 1 ? " vertex" : " vertices") +
             ": give one value, or one for each vertex");
      }
    }
    if (type == "LineString") {
      add_line(*coordinates, where, properties, 0);
      return;
    }
    std::size_t first = 0;
    for (std::size_t part = 0; part < coordinates->size(); ++part) {
      add_line((*coordinates)[part], where + ", part " + std::to_string(part + 1), properties,
               first);
      // With parts of 3 and 2 vertices, `first` is 0 and then 3, so the second part takes values 3
      // and 4. The part is an array here, or add_line would have thrown.
      first += (*coordinates)[part].size();
    }
  }

  // A line of `positions`, whose first vertex is vertex `first` of its
  // feature's values given vertex by vertex.
  void add_line(const Json& positions, const std::string& where, const TraceProperties& properties,
                std::size_t first) {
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
      // Stops at the first entry that is no number. Entries after the third are not looked at, so
      // [1, 2, 3, 4] is read as [1, 2, 3].
      for (std::size_t k = 0; read && k < std::min<std::size_t>(position.size(), 3); ++k) {
        const std::optional<double> number =
            position[k].is_number() ? std::optional(position[k].get<double>()) : std::nullopt;
        read = number.has_value();
        // z.emplace() runs for the third number alone, so a position of two numbers leaves z unset
        // rather than 0.
        if (read) {
          (k == 0 ? vertex.x : k == 1 ? vertex.y : vertex.z.emplace()) = *number;
        }
      }
      if (!read) {
        throw Failure(m_file + ": " + trace.label() + ": vertex " + std::to_string(i + 1) + " is " +
                      json_text(position) + ", not a position of two or three numbers");
      }
      if (!properties.vertex_diameters.empty()) {
        trace.vertex_diameters.push_back(properties.vertex_diameters[first + i]);
      }
      if (!properties.vertex_roughnesses.empty()) {
        trace.vertex_roughnesses.push_back(properties.vertex_roughnesses[first + i]);
      }
      trace.vertices.push_back(vertex);
    }
    // Comes after the loop, as it needs the vertices and their values complete, and before the
    // trace is moved away.
    finish_trace(m_file, trace, properties, m_traces.warnings);
    m_traces.traces.push_back(std::move(trace));
  }

  const std::string& m_file;
  ByteSource& m_source;
  TraceFile m_traces;
  std::vector<std::string> m_unread; // the properties not read, as the file names them
};

} // namespace

TraceFile read_geojson_traces(const std::string& file, ByteSource& source) {
  return GeoJsonReader(file, source).read();
}

} // namespace tubnet
