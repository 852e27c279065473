/*
 * Turns a program argument into the folder to work in, and a folder with a file name into the text
 * that opens and names the file.
 */
#include "run/model_folder.h"

#include <system_error>

#include "model/input_file.h"
#include "text/file_path.h"
#include "text/letter_case.h"

namespace tubnet {

namespace {

bool names_input_file(const std::filesystem::path& path) {
  return upper_case(name_of(path.filename())) == INPUT_FILE_NAME;
}

} // namespace

std::optional<std::filesystem::path> folder_of_argument(const std::string& argument,
                                                        std::string& problem) {
  const std::filesystem::path path = path_of(argument);
  std::error_code error;
  // With an error_code a missing path gives a status rather than an exception; the tests below and
  // the choice of message all use this one status.
  const std::filesystem::file_status status = std::filesystem::status(path, error);
  if (std::filesystem::is_directory(status)) {
    return path;
  }
  if (std::filesystem::is_regular_file(status) && names_input_file(path)) {
    const std::filesystem::path folder = path.parent_path();
    // A bare "INPUT.DAT" has no parent path, so the working folder stands in; "m/INPUT.DAT" gives
    // "m".
    return folder.empty() ? std::filesystem::path(".") : folder;
  }
  problem = "\"" + argument + "\" is " +
            (std::filesystem::exists(status) ? "neither a folder nor a file named " +
                                                   std::string(INPUT_FILE_NAME)
                                             : "no folder or file that exists");
  return std::nullopt;
}

std::string file_in(const std::filesystem::path& folder, const char* name) {
  if (folder.empty() || folder == ".") {
    return name;
  }
  return name_of(folder / name);
}

} // namespace tubnet
