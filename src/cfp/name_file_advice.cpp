#include "cfp/name_file_advice.h"

#include <set>
#include <system_error>

#include "modflow/name_file.h"
#include "text/file_path.h"

namespace tubnet {

namespace {

// Units below this are kept free: 5 and 6 are the console's in Fortran, and
// the lowest numbers are often taken by the model's own files.
constexpr std::int32_t FIRST_FREE_UNIT = 10;

} // namespace

std::vector<std::string>
name_file_advice(const std::string& name_file,
                 const std::vector<std::pair<std::string, std::filesystem::path>>& files) {
  const NameFile names = read_name_file(name_file);
  const std::filesystem::path folder = path_of(name_file).parent_path();
  std::set<std::int32_t> used = names.units;
  std::vector<std::string> advice;
  for (const auto& [type, file] : files) {
    std::error_code error;
    if (const auto named = names.packages.find(type); named != names.packages.end()) {
      const PackageLine& line = named->second;
      if (std::filesystem::equivalent(folder / path_of(line.path), file, error)) {
        advice.push_back(name_file + " names " + line.path + " as the model's " + type +
                         " file already (unit " + std::to_string(line.unit) + ")");
      } else {
        advice.push_back(name_file + " names " + line.path + " as the model's " + type +
                         " file (unit " + std::to_string(line.unit) + "): name " +
                         name_of(file.filename()) + " there instead, or copy it over " + line.path);
      }
      continue;
    }
    std::int32_t unit = FIRST_FREE_UNIT;
    while (used.count(unit) != 0) {
      ++unit;
    }
    used.insert(unit);
    // The path from the name file's folder, in quotes when it holds a blank.
    std::filesystem::path relative =
        std::filesystem::absolute(file, error)
            .lexically_relative(std::filesystem::absolute(folder.empty() ? "." : folder, error));
    std::string path = name_of(relative.empty() ? file.filename() : relative);
    for (char& c : path) {
      c = c == '\\' ? '/' : c; // which the model reads on every system
    }
    if (path.find(' ') != std::string::npos) {
      path = "\"" + path + "\"";
    }
    advice.push_back(name_file + ": add the line \"" + type + " " + std::to_string(unit) + " " +
                     path + "\" for the model to read " + name_of(file.filename()) + "; unit " +
                     std::to_string(unit) + " is not used there yet");
  }
  return advice;
}

} // namespace tubnet
