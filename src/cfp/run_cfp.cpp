#include "cfp/run_cfp.h"

#include "cfp/check_against_model.h"
#include "cfp/check_cfp_network.h"
#include "cfp/write_cfp_file.h"
#include "run/console_failures.h"
#include "modflow/read_model_grid.h"
#include "run/folder_network.h"

namespace tubnet {

int run_cfp(const std::filesystem::path& folder, const CfpParameters& parameters,
            const std::string& model_path, std::ostream& console) {
  return report_console_failures("tubnet-cfp", console, [&] {
    const FolderNetwork network = build_folder_network(folder);
    for (const Warning& warning : network.warnings) {
      console << warning.text << '\n';
    }
    if (network.inconsistency) {
      console << describe_inconsistency(*network.inconsistency) << '\n';
      return 1;
    }
    const ModelState& model = network.model;
    if (const std::optional<std::string> problem = check_cfp_network(model)) {
      console << "tubnet-cfp: " << *problem << '\n';
      return 1;
    }
    if (!model_path.empty()) {
      if (const std::optional<std::string> problem =
              check_against_model(model, read_model_grid(model_path))) {
        console << "tubnet-cfp: " << *problem << '\n';
        return 1;
      }
    }
    if (!parameters.fixed_heads.empty() &&
        parameters.fixed_heads.rbegin()->first > model.node_count) {
      console << "tubnet-cfp: --fixed-head names node " << parameters.fixed_heads.rbegin()->first
              << ", but the network has " << model.node_count << " nodes\n";
      return 2;
    }
    write_cfp_file((folder / CFP_FILE_NAME).string(), model, parameters);
    return 0;
  });
}

} // namespace tubnet
