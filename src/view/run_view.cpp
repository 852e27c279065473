#include "view/run_view.h"

#include "run/console_failures.h"
#include "run/folder_network.h"
#include "view/network_vtk.h"
#include "view/view_page.h"

namespace tubnet {

int run_view(const std::filesystem::path& folder, std::ostream& console) {
  return report_console_failures(console, [&] {
    const FolderNetwork network = build_folder_network(folder);
    write_view_page((folder / VIEW_PAGE_FILE_NAME).string(), network.model, network.inconsistency);
    if (network.inconsistency) {
      console << describe_inconsistency(*network.inconsistency) << '\n';
      return 1;
    }
    write_network_vtk((folder / NETWORK_VTK_FILE_NAME).string(), network.model);
    return 0;
  });
}

} // namespace tubnet
