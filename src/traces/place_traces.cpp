/*
 * Turns lines drawn across a model grid into nodes, at most one new node per cell and plane. Cells
 * from a list are entered first, then each line is moved into the grid's frame and walked cell by
 * cell; the first node in a cell stands, and later lines join it there. Nodes, passes, warnings
 * and a summary of each line gather in one result, which is sorted only after the last file.
 * Afterwards a placed line can still give its diameter or roughness at a length along it. Input
 * that cannot be placed ends the whole run with a Failure, doubtful input only adds a warning.
 */
#include "traces/place_traces.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <tuple>
#include <utility>

#include "model/layer_surfaces.h"
#include "model/model_state.h"
#include "modflow/cell_locator.h"
#include "modflow/grid_axis.h"
#include "text/failure.h"
#include "text/message_text.h"
#include "text/shortest_text.h"
#include "traces/cell_node_table.h"
#include "traces/cells_passed.h"

namespace tubnet {

namespace {

// Junctions at differing elevations are told one by one up to this many.
constexpr std::size_t MOST_JUNCTION_WARNINGS = 20;

// The lengths along a line at its vertices, for the elevations between them.
class LineProfile {
public:
  LineProfile(const std::vector<std::pair<double, double>>& points, const Trace& trace)
      : m_trace(trace) {
    double along = 0.0;
    for (std::size_t i = 0; i < points.size(); ++i) {
      if (i > 0) {
        along += std::hypot(points[i].first - points[i - 1].first,
                            points[i].second - points[i - 1].second);
      }
      m_along.push_back(along);
    }
  }
  const std::vector<double>& along() const { return m_along; }
  // The elevation at `along`, between the vertices around it.
  double elevation_at(double along) const {
    // Finds the first vertex strictly beyond `along`. With lengths 0, 10, 30 and elevations 5, 7,
    // 3, a length of 15 lies between the second and third vertex: 7 + (3 - 7) * 5 / 20 = 6. The
    // vertices need a z here, so only lines whose height kind is elevation may ask.
    const auto after = std::upper_bound(m_along.begin(), m_along.end(), along);
    if (after == m_along.begin()) {
      return *m_trace.vertices.front().z;
    }
    // A length at or past the last vertex takes that vertex's elevation; nothing is extrapolated.
    if (after == m_along.end()) {
      return *m_trace.vertices.back().z;
    }
    const auto i = static_cast<std::size_t>(after - m_along.begin());
    const double z0 = *m_trace.vertices[i - 1].z;
    const double z1 = *m_trace.vertices[i].z;
    const double span = m_along[i] - m_along[i - 1];
    return span > 0.0 ? z0 + (z1 - z0) * (along - m_along[i - 1]) / span : z0;
  }

private:
  // Held by reference, so the trace must outlive the profile.
  const Trace& m_trace;
  std::vector<double> m_along;
};

// Holds the state shared by all the files: what one line places decides what later lines find in
// the same cells, so the order of the calls to place() matters.
class TracePlacer {
public:
  TracePlacer(const ModelGrid& grid, const GridPlacement& placement, std::vector<PlaneCell> listed,
              CellPasses passes)
      : m_grid(grid), m_placement(placement), m_keep_passes(passes == CellPasses::kept),
        m_columns(grid.column_widths, grid.column_count), m_rows(grid.row_heights, grid.row_count),
        m_tolerance(edge_tolerance(grid, placement, m_columns, m_rows)),
        m_nodes(grid.column_count) {
    m_placed.cells = std::move(listed);
    // Runs parallel to m_placed.cells: entry i tells which line gave cell i, and the two must grow
    // together.
    m_line_of.assign(m_placed.cells.size(), 0);
    for (std::size_t i = 0; i < m_placed.cells.size(); ++i) {
      const PlaneCell& cell = m_placed.cells[i];
      // The table holds an index plus one, so that 0 can mean an empty cell; readers subtract 1
      // again. If the list names a cell twice, the table points to the later entry.
      m_nodes.node_of(cell.plane, cell.row, cell.column) = CellNodeTable::slot_value(i);
    }
  }

  void place(const TraceFile& file) {
    // Comes before the file's first line is placed, so that degrees are reported as such and not
    // as a line far outside the grid.
    check_for_degrees(file);
    for (const Trace& trace : file.traces) {
      place(file, trace);
    }
  }

  // Call once, after the last file: sorting the cells breaks the indices kept in m_nodes and
  // m_line_of, and the result is moved out.
  PlacedTraces finish() {
    // The counter runs on after the warnings stop: with 25 such junctions, 20 were told and this
    // line reports 5 more.
    if (m_junctions > MOST_JUNCTION_WARNINGS) {
      m_placed.warnings.push_back(
          "warning: " + std::to_string(m_junctions - MOST_JUNCTION_WARNINGS) +
          " more junctions of lines at elevations more than 0.5 % of the layer's thickness "
          "apart are not shown; at each the first line's elevation stands");
    }
    std::sort(m_placed.cells.begin(), m_placed.cells.end(),
              [](const PlaneCell& a, const PlaneCell& b) { return a.order() < b.order(); });
    std::sort(m_placed.owners.begin(), m_placed.owners.end(),
              [](const CellPass& a, const CellPass& b) { return a.order() < b.order(); });
    // A line that comes back to a cell keeps its first pass there.
    std::stable_sort(m_placed.passes.begin(), m_placed.passes.end(),
                     [](const CellPass& a, const CellPass& b) { return a.order() < b.order(); });
    m_placed.passes.erase(
        std::unique(m_placed.passes.begin(), m_placed.passes.end(),
                    [](const CellPass& a, const CellPass& b) { return a.order() == b.order(); }),
        m_placed.passes.end());
    // A member is not moved implicitly on return; without the move the whole result would be
    // copied.
    return std::move(m_placed);
  }

private:
  void place(const TraceFile& file, const Trace& trace);
  // The vertices in the grid's own frame: along the columns and the rows.
  std::vector<std::pair<double, double>> grid_points(const TraceFile& file,
                                                     const Trace& trace) const;
  // The elevation of a line's node in a cell of its chain.
  double elevation(const TraceFile& file, const Trace& trace, const LineProfile& profile,
                   const PassedCell& cell) const;
  void check_for_degrees(const TraceFile& file) const;
  // A warning where the line turns back on itself at a vertex.
  void warn_of_spikes(const TraceFile& file, const Trace& trace,
                      const std::vector<std::pair<double, double>>& points);
  // The layer that `elevation` falls into at a cell, 0 for none.
  std::int32_t layer_at(std::int32_t row, std::int32_t column, double elevation) const {
    // Both faces count as inside, so an elevation on the face shared by two layers goes to the
    // lower layer number. With layer 1 from 10 to 5 and layer 2 from 5 to 0, the elevation 5 gives
    // layer 1.
    for (std::int32_t k = 1; k <= m_grid.layer_count; ++k) {
      if (elevation <= m_grid.top(row, column, k) && elevation >= m_grid.bottom(row, column, k)) {
        return k;
      }
    }
    return 0;
  }

  // The grid and its placement are only referred to and must outlive the placer.
  const ModelGrid& m_grid;
  const GridPlacement& m_placement;
  bool m_keep_passes;
  GridAxis m_columns;
  GridAxis m_rows;
  // Computed from m_columns and m_rows, so it must stay declared after them: members are
  // initialised in the order of declaration.
  double m_tolerance;
  PlacedTraces m_placed;
  CellNodeTable m_nodes;
  // The line that gave each node, counted from 1 over every file; 0 for the list.
  std::vector<std::size_t> m_line_of;
  // Each line placed: its file and how messages name it; [0] stands for the list.
  std::vector<std::pair<std::string, std::string>> m_line_names{{}};
  std::size_t m_junctions = 0; // at elevations too far apart
};

std::vector<std::pair<double, double>> TracePlacer::grid_points(const TraceFile& file,
                                                                const Trace& trace) const {
  // One point per vertex, in the same order: the line profile and the vertex numbers in messages
  // rely on equal indices.
  std::vector<std::pair<double, double>> points;
  points.reserve(trace.vertices.size());
  // Farther out, a point's rounding would be larger than cells: no line
  // drawn for a model reaches so far.
  const double farthest = 1e6 * std::max(m_columns.length(), m_rows.length());
  for (std::size_t i = 0; i < trace.vertices.size(); ++i) {
    const TraceVertex& vertex = trace.vertices[i];
    if (!trace.by_cell) {
      const auto [east, south] = m_placement.grid_point(vertex.x, vertex.y);
      // Written as a negated test so that a coordinate that is not a number fails it too.
      if (!(std::abs(east) <= farthest && std::abs(south) <= farthest)) {
        throw Failure(file.name + ": " + trace.label() + ": vertex " + std::to_string(i + 1) +
                      " at x " + significant_text(vertex.x, 12) + ", y " +
                      significant_text(vertex.y, 12) +
                      " lies more than a million times the grid's size away from it; check "
                      "the coordinates");
      }
      points.emplace_back(east, south);
      continue;
    }
    // A line given by cells passes their centres.
    const auto row = static_cast<std::int32_t>(vertex.y);
    // For a line given by cells, x holds the column and y the row, both counted from 1.
    const auto column = static_cast<std::int32_t>(vertex.x);
    // Checked before the edges are looked up below, which would otherwise be asked for edges that
    // do not exist.
    if (row < 1 || row > m_grid.row_count || column < 1 || column > m_grid.column_count) {
      throw Failure(file.name + ": " + trace.label() + ": " + cell_text(row, column) +
                    " lies outside the grid of " + std::to_string(m_grid.row_count) + " rows and " +
                    std::to_string(m_grid.column_count) + " columns");
    }
    // Edges count from 0 and cells from 1, so column 3 lies between edges 2 and 3; with these at
    // 200 and 300 the point falls at 250.
    points.emplace_back((m_columns.edge(column - 1) + m_columns.edge(column)) / 2.0,
                        (m_rows.edge(row - 1) + m_rows.edge(row)) / 2.0);
  }
  return points;
}

double TracePlacer::elevation(const TraceFile& file, const Trace& trace, const LineProfile& profile,
                              const PassedCell& cell) const {
  switch (trace.height.kind) {
  case TraceHeight::Kind::elevation:
    // The line is sampled halfway along its stretch inside the cell, not at the cell's centre.
    return profile.elevation_at((cell.begin + cell.end) / 2.0);
  case TraceHeight::Kind::layer:
    if (trace.height.layer > m_grid.layer_count) {
      throw Failure(file.name + ": " + trace.label() + ": layer " +
                    std::to_string(trace.height.layer) + ", but the model has " +
                    std::to_string(m_grid.layer_count) + " layers");
    }
    // The middle of the layer in this very cell, so the line follows the layer up and down: a top
    // of 30 and a bottom of 20 give 25.
    return (m_grid.top(cell.row, cell.column, trace.height.layer) +
            m_grid.bottom(cell.row, cell.column, trace.height.layer)) /
           2.0;
  case TraceHeight::Kind::depth:
    // Depth counts downwards from the top of layer 1 in each cell, so the node may end up in any
    // layer or below them all.
    return m_grid.top(cell.row, cell.column, 1) - trace.height.depth;
  }
  return 0.0;
}

void TracePlacer::check_for_degrees(const TraceFile& file) const {
  // A crs that names degrees settles the matter; without one the numbers themselves are judged
  // below.
  if (file.crs_in_degrees()) {
    throw Failure(file.name +
                  ": the file's coordinates are degrees of longitude and latitude "
                  "(its crs is " +
                  file.crs + "): export the layer in the model's projected coordinates");
  }
  bool all_within = true;
  for (const Trace& trace : file.traces) {
    for (const TraceVertex& vertex : trace.vertices) {
      // One vertex beyond the range of degrees clears the suspicion for the whole file, and so
      // does a line given by cells, whose numbers are columns and rows.
      all_within =
          all_within && !trace.by_cell && std::abs(vertex.x) <= 180.0 && std::abs(vertex.y) <= 90.0;
    }
  }
  if (!all_within) {
    return;
  }
  // The grid's corners: in degrees too, if any of them lies within.
  double low_x = 0.0;
  double high_x = 0.0;
  double low_y = 0.0;
  double high_y = 0.0;
  bool first = true;
  // All four corners are needed: on a rotated grid the extremes of x and y may fall on any of
  // them.
  for (const double east : {0.0, m_columns.length()}) {
    for (const double south : {0.0, m_rows.length()}) {
      const auto [x, y] = m_placement.model_point(east, south);
      low_x = first ? x : std::min(low_x, x);
      high_x = first ? x : std::max(high_x, x);
      low_y = first ? y : std::min(low_y, y);
      high_y = first ? y : std::max(high_y, y);
      first = false;
    }
  }
  // Small numbers are refused only if the grid lies wholly clear of the range of degrees. A grid
  // at x 350000 to 352000 is clear of it; one at x 0 to 2000, y 0 to 1500 overlaps it, so small
  // coordinates are plausible there and pass.
  if (high_x < -180.0 || low_x > 180.0 || high_y < -90.0 || low_y > 90.0) {
    throw Failure(file.name +
                  ": every x lies within 180 and every y within 90 of 0, as "
                  "degrees of longitude and latitude do, but the grid lies at x " +
                  significant_text(low_x, 12) + " to " + significant_text(high_x, 12) + ", y " +
                  significant_text(low_y, 12) + " to " + significant_text(high_y, 12) +
                  ": export the layer in the model's projected coordinates");
  }
}

void TracePlacer::warn_of_spikes(const TraceFile& file, const Trace& trace,
                                 const std::vector<std::pair<double, double>>& points) {
  // A turn of more than about 177 degrees at a vertex: a digitising spike,
  // which adds a passage out and back that the cave does not have.
  for (std::size_t i = 1; i + 1 < points.size(); ++i) {
    const double ax = points[i].first - points[i - 1].first;
    const double ay = points[i].second - points[i - 1].second;
    const double bx = points[i + 1].first - points[i].first;
    const double by = points[i + 1].second - points[i].second;
    const double lengths = std::hypot(ax, ay) * std::hypot(bx, by);
    // The dot product equals the product of the lengths times the cosine of the turn. Going from
    // (0, 0) to (10, 0) to (2, 0.1) gives -80 against -0.999 * 80.006 = -79.93, so it is told. The
    // test on the lengths leaves out repeated vertices and tiny steps, whose direction means
    // nothing.
    if (lengths > m_tolerance * m_tolerance && ax * bx + ay * by < -0.999 * lengths) {
      m_placed.warnings.push_back(warning_of_file(file.name) + trace.label() +
                                  ": the line turns back on itself at vertex " +
                                  std::to_string(i + 1) + "; a spike of digitising adds a " +
                                  "passage out and back there: check the vertex");
      // One warning a line is enough; further spikes in it are not looked for.
      return;
    }
  }
}

// The walk over the cells calls `take` for each one, which adds a node or joins the one there. A
// Failure halfway leaves this line partly placed, which does no harm as it also leaves
// place_traces() and the result is dropped.
void TracePlacer::place(const TraceFile& file, const Trace& trace) {
  const std::vector<std::pair<double, double>> points = grid_points(file, trace);
  warn_of_spikes(file, trace, points);
  const LineProfile profile(points, trace);
  // Taken before the name is added: as entry 0 stands for the list, the first line gets 1. Its
  // entry in m_placed.placed is therefore line - 1, the number that passes and owners store.
  const std::size_t line = m_line_names.size();
  m_line_names.emplace_back(file.name, trace.label());
  // This reference holds only until the next line is added to the vector, so it is filled in right
  // here.
  PlacedLine& placed = m_placed.placed.emplace_back();
  placed.file = file.name;
  placed.label = trace.label();
  placed.name = trace.name;
  placed.group = trace.group;
  placed.values = trace.values;
  placed.along = profile.along();
  placed.diameters = trace.vertex_diameters;
  placed.roughnesses = trace.vertex_roughnesses;
  const auto pass = [&](const PassedCell& cell) {
    if (m_keep_passes) {
      // Stores the middle and the length of the stretch: from 12 to 20 along the line gives 16 and
      // 8.
      m_placed.passes.push_back(CellPass{trace.plane, cell.row, cell.column,
                                         static_cast<std::uint32_t>(line - 1),
                                         (cell.begin + cell.end) / 2.0, cell.end - cell.begin});
    }
  };
  std::size_t added = 0;
  // The cell the chain passed last, with the line's elevation there, for a
  // step between neighbours of more than a layer's thickness (survey depths
  // typed as elevations); told once a line.
  std::optional<std::tuple<std::int32_t, std::int32_t, float>> previous;
  bool step_told = false;
  bool revisit_told = false;
  // Compares each cell with the one just before it. In a layer 10 thick, a step from 95 to 80 is
  // told, as 15 exceeds 10; where the new elevation falls into no layer there is no thickness to
  // measure by, and nothing is told.
  const auto check_step = [&](const PassedCell& cell, float kept) {
    if (previous && !step_told) {
      const auto [row, column, before] = *previous;
      const std::int32_t layer = layer_at(cell.row, cell.column, kept);
      const double thickness = layer > 0 ? m_grid.top(cell.row, cell.column, layer) -
                                               m_grid.bottom(cell.row, cell.column, layer)
                                         : 0.0;
      if (layer > 0 &&
          std::abs(static_cast<double>(kept) - static_cast<double>(before)) > thickness) {
        step_told = true;
        m_placed.warnings.push_back(
            warning_of_file(file.name) + trace.label() + ": the line steps from the elevation " +
            shortest_text(before) + " at " + cell_text(row, column) + " to " + shortest_text(kept) +
            " at " + cell_text(cell.row, cell.column) + ", more than the thickness of layer " +
            std::to_string(layer) + " there (" + shortest_text(thickness) +
            "): check the elevations (a depth given as one?)");
      }
    }
    previous.emplace(cell.row, cell.column, kept);
  };
  const auto take = [&](const PassedCell& cell) {
    // A reference into the table: assigning to it further down is what enters a new node.
    std::uint32_t& node = m_nodes.node_of(trace.plane, cell.row, cell.column);
    // A cell that the line passed before keeps its node; a line that comes
    // back to it at another level (a passage over another, drawn as one
    // line) is told, once a line.
    if (node != 0 && m_line_of[node - 1] == line) {
      // The elevation of this return is not kept, so the next cell must not be compared with the
      // cell before it.
      previous.reset();
      const float before = m_placed.cells[node - 1].elevation;
      const auto again = static_cast<float>(elevation(file, trace, profile, cell));
      const std::int32_t layer = layer_at(cell.row, cell.column, before);
      // Outside every layer the thickness is 0, so there any difference at all is told.
      const double thickness = layer > 0 ? m_grid.top(cell.row, cell.column, layer) -
                                               m_grid.bottom(cell.row, cell.column, layer)
                                         : 0.0;
      if (!revisit_told && std::abs(static_cast<double>(again) - static_cast<double>(before)) >
                               NEAR_SHARE_OF_A_LAYER * thickness) {
        revisit_told = true;
        m_placed.warnings.push_back(
            warning_of_file(file.name) + trace.label() + " comes back to " +
            cell_text(cell.row, cell.column) + " at the elevation " + shortest_text(again) +
            ", where it passed at " + shortest_text(before) +
            " before: the cell keeps one node, at " + shortest_text(before) +
            "; a passage over another needs a line, and a plane, of its own");
      }
      // No second pass is recorded. Where the node belongs to another line, a return does not end
      // here but records a pass again, and finish() drops the later one.
      return;
    }
    const double wanted = elevation(file, trace, profile, cell);
    const auto kept = static_cast<float>(wanted);
    // Tested after narrowing to float, the form in which the node is stored, and before anything
    // is recorded for the cell.
    if (!std::isfinite(kept) || kept == NO_NODE) {
      throw Failure(file.name + ": " + trace.label() + ": the elevation " + shortest_text(wanted) +
                    " at " + cell_text(cell.row, cell.column) + " is no elevation of a node");
    }
    // Heights by layer or depth follow the grid's own surfaces, so only typed elevations can show
    // this mistake.
    if (trace.height.kind == TraceHeight::Kind::elevation) {
      check_step(cell, kept);
    }
    // Recorded before new cells and junctions part ways: a line passes cells whose node another
    // line owns, while `owners` below gets only the nodes it adds.
    pass(cell);
    if (node == 0) {
      // The size before the push is the index of the new cell, so this must come first; the pushes
      // to cells and m_line_of belong together.
      node = CellNodeTable::slot_value(m_placed.cells.size());
      m_placed.cells.push_back(PlaneCell{trace.plane, cell.row, cell.column, kept, false, 0});
      m_line_of.push_back(line);
      m_placed.owners.push_back(CellPass{trace.plane, cell.row, cell.column,
                                         static_cast<std::uint32_t>(line - 1),
                                         (cell.begin + cell.end) / 2.0, cell.end - cell.begin});
      ++added;
      return;
    }
    // A junction: the node that was there first stands.
    const std::size_t there = node - 1;
    const std::size_t first_line_index = m_line_of[there];
    // Nodes from the list stand without any comparison of elevations.
    if (first_line_index == 0) {
      return;
    }
    const float first = m_placed.cells[there].elevation;
    const std::int32_t layer = layer_at(cell.row, cell.column, first);
    const double thickness = layer > 0 ? m_grid.top(cell.row, cell.column, layer) -
                                             m_grid.bottom(cell.row, cell.column, layer)
                                       : 0.0;
    // The order of the conditions matters: only a difference that is too large reaches the
    // increment, and it still counts once the limit of warnings is passed.
    if (std::abs(static_cast<double>(first) - static_cast<double>(kept)) >
            NEAR_SHARE_OF_A_LAYER * thickness &&
        ++m_junctions <= MOST_JUNCTION_WARNINGS) {
      // The first line's file is named only if it differs from the current one, which the warning
      // already starts with.
      const auto& [first_file, first_label] = m_line_names[first_line_index];
      const std::string first_line =
          first_file == file.name ? first_label : first_file + ": " + first_label;
      m_placed.warnings.push_back(
          warning_of_file(file.name) + first_line + " and " + trace.label() + " meet in " +
          cell_text(cell.row, cell.column) + " of plane " + std::to_string(trace.plane) +
          " at the elevations " + shortest_text(first) + " and " + shortest_text(kept) +
          ", more than 0.5 % of the layer's thickness apart; the first stands");
    }
  };
  const ChainSummary chain = cells_passed(points, m_columns, m_rows, m_tolerance, take);
  // No cell was passed, so this line has added no node; going on would silently leave it out of
  // the model.
  if (chain.cells == 0) {
    throw Failure(file.name + ": " + trace.label() + " lies wholly outside the grid (" +
                  CellLocator(m_grid, m_placement).extent_text() +
                  "; origin: " + m_placement.origin_text + ")" + file.crs_note());
  }
  if (chain.cut) {
    m_placed.warnings.push_back(warning_of_file(file.name) + trace.label() +
                                " leaves the grid; its stretch outside is cut off");
  }
  const PassedCell& from = chain.first;
  const PassedCell& to = chain.last;
  // Cells passed and nodes added differ where the line joins nodes that were there before.
  m_placed.lines.push_back(
      file.name + ": " + trace.label() + ": plane " + std::to_string(trace.plane) + ", " +
      std::to_string(chain.cells) + " cells, " + std::to_string(added) + " nodes added, " +
      length_text(m_grid, chain.length) + " long, from " + cell_text(from.row, from.column) +
      " to " + cell_text(to.row, to.column));
}

} // namespace

const std::vector<double>* PlacedLine::vertex_values(ConduitValue kind) const {
  const std::vector<double>* each = kind == ConduitValue::diameter    ? &diameters
                                    : kind == ConduitValue::roughness ? &roughnesses
                                                                      : nullptr;
  // An empty list counts as none, so a caller needs only the one test for null.
  return each != nullptr && !each->empty() ? each : nullptr;
}

std::optional<double> PlacedLine::value_at(ConduitValue kind, double at) const {
  const std::vector<double>* each = vertex_values(kind);
  if (each == nullptr) {
    // Without values at the vertices, the single value for the whole line applies, which may
    // itself be absent.
    return values[kind];
  }
  // `at` is a length along the line, measured as in `along`, and each vertex needs its value. With
  // lengths 0 and 50 and diameters 1 and 2, a length of 20 gives 1 + 1 * 20 / 50 = 1.4. Before the
  // first or past the last vertex, the end value holds.
  const auto after = std::upper_bound(along.begin(), along.end(), at);
  if (after == along.begin()) {
    return each->front();
  }
  if (after == along.end()) {
    return each->back();
  }
  const auto i = static_cast<std::size_t>(after - along.begin());
  const double span = along[i] - along[i - 1];
  const double before = (*each)[i - 1];
  return span > 0.0 ? before + ((*each)[i] - before) * (at - along[i - 1]) / span : before;
}

PlacedTraces place_traces(const std::vector<TraceFile>& files, std::vector<PlaneCell> listed,
                          const ModelGrid& grid, const GridPlacement& placement,
                          CellPasses passes) {
  // The listed cells go in before any file, so they win over every line; among the lines, the
  // earlier file and the earlier line in it win.
  TracePlacer placer(grid, placement, std::move(listed), passes);
  for (const TraceFile& file : files) {
    placer.place(file);
  }
  return placer.finish();
}

} // namespace tubnet
