#include "cfp/run_cfp.h"

#include <algorithm>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <tuple>
#include <utility>
#include <vector>

#include "app/argument_folder.h"
#include "app/console_failures.h"
#include "cfp/check_against_model.h"
#include "cfp/check_cfp_network.h"
#include "cfp/name_file_advice.h"
#include "cfp/pest_command.h"
#include "cfp/pest_files.h"
#include "cfp/write_cfp_file.h"
#include "cfp/write_coc_file.h"
#include "cfp/write_crch_file.h"
#include "fit/observations.h"
#include "folder_network/folder_network.h"
#include "model/input_file.h"
#include "model/network_pieces.h"
#include "modflow/cell_states.h"
#include "modflow/name_file.h"
#include "sources/network_values.h"
#include "sources/node_names.h"
#include "sources/source_record.h"
#include "text/byte_source.h"
#include "text/commit_files.h"
#include "text/failure.h"
#include "text/file_path.h"
#include "text/letter_case.h"
#include "text/message_text.h"
#include "text/number_text.h"
#include "text/shortest_text.h"
#include "text/text_file_writer.h"

namespace tubnet {

namespace {

// A piece of the network without a fixed head solves, but its heads float
// with nothing to hold them but the model's cells: worth a word when the
// network falls apart.
void note_pieces_without_fixed_head(const ModelState& model, const CfpParameters& parameters,
                                    std::ostream& console) {
  const std::vector<NetworkPiece> pieces = find_network_pieces(model);
  if (pieces.size() < 2) {
    return;
  }
  // Indexed by node number, and gives the position of the node's piece in `pieces`. Node numbers
  // beyond the count must have been refused before, as run_cfp does.
  const std::vector<std::int32_t> piece_of = piece_of_each_node(model);
  std::vector<bool> held(pieces.size(), false);
  for (const auto& [node, head] : parameters.fixed_heads) {
    held[static_cast<std::size_t>(piece_of[static_cast<std::size_t>(node)])] = true;
  }
  std::vector<NetworkPiece> free;
  for (std::size_t i = 0; i < pieces.size(); ++i) {
    if (!held[i]) {
      free.push_back(pieces[i]);
    }
  }
  if (!free.empty()) {
    console << "tubnet-cfp: note: " << free.size() << " of the " << pieces.size()
            << " pieces of the network " << (free.size() == 1 ? "holds" : "hold")
            << " no fixed head: " << list_pieces(free) << '\n';
  }
}

// The model's conduit solver holds one value for every two nodes: a large
// network takes memory and time that a modeller should hear of before the
// run (13 000 nodes took 1.3 GB, and no result in 300 s).
void note_dense_matrix(const ModelState& model, std::ostream& console) {
  constexpr std::int32_t NOTED_FROM = 3000;
  if (model.node_count < NOTED_FROM) {
    return;
  }
  const double bytes = 8.0 * static_cast<double>(model.node_count) * model.node_count;
  console << "tubnet-cfp: note: the model's conduit solver holds a matrix of " << model.node_count
          << " x " << model.node_count << " values for the " << model.node_count << " nodes, about "
          << significant_text(bytes / 1e9, 2)
          << " GB, and its time grows as the cube of the nodes: a network so large may run "
             "slowly, or not at all\n";
}

// The share of its cell's recharge of each node given one, by number.
std::map<std::int32_t, std::string> recharge_shares(const ModelState& model,
                                                    const CfpParameters& parameters) {
  std::map<std::int32_t, std::string> shares;
  for (const CfpParameters::NodeShare& given : parameters.recharge) {
    const std::int32_t node = node_of(given.node, model, "tubnet-cfp");
    if (!shares.emplace(node, given.share).second) {
      throw UsageError("tubnet-cfp: --recharge " + given.node.given + ": node " +
                       std::to_string(node) + " there is given a share twice");
    }
  }
  return shares;
}

// The nodes whose values the model writes at every step: the fixed heads,
// the nodes with recharge and those asked for; and the tubes: those at the
// fixed heads and those asked for. Each once, in order.
std::pair<std::vector<std::int32_t>, std::vector<std::int32_t>>
output_of(const ModelState& model, const CfpParameters& parameters,
          const std::map<std::int32_t, std::string>& shares) {
  std::set<std::int32_t> nodes;
  std::set<std::int32_t> tubes;
  for (const auto& [node, head] : parameters.fixed_heads) {
    nodes.insert(node);
    const NodeRow& row = model.node_table[static_cast<std::size_t>(node)];
    for (std::size_t k = 0; k < 6; ++k) {
      if (row[TB1 + k] > 0) {
        tubes.insert(row[TB1 + k]);
      }
    }
  }
  for (const auto& [node, share] : shares) {
    nodes.insert(node);
  }
  for (const NodeReference& node : parameters.output_nodes) {
    nodes.insert(node_of(node, model, "tubnet-cfp"));
  }
  for (const std::int32_t tube : parameters.output_tubes) {
    if (tube > model.tube_count) {
      throw UsageError("tubnet-cfp: --output-tube names tube " + std::to_string(tube) +
                       ", but the network has " + std::to_string(model.tube_count) + " tubes");
    }
    tubes.insert(tube);
  }
  return {std::vector<std::int32_t>(nodes.begin(), nodes.end()),
          std::vector<std::int32_t>(tubes.begin(), tubes.end())};
}

// The values that PEST found, from its file of parameter values, into the
// tubes and nodes whose fields name them.
void take_parameter_values(const std::string& path, const PestParameters& calibrated,
                           NetworkValues& values) {
  FileSource source(path);
  const std::map<std::string, double> found = read_parameter_values(path, source);
  // The groups that were not calibrated are not in the file, and keep their
  // diameters; a parameter of other lines is refused.
  for (const auto& entry : found) {
    if (std::none_of(calibrated.parameters.begin(), calibrated.parameters.end(),
                     [&](const PestParameter& parameter) {
                       return lower_case(parameter.name) == entry.first;
                     })) {
      throw Failure(path + ": the parameter " + entry.first +
                    " is none of the values of these lines: give the file that PEST wrote "
                    "for them");
    }
  }
  const auto value_of = [&](const std::string& name, ConduitValue kind) -> std::optional<double> {
    const auto value = found.find(lower_case(name));
    if (name.empty() || value == found.end()) {
      return std::nullopt;
    }
    if (const std::string problem = conduit_value_problem(kind, value->second); !problem.empty()) {
      throw Failure(path + ": " + name + ": " + problem);
    }
    return value->second;
  };
  for (std::size_t t = 1; t < values.tubes.size(); ++t) {
    for (const auto& [fields, kind] :
         {std::pair(&calibrated.tube_fields, ConduitValue::diameter),
          std::pair(&calibrated.roughness_fields, ConduitValue::roughness)}) {
      if (const std::optional<double> value = value_of((*fields)[t], kind)) {
        values.tubes[t].pipe[static_cast<std::size_t>(static_cast<int>(kind))] = value;
      }
    }
  }
  for (std::size_t n = 1; n < values.nodes.size(); ++n) {
    if (const std::optional<double> value =
            value_of(calibrated.node_fields[n], ConduitValue::exchange)) {
      values.nodes[n].exchange = value;
    }
  }
}

// The files of a calibration by PEST beside TUBNET.CFP: its template, the
// instructions that read TUBNET_FIT.CSV, the control file and the model's
// run; one line on `out` says what they hold.
std::vector<std::unique_ptr<TextFileWriter>>
write_pest_files(const std::filesystem::path& folder, const ModelState& model,
                 const CfpParameters& parameters, const NetworkValues& values,
                 const PestParameters& calibrated, const PestRequest& asked,
                 const ReadSources& read, const NetworkSources& sources,
                 const std::string& name_file, std::ostream& out) {
  if (calibrated.parameters.empty()) {
    throw UsageError("tubnet-cfp: --pest: no tube takes its diameter from a line of the groups "
                     "calibrated");
  }
  if (name_file.empty()) {
    throw UsageError("tubnet-cfp: --pest: the model's run needs its name file; give --model the "
                     "name file, not the DIS file");
  }
  const NameFile names = read_name_file(name_file);
  const auto listing = names.packages.find("LIST");
  if (listing == names.packages.end()) {
    throw Failure(name_file + ": the name file names no LIST file, which tubnet-view reads the "
                              "results from");
  }
  // Paths as the run, in the folder, reaches them; a program named by its
  // path, whichever folder the run is in.
  PestRequest request = asked;
  for (std::string& observed : request.observed) {
    observed = path_from(folder, observed);
  }
  if (request.modflow.find_first_of("/\\") != std::string::npos) {
    request.modflow = name_of(std::filesystem::absolute(path_of(request.modflow)));
  }
  NetworkSources run_sources = sources;
  run_sources.model = path_from(folder, sources.model);
  if (!sources.node_list.empty()) {
    run_sources.node_list = path_from(folder, sources.node_list);
  }
  for (std::string& traces : run_sources.traces) {
    traces = path_from(folder, traces);
  }
  // The series measured must name nodes the network has, a discharge one
  // whose head is fixed: else every run of the model would stop at them.
  std::vector<Observations> files;
  for (const std::string& path : asked.observed) {
    FileSource source(path);
    files.push_back(read_observations(path, source));
    for (ObservedSeries& series : files.back().series) {
      resolve_node_references({&series.node}, &read, "tubnet-cfp");
      const std::int32_t node = node_of(series.node, model, "tubnet-cfp");
      if (series.kind == ObservedSeries::Kind::discharge &&
          parameters.fixed_heads.count(node) == 0) {
        throw Failure(path + ": " + series.name + ": node " + std::to_string(node) +
                      " holds no fixed head in " + CFP_FILE_NAME +
                      ", so no discharge through it is computed");
      }
    }
  }
  const std::vector<PestObservation> observed =
      pest_observations(files, read.grid, request, read.grid.length_unit);
  std::vector<std::unique_ptr<TextFileWriter>> written;
  const auto add = [&](const char* name) -> TextFileWriter& {
    written.push_back(std::make_unique<TextFileWriter>(file_in(folder, name)));
    return *written.back();
  };
  TextFileWriter& templated = add("TUBNET.CFP.TPL");
  templated.put_line("ptf ~");
  write_cfp_file(templated, model, parameters, &values, &calibrated);
  write_pest_instructions(add("TUBNET_FIT.INS"), observed);
  write_pest_control(add("TUBNET.pst"), calibrated, request, observed, pest_model_command());
  const std::string model_file = path_from(folder, name_file);
  const std::string listing_file =
      path_from(folder, name_of(path_of(name_file).parent_path() / path_of(listing->second.path)));
  TextFileWriter& shell = add("tubnet-run.sh");
  write_run_scripts(shell, add("tubnet-run.bat"), request, run_sources, model_file, listing_file);
  std::set<std::string> groups;
  std::string kinds;
  for (const PestParameter& parameter : calibrated.parameters) {
    groups.insert(lower_case(parameter.group));
    if (kinds.find(parameter.kind) == std::string::npos) {
      kinds += (kinds.empty() ? "" : ", ") + parameter.kind;
    }
  }
  out << "tubnet-cfp: TUBNET.pst: "
      << counted(static_cast<std::int64_t>(calibrated.parameters.size()), "parameter") << " ("
      << kinds << ") of " << counted(static_cast<std::int64_t>(groups.size()), "group")
      << " of lines, " << counted(static_cast<std::int64_t>(observed.size()), "measured value")
      << "; the model's run is " << pest_model_command() << " (" << request.modflow
      << ", then tubnet-view): run the calibration there, e.g. pestpp-glm TUBNET.pst\n";
  return written;
}

// A share of the recharge of a cell that takes none: the model holds it
// inactive, or its head constant.
void warn_of_shares_without_recharge(const ModelState& model, const ModelGrid& grid,
                                     const std::map<std::int32_t, std::string>& shares,
                                     std::ostream& console) {
  for (const auto& [node, share] : shares) {
    const NodeRow& row = model.node_table[static_cast<std::size_t>(node)];
    const double ibound = ibound_of(grid, row[MR], row[MC], row[ML]);
    if (ibound <= 0.0) {
      console << "tubnet-cfp: warning: node " << node << " (" << cell_text(row[MR], row[MC])
              << ", layer " << row[ML] << ") takes a share of its cell's recharge, but "
              << grid.bas_name << " holds the cell "
              << (ibound == 0.0 ? "inactive (IBOUND 0)" : "at a constant head (IBOUND below 0)")
              << ": it takes no recharge\n";
    }
  }
}

// The heads and recharge shares of the list's rows, beside the
// options; a node given one both ways is refused.
void take_listed_values(const NetworkValues& values, const std::string& list,
                        CfpParameters& parameters, std::map<std::int32_t, std::string>& shares) {
  for (std::size_t n = 1; n < values.nodes.size(); ++n) {
    const NodeValues& node = values.nodes[n];
    const auto number = static_cast<std::int32_t>(n);
    const auto refuse = [&](const char* option, const char* value) {
      throw UsageError("tubnet-cfp: " + std::string(option) + ": node " + std::to_string(n) +
                       " is given a " + value + " by " + list + ", line " +
                       std::to_string(node.list_line) + " too; give it one way");
    };
    if (node.head && !parameters.fixed_heads.emplace(number, shortest_text(*node.head)).second) {
      refuse("--fixed-head", "head");
    }
    if (node.recharge && !shares.emplace(number, shortest_text(*node.recharge)).second) {
      refuse("--recharge", "share");
    }
  }
}

// A pipe's lower critical Reynolds number must stay below its upper one,
// the one given by its line and the other by the options too.
void check_reynolds(const NetworkValues& values, const CfpParameters& parameters) {
  double lower_option = 0.0;
  double upper_option = 0.0;
  parse_double(parameters.lower_critical_reynolds, lower_option);
  parse_double(parameters.upper_critical_reynolds, upper_option);
  for (std::size_t t = 1; t < values.tubes.size(); ++t) {
    const TubeValues& tube = values.tubes[t];
    const double lower = tube[ConduitValue::reynolds_lower].value_or(lower_option);
    const double upper = tube[ConduitValue::reynolds_upper].value_or(upper_option);
    if (tube.line >= 0 && lower >= upper) {
      const PlacedLine& line = values.lines[static_cast<std::size_t>(tube.line)];
      throw Failure(line.file + ": " + line.label + ": tube " + std::to_string(t) +
                    " takes the lower critical Reynolds number " + shortest_text(lower) +
                    " and the upper " + shortest_text(upper) +
                    ", one of them from the options: the lower must be below the upper");
    }
  }
}

// One line for each line of the files: its tubes, and the values it gave.
std::vector<std::string> line_values(const NetworkValues& values) {
  std::vector<std::string> lines;
  for (std::size_t i = 0; i < values.lines.size(); ++i) {
    const PlacedLine& line = values.lines[i];
    std::string given;
    for (std::size_t k = 0; k < CONDUIT_VALUE_KINDS; ++k) {
      const auto kind = static_cast<ConduitValue>(k);
      std::string value;
      if (const std::vector<double>* each = line.vertex_values(kind); each != nullptr) {
        const auto [low, high] = std::minmax_element(each->begin(), each->end());
        value = *low == *high ? shortest_text(*low)
                              : shortest_text(*low) + " to " + shortest_text(*high);
      } else if (line.values[kind]) {
        value = shortest_text(*line.values[kind]);
      }
      if (!value.empty()) {
        given += (given.empty() ? "" : ", ") + std::string(CONDUIT_VALUE_NAMES[k]) + " " + value;
      }
    }
    lines.push_back(
        line.file + ": " + line.label + ": " + counted(values.tubes_of_line[i], "tube") +
        (given.empty() ? "" : ", ") + given +
        (given.empty() ? "; every value from the options" : "; the other values from the options"));
  }
  return lines;
}

} // namespace

int run_cfp(const CfpCommand& given, std::ostream& out, std::ostream& console) {
  return report_console_failures("tubnet-cfp", console, [&] {
    // The sources that no option names: those that INPUT.DAT was written
    // from, as its record names them.
    CfpCommand command = given;
    std::string notes;
    if (const std::string told =
            take_recorded_sources(command.folder, command.sources, "tubnet-cfp", notes);
        !told.empty()) {
      out << told << '\n';
    }
    if (!notes.empty()) {
      console << notes << '\n';
    }
    if (command.add_to_name_file && command.sources.model.empty()) {
      throw UsageError("tubnet-cfp: --add-to-name-file needs --model with the model's name "
                       "file; see tubnet-cfp --help");
    }
    const std::filesystem::path& folder = command.folder;
    CfpParameters& parameters = command.parameters;
    const std::string& model_path = command.sources.model;
    const bool add_to_name_file = command.add_to_name_file;
    const FolderNetwork network = build_folder_network(folder);
    for (const Warning& warning : network.warnings) {
      console << warning.text << '\n';
    }
    if (network.inconsistency) {
      throw Failure(describe_inconsistency(*network.inconsistency));
    }
    const ModelState& model = network.model;
    check_cfp_network(model);
    std::string name_file;
    std::int32_t periods = 0; // unknown without the model
    std::optional<NetworkValues> values;
    std::optional<ReadSources> read;
    if (!model_path.empty()) {
      read = read_sources(command.sources);
      check_against_model(model, read->grid, model_path);
      for (const std::string& warning : cell_state_warnings(model, read->grid, "tubnet-cfp")) {
        console << warning << '\n';
      }
      name_file = read->grid.name_file;
      periods = read->grid.period_count;
      for (const std::string& warning : read->warnings) {
        console << warning << '\n';
      }
      if (!command.sources.node_list.empty() || !command.sources.traces.empty()) {
        values = network_values(model, *read, file_in(folder, INPUT_FILE_NAME));
      }
    }
    // Nodes named by a row of the list, or by a point.
    std::vector<NodeReference*> references;
    for (CfpParameters::CellHead& head : parameters.fixed_heads_by_cell) {
      references.push_back(&head.cell);
    }
    for (CfpParameters::NodeShare& share : parameters.recharge) {
      references.push_back(&share.node);
    }
    for (NodeReference& node : parameters.output_nodes) {
      references.push_back(&node);
    }
    resolve_node_references(references, read ? &*read : nullptr, "tubnet-cfp");
    // The largest number first: the one a message names.
    if (!parameters.fixed_heads.empty()) {
      node_of(NodeReference{"--fixed-head", {}, parameters.fixed_heads.rbegin()->first}, model,
              "tubnet-cfp");
    }
    // Heads fixed by cell go to the node that the network has there.
    CfpParameters with_heads = parameters;
    for (const CfpParameters::CellHead& cell : parameters.fixed_heads_by_cell) {
      const std::int32_t node = node_of(cell.cell, model, "tubnet-cfp");
      if (!with_heads.fixed_heads.emplace(node, cell.head).second) {
        throw UsageError("tubnet-cfp: --fixed-head " + cell.cell.given + ": node " +
                         std::to_string(node) + " there is given a head twice");
      }
    }
    std::map<std::int32_t, std::string> shares = recharge_shares(model, parameters);
    if (values) {
      take_listed_values(*values, command.sources.node_list, with_heads, shares);
      check_reynolds(*values, with_heads);
      for (const std::string& line : line_values(*values)) {
        out << line << '\n';
      }
    }
    if (read) {
      warn_of_shares_without_recharge(model, read->grid, shares, console);
    }
    const auto [output_nodes, output_tubes] = output_of(model, with_heads, shares);
    note_pieces_without_fixed_head(model, with_heads, console);
    note_dense_matrix(model, console);
    const std::string cfp_file = file_in(folder, CFP_FILE_NAME);
    TextFileWriter file(cfp_file);
    // A calibration: the files PEST reads, or the diameters it found.
    const bool calibrating = command.pest || !command.parameter_file.empty();
    if (calibrating && !values) {
      throw UsageError(std::string("tubnet-cfp: ") + (command.pest ? "--pest" : "--parameters") +
                       " needs the lines that give the pipes: --traces with --model, or the "
                       "record of the sources");
    }
    PestDefaults defaults;
    parse_double(with_heads.diameter, defaults.diameter);
    parse_double(with_heads.roughness, defaults.roughness);
    parse_double(with_heads.exchange_coefficient, defaults.exchange);
    // A file of PEST's values may hold any kind of any group.
    PestRequest every_kind;
    every_kind.roughness = every_kind.exchange = true;
    const PestParameters calibrated =
        command.pest  ? pest_parameters(*values, command.pest_request, defaults)
        : calibrating ? pest_parameters(*values, every_kind, defaults, true)
                      : PestParameters{};
    if (!command.parameter_file.empty()) {
      take_parameter_values(command.parameter_file, calibrated, *values);
    }
    write_cfp_file(file, model, with_heads, values ? &*values : nullptr);
    std::vector<std::unique_ptr<TextFileWriter>> pest_files;
    if (command.pest) {
      pest_files = write_pest_files(folder, model, with_heads, *values, calibrated,
                                    command.pest_request, *read, command.sources, name_file, out);
    }
    // The files of conduit recharge and output go with the CFP file, or an
    // older one of them goes, as it would pass for this run's.
    const std::string crch_path = file_in(folder, CRCH_FILE_NAME);
    const std::string coc_path = file_in(folder, COC_FILE_NAME);
    std::optional<TextFileWriter> crch;
    if (!shares.empty()) {
      if (periods == 0) {
        console << "tubnet-cfp: note: " << CRCH_FILE_NAME
                << " holds stress period 1 alone, as only --model tells the model's stress "
                   "periods; for a model of more, give --model, and each later period keeps "
                   "the shares\n";
      }
      crch.emplace(crch_path);
      write_crch_file(*crch, model, shares, std::max(periods, 1));
    }
    std::optional<TextFileWriter> coc;
    if (!shares.empty() || !parameters.output_nodes.empty() || !parameters.output_tubes.empty()) {
      coc.emplace(coc_path);
      write_coc_file(*coc, output_nodes, output_tubes);
    }
    std::vector<std::pair<std::string, std::filesystem::path>> written{{"CFP", path_of(cfp_file)}};
    std::vector<TextFileWriter*> files{&file};
    std::vector<std::string> removed;
    // A file of conduit recharge or output that this run does not write:
    // why not, what would give it, and whether an older one is there to go.
    struct NotWritten {
      std::string type;
      std::string path;
      const char* why;
      const char* remedy;
      bool older_there;
    };
    std::vector<NotWritten> not_written;
    for (const std::unique_ptr<TextFileWriter>& pest_file : pest_files) {
      files.push_back(pest_file.get());
    }
    for (auto [type, writer, path, why, remedy] :
         {std::tuple("CRCH", crch ? &*crch : nullptr, crch_path,
                     "no node takes a share of the recharge",
                     "give the shares (recharge in the node list, or --recharge)"),
          std::tuple("COC", coc ? &*coc : nullptr, coc_path,
                     "no node takes recharge and no output is named",
                     "name the output (--output-node, --output-tube)")}) {
      if (writer != nullptr) {
        written.emplace_back(type, path_of(path));
        files.push_back(writer);
      } else {
        removed.push_back(path);
        std::error_code error;
        not_written.push_back(
            {type, path, why, remedy, std::filesystem::exists(path_of(path), error)});
      }
    }
    if (add_to_name_file && name_file.empty()) {
      throw UsageError("tubnet-cfp: --add-to-name-file: " + model_path +
                       " is a DIS file; give --model the model's name file");
    }
    // The name file as it is, with the lines it lacks after its own, in its
    // own line ends; its older file kept as its backup.
    std::vector<std::string> added;
    std::optional<TextFileWriter> names;
    if (add_to_name_file) {
      added = name_file_lines(name_file, written);
    }
    if (!added.empty()) {
      FileSource source(name_file);
      std::string text;
      std::vector<char> buffer(std::size_t{1} << 16);
      for (std::size_t count = 0; (count = source.read(buffer.data(), buffer.size())) > 0;) {
        text.append(buffer.data(), count);
      }
      const std::string end = text.find("\r\n") != std::string::npos ? "\r\n" : "\n";
      names.emplace(name_file, OlderFile::kept_as_backup);
      names->put_text(text);
      if (!text.empty() && text.back() != '\n') {
        names->put_text(end);
      }
      for (const std::string& line : added) {
        names->put_text(line + end);
      }
      files.push_back(&*names);
    }
    for (const std::string& warning : commit_files(files, removed)) {
      console << warning << '\n';
    }
    // A file that the name file names and this run does not write stops the
    // model when it starts; the older one went, as it would pass for this
    // run's. Where no name file tells, the older one's going is told.
    std::vector<std::pair<std::string, std::filesystem::path>> not_written_files;
    for (const NotWritten& gone : not_written) {
      not_written_files.emplace_back(gone.type, path_of(gone.path));
    }
    const std::vector<std::pair<std::string, std::int32_t>> named =
        name_file.empty() ? std::vector<std::pair<std::string, std::int32_t>>{}
                          : files_named(name_file, not_written_files);
    for (const NotWritten& gone : not_written) {
      const std::string file_name = name_of(path_of(gone.path).filename());
      const auto line = std::find_if(named.begin(), named.end(), [&gone](const auto& entry) {
        return entry.first == gone.type;
      });
      if (line != named.end()) {
        console << name_file << ": warning: its " << gone.type << " line (unit " << line->second
                << ") names " << file_name << ", which this run does not write, as " << gone.why
                << ": the model stops at the missing file; " << gone.remedy
                << ", or remove the line\n";
      } else if (gone.older_there) {
        console << "tubnet-cfp: note: the older " << file_name
                << " is removed, as this run writes none (" << gone.why
                << ") and it would pass for this run's; a name file that names it stops the "
                   "model\n";
      }
    }
    if (names) {
      std::string lines;
      for (const std::string& line : added) {
        lines += (lines.empty() ? "\"" : ", \"") + line + "\"";
      }
      out << name_file << ": " << (added.size() == 1 ? "the line " : "the lines ") << lines
          << (added.size() == 1 ? " is" : " are") << " added; the older file is kept as "
          << names->backup_name() << '\n';
    } else if (!name_file.empty()) {
      for (const std::string& line : name_file_advice(name_file, written)) {
        out << line << '\n';
      }
    }
    return 0;
  });
}

} // namespace tubnet
