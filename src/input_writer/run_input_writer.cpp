/*
 * Carries one run from the model's grid to an INPUT.DAT put in place. Nodes come from a node list
 * or an older INPUT.DAT, drawn lines may add more, and the resulting cells are written to a
 * temporary file that is read back as a network. Only when that network is consistent, or a draft
 * was asked for, is the file committed, together with the record of its sources where one can be
 * made. The list and the placed lines are kept until the check, since a stop is explained by the
 * list line or drawn line that gave the node.
 */
#include "input_writer/run_input_writer.h"

#include <algorithm>
#include <filesystem>
#include <optional>
#include <system_error>

#include "app/console_failures.h"
#include "folder_network/folder_network.h"
#include "input_writer/kept_planes.h"
#include "input_writer/stop_description.h"
#include "input_writer/write_input_file.h"
#include "modflow/cell_states.h"
#include "modflow/grid_placement.h"
#include "modflow/read_model_grid.h"
#include "node_list/node_list.h"
#include "sources/node_cells.h"
#include "sources/source_record.h"
#include "text/byte_source.h"
#include "text/commit_files.h"
#include "text/failure.h"
#include "text/file_path.h"
#include "text/text_file_writer.h"
#include "traces/place_traces.h"
#include "traces/read_traces.h"

namespace tubnet {

// A Failure thrown in the body ends up in report_console_failures, which is given the program's
// name and the console for it; the body itself returns only 0. Until commit_files runs, the output
// is just a temporary file.
int run_input_writer(const InputCommand& command, std::ostream& out, std::ostream& console) {
  return report_console_failures("tubnet-input", console, [&] {
    const ModelGrid grid = read_model_grid(command.model);
    const GridPlacement placement = place_grid(grid, command.origin);
    std::vector<PlaneCell> cells;
    std::vector<PlaneCell> value_cells; // of the list's rows that give values alone
    PlacedTraces placed;                // the lines, which name a node where tubnet stops
    NodeList list;
    std::int32_t plane_count = 1;
    // Also the sign that neither a list nor an older file was read: the traces compare against
    // this very text below.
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
      cells = place_listed_nodes(list, grid, placement, &value_cells);
      for (const PlaneCell& cell : cells) {
        plane_count = std::max(plane_count, cell.plane);
      }
      planes_source = "from " + command.node_list;
    } else if (!command.keep_planes.empty()) {
      // Reached only without a node list. It sets plane_count outright instead of raising it, so
      // an older file without planes leaves 0 here.
      cells = kept_plane_cells(command.keep_planes, grid, plane_count);
      planes_source = "from " + command.keep_planes;
    }
    if (!command.traces.empty()) {
      std::vector<TraceFile> files;
      // Starts from the list's answer, so that the origin is printed once even when both the list
      // and a trace use positions.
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
      // The cells are moved in and come back, with the nodes of the lines, in placed.cells;
      // nothing may rely on the content of cells until it is assigned again below.
      placed = place_traces(files, std::move(cells), grid, placement);
      for (const std::string& line : placed.lines) {
        out << line << '\n';
      }
      for (const std::string& warning : placed.warnings) {
        console << warning << '\n';
      }
      // Only the cells leave placed; describe_stop_in_lines still needs its owners and lines.
      cells = std::move(placed.cells);
      for (const PlaneCell& cell : cells) {
        plane_count = std::max(plane_count, cell.plane);
      }
      std::string sources;
      for (const std::string& path : command.traces) {
        sources += (sources.empty() ? "" : ", ") + path;
      }
      // With a list nodes.csv and a trace a.csv this gives "from nodes.csv and a.csv"; with the
      // trace alone, "from a.csv".
      planes_source =
          planes_source == "no nodes yet" ? "from " + sources : planes_source + " and " + sources;
    }
    // Comes after the traces, so that cells already holds the nodes of the lines as well as those
    // of the list.
    join_value_cells(list, value_cells, cells);
    // The option --planes can only raise the count: nodes up to plane 3 with --planes 2 still give
    // 3 planes, with --planes 5 they give 5.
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
      // The most telling explanation wins: first the lines of the list, then the drawn lines, and
      // the bare message when neither gave the node, as with kept planes.
      std::string told = describe_stop_in_list(network, cells, list, command.output);
      if (told.empty()) {
        told = describe_stop_in_lines(network, placed, cells, grid, command.output);
      }
      if (told.empty()) {
        told = command.output +
               ": not written, since tubnet would stop at it: " + describe_stop(network);
      }
      if (!command.draft) {
        throw Failure(told);
      }
      // A draft is written all the same, for tubnet-view to show the node.
      for (const auto& [refused, drafted] :
           {std::pair<std::string, std::string>("is not written, since tubnet would stop at",
                                                "is written as a draft, as --draft asks, "
                                                "although tubnet stops at"),
            std::pair<std::string, std::string>("not written, since tubnet would stop at",
                                                "written as a draft, as --draft asks, "
                                                "although tubnet stops at")}) {
        // The phrases must match those built in stop_description.cpp and in the fallback above
        // word for word; if neither is found, the warning for a draft still says that the file is
        // not written.
        if (const std::size_t at = told.find(refused); at != std::string::npos) {
          told.replace(at, refused.size(), drafted);
          break;
        }
      }
      console << "tubnet-input: warning: " << told << "; tubnet-view shows where\n";
    }
    for (const Warning& warning : network.warnings) {
      console << warning.text << '\n';
    }
    for (const std::string& warning : cell_state_warnings(network.model, grid, "tubnet-input")) {
      console << warning << '\n';
    }
    // The record of the sources beside it, so that tubnet-view and
    // tubnet-cfp take the same.
    const std::string record_name = record_name_for(command.output);
    const NetworkSources sources{command.model, command.origin, command.node_list, command.traces};
    std::vector<std::string> model_files{grid.dis_name};
    if (!grid.name_file.empty()) {
      model_files.insert(model_files.begin(), grid.name_file);
    }
    // Nodes kept from an older file come from no source a record can name,
    // and the older file is usually the one replaced.
    const bool record_written =
        command.keep_planes.empty() &&
        std::all_of(model_files.begin(), model_files.end(), recordable) &&
        recordable(command.output) && recordable(command.node_list) &&
        std::all_of(command.traces.begin(), command.traces.end(), recordable);
    std::optional<TextFileWriter> record;
    if (record_written) {
      record.emplace(record_name);
      // The stamp is taken from the temporary file, since the new output does not yet stand under
      // its own name.
      write_source_record(*record, record_name, command.output, stamp_of(file.temporary_name()),
                          sources, model_files, placement.origin_text);
    } else if (!command.keep_planes.empty()) {
      out << "tubnet-input: the node planes kept from " << command.keep_planes
          << " come from no source that a record names: no record of the sources is written "
             "beside "
          << command.output << ", and tubnet-view and tubnet-cfp must be given them by options\n";
    } else {
      console << "tubnet-input: warning: a file's name holds a line end, which a record of "
                 "the sources cannot hold: none is written, and tubnet-view and tubnet-cfp "
                 "must be given the sources by options\n";
    }
    std::vector<std::string> commit_warnings;
    // File and record are handed over in one call. FileExists here means that a file appeared
    // after the check above, and it is told in the same words as there.
    try {
      commit_warnings =
          record ? commit_files({&file, &*record}) : commit_files({&file}, {record_name});
    } catch (const FileExists&) {
      throw refuse_existing();
    }
    for (const std::string& warning : commit_warnings) {
      console << warning << '\n';
    }
    const std::string kept = file.backup_name().empty()
                                 ? std::string()
                                 : "; the older file is kept as " + file.backup_name();
    // The count of node planes includes empty ones, while the node count leaves out cells that
    // hold a mark alone.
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
