#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "model/input_file.h"
#include "model/input_inconsistency.h"
#include "model/model_state.h"
#include "text/byte_source.h"
#include "warnings/find_warnings.h"

namespace tubnet {

// The network of the model in a folder, built in memory by the same stages as
// a run of tubnet, and the inconsistency that stopped them, if any: then the
// model holds what the stages had done up to it.
struct FolderNetwork {
  ModelState model;
  std::optional<InputInconsistency> inconsistency;
  // What looks wrong in the input although tubnet accepts it.
  std::vector<Warning> warnings;
};

// Reads `folder`/INPUT.DAT and builds its network. Throws Failure as a run of
// tubnet reports it on the console.
FolderNetwork build_folder_network(const std::filesystem::path& folder);

// The same with the text of INPUT.DAT taken from `input`; `file` names it in
// the warnings.
FolderNetwork build_network_of(ByteSource& input, const std::string& file = INPUT_FILE_NAME);

// The network of `folder`/INPUT.DAT as far as the input describes it, with no
// check, for a picture of an inconsistent input; nullopt when the reading
// fails where the stages stopped at the inconsistency.
std::optional<ModelState> build_folder_network_for_drawing(const std::filesystem::path& folder);

} // namespace tubnet
