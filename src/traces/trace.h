#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "model/conduit_values.h"

namespace tubnet {

// A vertex of a conduit drawn as a line: a point in the model's coordinates,
// or, for a line given by cells, the row and column of a cell (y and x); with
// its elevation when the file gives one.
struct TraceVertex {
  double x = 0.0;
  double y = 0.0;
  std::optional<double> z;
};

// How the nodes of a line without elevations get theirs: the middle of a
// layer's thickness at each cell, or a depth below the top surface.
struct TraceHeight {
  enum class Kind { elevation, layer, depth };
  Kind kind = Kind::elevation;
  std::int32_t layer = 0; // for Kind::layer
  double depth = 0.0;     // for Kind::depth
};

// A conduit drawn as a line, as a trace file gives it.
struct Trace {
  std::string name;  // as the file names it; may be empty
  std::string group; // of lines calibrated as one (the group property); may be empty
  std::string where; // where the file gives it, for messages: "feature 3", "line 12"
  std::int32_t plane = 1;
  bool by_cell = false; // vertices are cells: x the column, y the row
  std::vector<TraceVertex> vertices;
  TraceHeight height;
  // The values of CFP the line gives its pipes and nodes; a diameter or a
  // roughness given vertex by vertex is not among them, but here, a value
  // for each vertex (else empty).
  ConduitValues values;
  std::vector<double> vertex_diameters;
  std::vector<double> vertex_roughnesses;

  // How messages name it: "feature 3 (Main passage)", or "line 12"; a
  // control character of the name spelled out.
  std::string label() const;
};

// The lines of a trace file, in the order the file gives them.
struct TraceFile {
  std::string name; // the file as messages name it
  std::vector<Trace> traces;
  // The name of the coordinate system that the file states (the crs of a
  // GeoJSON file, as GIS programs write it); empty when it states none.
  std::string crs;
  // What the reader passed over or took as it stood, one line each, for
  // the console: "lines.geojson: warning: ...".
  std::vector<std::string> warnings;

  // Whether `crs` names one of longitude and latitude in degrees (CRS84,
  // WGS 84 and the other common geographic systems by their EPSG codes).
  bool crs_in_degrees() const;
  // " (the file's crs: NAME)" for a message, or "" without one.
  std::string crs_note() const;
};

} // namespace tubnet
