/*
 * Settles which folder a program works in and how its files are named in messages.
 * take_folder_argument looks at the caller's `given` flag first, then has folder_of_argument test
 * the path on disk; it sets the folder and the flag only on success, so a refused argument leaves
 * both as they were.
 */
#include "app/argument_folder.h"

#include <system_error>

#include "text/file_path.h"
#include "text/letter_case.h"

namespace tubnet {

namespace {

bool names_file(const std::filesystem::path& path, const char* file_name) {
  return upper_case(name_of(path.filename())) == upper_case(file_name);
}

} // namespace

std::optional<std::filesystem::path>
folder_of_argument(const std::string& argument, const char* file_name, std::string& problem) {
  const std::filesystem::path path = path_of(argument);
  std::error_code error;
  // This overload reports through `error` instead of throwing. A path that cannot be queried is
  // then neither a folder nor a regular file, and ends in the problem text below.
  const std::filesystem::file_status status = std::filesystem::status(path, error);
  if (std::filesystem::is_directory(status)) {
    return path;
  }
  if (std::filesystem::is_regular_file(status) && names_file(path, file_name)) {
    const std::filesystem::path folder = path.parent_path();
    // A bare INPUT.DAT has an empty parent path, which means the working folder.
    return folder.empty() ? std::filesystem::path(".") : folder;
  }
  problem = "\"" + argument + "\" is " +
            (std::filesystem::exists(status)
                 ? "neither a folder nor a file named " + std::string(file_name)
                 : "no folder or file that exists");
  return std::nullopt;
}

std::string take_folder_argument(const std::string& argument, const char* file_name,
                                 std::filesystem::path& folder, bool& given) {
  if (given) {
    return "a second folder \"" + argument + "\"";
  }
  std::string problem;
  const std::optional<std::filesystem::path> found =
      folder_of_argument(argument, file_name, problem);
  if (found) {
    folder = *found;
    given = true;
  }
  return problem;
}

std::string file_in(const std::filesystem::path& folder, const char* name) {
  if (folder.empty() || folder == ".") {
    return name;
  }
  return name_of(folder / name);
}

} // namespace tubnet
