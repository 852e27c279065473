#include "view/run_view.h"

#include "run/console_failures.h"
#include "run/folder_network.h"
#include "run/model_folder.h"
#include "text/file_path.h"
#include "text/failure.h"
#include "text/text_file_writer.h"
#include "view/network_vtk.h"
#include "view/view_page.h"

namespace tubnet {

int run_view(const std::filesystem::path& folder, std::ostream& console) {
  return report_console_failures("tubnet-view", console, [&] {
    const FolderNetwork network = build_folder_network(folder);
    for (const Warning& warning : network.warnings) {
      console << warning.text << '\n';
    }
    const std::string vtk_path = file_in(folder, NETWORK_VTK_FILE_NAME);
    // Both files are complete before either replaces an older one, so that a
    // failure leaves the folder as it was.
    TextFileWriter page(file_in(folder, VIEW_PAGE_FILE_NAME));
    const PlaneOfNode plane_of(network.model);
    write_view_page(page, network.model, plane_of, network.inconsistency, network.warnings);
    if (network.inconsistency) {
      page.finish();
      // A VTK file of an earlier input would pass for this one's.
      std::error_code error;
      std::filesystem::remove(path_of(vtk_path), error);
      if (error) {
        throw Failure(vtk_path + ": cannot remove the file (" + error.message() + ")");
      }
      page.replace();
      console << describe_inconsistency(*network.inconsistency) << '\n';
      return 1;
    }
    TextFileWriter vtk(vtk_path);
    write_network_vtk(vtk, network.model, plane_of);
    commit_together({&page, &vtk});
    return 0;
  });
}

} // namespace tubnet
