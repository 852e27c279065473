/*
 * Writes the network as one GeoJSON FeatureCollection, assembled line by line as text instead of
 * as a JSON tree in memory. Nodes come first as points, then tubes as lines, and both go through
 * one lambda that places the commas. Results and source values are optional and independent of
 * each other; each adds its own properties when its pointer is not null. Numbers and free text
 * pass through two helpers that keep the output valid JSON.
 */
#include "view/network_geojson.h"

#include <cmath>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "text/shortest_text.h"

namespace tubnet {

namespace {

// A number as JSON writes it; null where there is none.
std::string json_number(const std::optional<double>& value) {
  // JSON has no notation for NaN or infinity, so these become null like a missing value.
  return value && std::isfinite(*value) ? shortest_text(*value) : std::string("null");
}

// A text as a JSON string; a byte that is no UTF-8 (a name of a list in
// another encoding) becomes the replacement character.
std::string json_string(const std::string& text) {
  // An indent of -1 keeps the string on one line, and false leaves UTF-8 letters unescaped. With
  // the library's default error handler, an invalid byte would throw instead.
  return nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

} // namespace

void write_network_geojson(TextFileWriter& file, const ModelState& model,
                           const PlaneOfNode& plane_of, const PlanGeometry& geometry,
                           const CfpResults* results, const NetworkValues* values) {
  const auto node = [&](std::int32_t n) -> const NodeRow& {
    return model.node_table[static_cast<std::size_t>(n)];
  };
  // Gives [x, y, z] in the order GeoJSON asks for, with the elevation third. Tubes call it for
  // both ends, so their ends coincide exactly with the node points.
  const auto position = [&](std::int32_t n) {
    const auto [x, y] =
        geometry.model_point(geometry.column_centre(node(n)[MC]), geometry.row_centre(node(n)[MR]));
    std::string text = "[";
    text += shortest_text(x);
    text += ", ";
    text += shortest_text(y);
    text += ", ";
    text += shortest_text(model.node_elevations[static_cast<std::size_t>(n)][1]);
    text += "]";
    return text;
  };
  file.put_line("{\"type\": \"FeatureCollection\", \"name\": \"TUBNET network\",");
  if (results != nullptr) {
    // Extra members of the collection; the comma at the end is needed because the features always
    // follow.
    file.put_line("\"stress_period\": " + std::to_string(results->step.first) +
                  ", \"time_step\": " + std::to_string(results->step.second) + ",");
  }
  file.put_line("\"features\": [");
  bool first = true;
  // The comma goes before every feature but the first, since JSON allows none after the last. It
  // also lets tubes follow nodes without knowing whether any node was written.
  const auto feature = [&](const std::string& geometry_text, const std::string& properties) {
    file.put_line(std::string(first ? "" : ",") + "{\"type\": \"Feature\", \"geometry\": " +
                  geometry_text + ", \"properties\": {" + properties + "}}");
    first = false;
  };
  for (std::int32_t n = 1; n <= model.node_count; ++n) {
    std::string properties = "\"kind\": \"node\", \"node\": " + std::to_string(n) +
                             ", \"plane\": " + std::to_string(plane_of(n)) +
                             ", \"layer\": " + std::to_string(node(n)[ML]) +
                             ", \"row\": " + std::to_string(node(n)[MR]) +
                             ", \"column\": " + std::to_string(node(n)[MC]);
    if (values != nullptr) {
      // The entries of values are indexed by the node number itself, those of results by the
      // number less one: node 5 is nodes[5] here and nodes[4] below.
      const NodeValues& given = values->nodes[static_cast<std::size_t>(n)];
      properties += ", \"name\": " + (given.name.empty() ? "null" : json_string(given.name)) +
                    ", \"head\": " + json_number(given.head) +
                    ", \"recharge\": " + json_number(given.recharge) +
                    ", \"exchange\": " + json_number(given.exchange);
    }
    if (results != nullptr) {
      const NodeResult& result = results->nodes[static_cast<std::size_t>(n - 1)];
      properties += ", \"conduit_head\": " + json_number(result.head.value) +
                    ", \"matrix_head\": " + json_number(result.matrix_head.value);
    }
    feature("{\"type\": \"Point\", \"coordinates\": " + position(n) + "}", properties);
  }
  for (std::int32_t t = 1; t <= model.tube_count; ++t) {
    const TubeRow& tube = model.tube_table[static_cast<std::size_t>(t)];
    std::string properties = "\"kind\": \"tube\", \"tube\": " + std::to_string(t) +
                             ", \"from\": " + std::to_string(tube[1]) +
                             ", \"to\": " + std::to_string(tube[2]);
    if (values != nullptr) {
      const TubeValues& given = values->tubes[static_cast<std::size_t>(t)];
      // The names are taken by position, so CONDUIT_VALUE_NAMES must keep the order of pipe.
      for (std::size_t k = 0; k < given.pipe.size(); ++k) {
        properties +=
            std::string(", \"") + CONDUIT_VALUE_NAMES[k] + "\": " + json_number(given.pipe[k]);
      }
      // A negative line index means that no line gave this tube; it must be tested before it is
      // used as an index.
      properties +=
          ", \"line\": " +
          (given.line < 0 ? std::string("null")
                          : json_string(values->lines[static_cast<std::size_t>(given.line)].label));
    }
    if (results != nullptr) {
      const TubeResult& result = results->tubes[static_cast<std::size_t>(t - 1)];
      properties += ", \"flow\": " + json_number(result.flow_along_network) +
                    ", \"reynolds\": " + json_number(result.reynolds.value) +
                    ", \"turbulent\": " + (result.turbulent ? "true" : "false");
    }
    // The ends keep the tube's own order of nodes, on which the sign of the flow property depends.
    feature("{\"type\": \"LineString\", \"coordinates\": [" + position(tube[1]) + ", " +
                position(tube[2]) + "]}",
            properties);
  }
  file.put_line("]}");
}

} // namespace tubnet
