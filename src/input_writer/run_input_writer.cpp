#include "input_writer/run_input_writer.h"

#include <algorithm>
#include <filesystem>
#include <system_error>
#include <tuple>

#include "app/console_failures.h"
#include "folder_network/folder_network.h"
#include "input/read_input.h"
#include "input_writer/node_cells.h"
#include "input_writer/write_input_file.h"
#include "model/plane_of_node.h"
#include "modflow/grid_placement.h"
#include "modflow/read_model_grid.h"
#include "node_list/node_list.h"
#include "text/byte_source.h"
#include "text/commit_files.h"
#include "text/failure.h"
#include "text/file_path.h"
#include "text/shortest_text.h"
#include "text/text_file_writer.h"
#include "traces/place_traces.h"
#include "traces/read_traces.h"

namespace tubnet {

namespace {

// The node planes of an older INPUT.DAT, as cells that hold a node or a mark.
std::vector<PlaneCell> kept_plane_cells(const std::string& path, const ModelGrid& grid,
                                        std::int32_t& plane_count) {
  ModelState kept;
  FileSource source(path);
  try {
    read_input(kept, source, nullptr, nullptr, true, path);
  } catch (const InputInconsistency& inconsistency) {
    throw Failure(path +
                  ": its node planes cannot be taken: " + describe_inconsistency(inconsistency));
  }
  if (kept.row_count != grid.row_count || kept.column_count != grid.column_count) {
    throw Failure(path + ": its node planes have " + std::to_string(kept.row_count) + " rows and " +
                  std::to_string(kept.column_count) + " columns, the model " +
                  std::to_string(grid.row_count) + " and " + std::to_string(grid.column_count));
  }
  plane_count = std::max(kept.plane_count, 0);
  std::vector<PlaneCell> cells;
  for (std::int32_t p = 1; p <= kept.plane_count; ++p) {
    for (std::int32_t i = 1; i <= kept.row_count; ++i) {
      const std::uint32_t* const row = kept.plane_elevations.row(i, p);
      kept.plane_elevations.for_each_stretch(
          i, p, [&](std::int32_t first, std::int32_t end, bool in_use) {
            if (!in_use) {
              return;
            }
            for (std::int32_t j = first; j < end; ++j) {
              const bool mark = kept.connection_marks(i, j, p);
              if (PlaneElevations::holds_node(row[j - 1]) || mark) {
                cells.push_back(
                    PlaneCell{p, i, j, PlaneElevations::elevation_of(row[j - 1]), mark, 0});
              }
            }
          });
    }
  }
  return cells;
}

// Where tubnet would stop on the file written: the message and, for a node,
// its cell.
std::string describe_stop(const FolderNetwork& network) {
  std::string text = describe_inconsistency(*network.inconsistency);
  const InputInconsistency& stop = *network.inconsistency;
  if (stop.layout == LAYOUT_NODE && stop.value1 >= 1 && stop.value1 <= network.model.node_count) {
    const NodeRow& node = network.model.node_table[static_cast<std::size_t>(stop.value1)];
    text += " (row " + std::to_string(node[MR]) + ", column " + std::to_string(node[MC]) + ")";
  }
  return text;
}

// What a node of the list is and where it lies, for a message: "x 1120,
// y 4995, row 2, column 3, plane 1, elevation 97.5, outside the layers of
// its cell from 95 to 0".
std::string listed_node_facts(const PlaneCell& cell, const NodeList& list,
                              const ModelState& model) {
  std::string facts;
  if (list.by_position) {
    const auto node = std::lower_bound(
        list.nodes.begin(), list.nodes.end(), cell.line,
        [](const ListedNode& listed, std::int64_t line) { return listed.line < line; });
    facts = "x " + shortest_text(node->x) + ", y " + shortest_text(node->y) + ", ";
  }
  facts += "row " + std::to_string(cell.row) + ", column " + std::to_string(cell.column) +
           ", plane " + std::to_string(cell.plane) + ", elevation " + shortest_text(cell.elevation);
  const std::int32_t n = model.node_grid(cell.row, cell.column, cell.plane);
  const std::int32_t layer = n > 0 ? model.node_table[static_cast<std::size_t>(n)][ML] : 0;
  const auto surface = [&](std::int32_t k) {
    return shortest_text(model.layer_surfaces(cell.row, cell.column, k));
  };
  if (layer >= 1 && layer <= model.layer_count) {
    return facts + ", in layer " + std::to_string(layer) + " from " + surface(layer) + " to " +
           surface(layer + 1);
  }
  return facts + ", outside the layers of its cell from " + surface(1) + " to " +
         surface(model.layer_count + 1);
}

// Where tubnet would stop on the file written, told by the lines of the
// list that gave the nodes concerned; empty when the list gave none of them.
std::string describe_stop_in_list(const FolderNetwork& network, const std::vector<PlaneCell>& cells,
                                  const NodeList& list, const std::string& output) {
  const InputInconsistency& stop = *network.inconsistency;
  const ModelState& model = network.model;
  // The cells of the planes concerned.
  std::vector<std::tuple<std::int32_t, std::int32_t, std::int32_t>> places;
  if (stop.layout == LAYOUT_NODE && stop.value1 >= 1 && stop.value1 <= model.node_count) {
    const NodeRow& node = model.node_table[static_cast<std::size_t>(stop.value1)];
    places.emplace_back(PlaneOfNode(model)(stop.value1), node[MR], node[MC]);
  } else if (stop.layout == LAYOUT_CELL) {
    places.emplace_back(stop.value3 - 1, stop.value1, stop.value2);
    places.emplace_back(stop.value3, stop.value1, stop.value2);
  }
  std::vector<const PlaneCell*> listed;
  for (const auto& place : places) {
    const auto found = std::lower_bound(
        cells.begin(), cells.end(), place,
        [](const PlaneCell& cell, const auto& wanted) { return cell.order() < wanted; });
    if (found != cells.end() && found->order() == place && found->line > 0) {
      listed.push_back(&*found);
    }
  }
  if (listed.empty()) {
    return {};
  }
  std::string lines = listed.size() == 1 ? ", line " : ", lines ";
  std::string facts;
  for (std::size_t i = 0; i < listed.size(); ++i) {
    lines += (i > 0 ? " and " : "") + std::to_string(listed[i]->line);
    facts += (i > 0 ? "; " : "") + listed_node_facts(*listed[i], list, model);
  }
  return list.name + lines + ": " + facts + ": " + output +
         " is not written, since tubnet would stop at " +
         (listed.size() == 1 ? "this node: " : "these nodes: ") + describe_inconsistency(stop);
}

} // namespace

int run_input_writer(const InputCommand& command, std::ostream& out, std::ostream& console) {
  return report_console_failures("tubnet-input", console, [&] {
    const ModelGrid grid = read_model_grid(command.model);
    const GridPlacement placement = place_grid(grid, command.origin);
    std::vector<PlaneCell> cells;
    NodeList list;
    std::int32_t plane_count = 1;
    std::string planes_source = "no nodes yet";
    if (!command.node_list.empty()) {
      FileSource source(command.node_list);
      list = read_node_list(command.node_list, source);
      if (const std::string warning = unused_columns_warning(list); !warning.empty()) {
        console << warning << '\n';
      }
      if (list.by_position) {
        out << "origin: " << placement.origin_text << '\n';
      }
      cells = place_listed_nodes(list, grid, placement);
      for (const PlaneCell& cell : cells) {
        plane_count = std::max(plane_count, cell.plane);
      }
      planes_source = "from " + command.node_list;
    } else if (!command.keep_planes.empty()) {
      cells = kept_plane_cells(command.keep_planes, grid, plane_count);
      planes_source = "from " + command.keep_planes;
    }
    if (!command.traces.empty()) {
      std::vector<TraceFile> files;
      bool by_position = list.by_position;
      for (const std::string& path : command.traces) {
        FileSource source(path);
        files.push_back(read_traces(path, source));
        for (const std::string& warning : files.back().warnings) {
          console << warning << '\n';
        }
        for (const Trace& trace : files.back().traces) {
          by_position = by_position || !trace.by_cell;
        }
      }
      if (by_position && !list.by_position) {
        out << "origin: " << placement.origin_text << '\n';
      }
      PlacedTraces placed = place_traces(files, std::move(cells), grid, placement);
      for (const std::string& line : placed.lines) {
        out << line << '\n';
      }
      for (const std::string& warning : placed.warnings) {
        console << warning << '\n';
      }
      cells = std::move(placed.cells);
      for (const PlaneCell& cell : cells) {
        plane_count = std::max(plane_count, cell.plane);
      }
      std::string sources;
      for (const std::string& path : command.traces) {
        sources += (sources.empty() ? "" : ", ") + path;
      }
      planes_source =
          planes_source == "no nodes yet" ? "from " + sources : planes_source + " and " + sources;
    }
    plane_count = std::max(plane_count, command.planes);
    if (plane_count > grid.layer_count) {
      throw Failure(command.output + ": " + std::to_string(plane_count) +
                    " node planes, but the model has " + std::to_string(grid.layer_count) +
                    " layers; tubnet needs a layer for every node plane");
    }
    // Checked once here, before the work, and again as the file is put in
    // place, where another run may have put one meanwhile.
    const auto refuse_existing = [&] {
      return Failure(command.output +
                     ": the file exists; give --replace to replace it (the older "
                     "file is then kept as " +
                     command.output + ".bak)");
    };
    if (std::filesystem::exists(path_of(command.output)) && !command.replace) {
      throw refuse_existing();
    }
    TextFileWriter file(command.output,
                        command.replace ? OlderFile::kept_as_backup : OlderFile::refused);
    const InputSummary summary = write_input_file(file, grid, cells, plane_count, planes_source);
    file.finish();
    // What tubnet will make of it; the file is closed again before it is
    // renamed, which Windows needs.
    const FolderNetwork network = [&] {
      FileSource written(file.temporary_name());
      return build_network_of(written, command.output);
    }();
    if (network.inconsistency) {
      const std::string in_list = describe_stop_in_list(network, cells, list, command.output);
      throw Failure(!in_list.empty()
                        ? in_list
                        : command.output + ": not written, since tubnet would stop at it: " +
                              describe_stop(network));
    }
    for (const Warning& warning : network.warnings) {
      console << warning.text << '\n';
    }
    std::vector<std::string> commit_warnings;
    try {
      commit_warnings = commit_files({&file});
    } catch (const FileExists&) {
      throw refuse_existing();
    }
    for (const std::string& warning : commit_warnings) {
      console << warning << '\n';
    }
    const std::string kept = file.backup_name().empty()
                                 ? std::string()
                                 : "; the older file is kept as " + file.backup_name();
    out << command.output << ": " << grid.row_count << " rows, " << grid.column_count
        << " columns, " << grid.layer_count
        << (grid.layer_count == 1 ? " layer with " : " layers with ")
        << (summary.surfaces_per_cell ? "surfaces given cell by cell" : "uniform surfaces") << ", "
        << plane_count << (plane_count == 1 ? " node plane, " : " node planes, ")
        << summary.node_count << (summary.node_count == 1 ? " node" : " nodes") << kept << '\n';
    return 0;
  });
}

} // namespace tubnet
