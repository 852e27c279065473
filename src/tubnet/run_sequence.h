#pragma once

#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "model/model_state.h"
#include "text/byte_source.h"

namespace tubnet {

// Every stage of a run in order, on `model`, reading INPUT.DAT from `input`
// and writing the listing at `listing_path`. Ends early by
// InputInconsistency or Failure. Returns the warnings of putting the
// listing in place (see commit_files).
std::vector<std::string> run_stages(ModelState& model, ByteSource& input,
                                    const std::string& listing_path);

// One whole run in `folder`: reads INPUT.DAT there and writes the listing or
// the error file there. Returns the exit status: 0 after a normal end and
// after the error file; 1 after a failure of reading, writing or memory,
// which is reported as one line on `console`. When the error file is
// written, `error_message`, if given, gets its name and message in one line,
// e.g. "TUBNET_ERROR.LST: NODE HEIGHT NOT WITHIN LAYERS, CHECK NODE 9".
int run_tubnet(const std::filesystem::path& folder, std::ostream& console,
               std::string* error_message = nullptr);

// The same in the working folder, with the text of INPUT.DAT taken from
// `input`.
int run_tubnet(ByteSource& input, std::ostream& console);

} // namespace tubnet
