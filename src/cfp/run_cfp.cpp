#include "cfp/run_cfp.h"

#include "app/argument_folder.h"
#include "app/console_failures.h"
#include "cfp/check_against_model.h"
#include "cfp/check_cfp_network.h"
#include "cfp/name_file_advice.h"
#include "cfp/write_cfp_file.h"
#include "folder_network/folder_network.h"
#include "model/network_pieces.h"
#include "modflow/read_model_grid.h"
#include "text/commit_files.h"
#include "text/failure.h"
#include "text/file_path.h"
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

} // namespace

int run_cfp(const std::filesystem::path& folder, const CfpParameters& parameters,
            const std::string& model_path, std::ostream& out, std::ostream& console) {
  return report_console_failures("tubnet-cfp", console, [&] {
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
    if (!model_path.empty()) {
      const ModelGrid grid = read_model_grid(model_path);
      check_against_model(model, grid, model_path);
      name_file = grid.name_file;
    }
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
    note_pieces_without_fixed_head(model, with_heads, console);
    const std::string cfp_file = file_in(folder, CFP_FILE_NAME);
    TextFileWriter file(cfp_file);
    write_cfp_file(file, model, with_heads);
    for (const std::string& warning : commit_files({&file})) {
      console << warning << '\n';
    }
    if (!name_file.empty()) {
      out << name_file_advice(name_file, path_of(cfp_file)) << '\n';
    }
    return 0;
  });
}

} // namespace tubnet
