#include "cfp/name_file_advice.h"

#include <system_error>

#include "modflow/name_file.h"
#include "text/file_path.h"

namespace tubnet {

namespace {

// Units below this are kept free: 5 and 6 are the console's in Fortran, and
// the lowest numbers are often taken by the model's own files.
constexpr std::int32_t FIRST_FREE_UNIT = 10;

} // namespace

std::string name_file_advice(const std::string& name_file, const std::filesystem::path& cfp_file) {
  const NameFile names = read_name_file(name_file);
  const std::filesystem::path folder = path_of(name_file).parent_path();
  std::error_code error;
  if (names.cfp_unit != 0) {
    const std::filesystem::path named = folder / path_of(names.cfp_path);
    if (std::filesystem::equivalent(named, cfp_file, error)) {
      return name_file + " names " + names.cfp_path + " as the model's CFP file already (unit " +
             std::to_string(names.cfp_unit) + ")";
    }
    return name_file + " names " + names.cfp_path + " as the model's CFP file (unit " +
           std::to_string(names.cfp_unit) + "): name " + name_of(cfp_file.filename()) +
           " there instead, or copy it over " + names.cfp_path;
  }
  std::int32_t unit = FIRST_FREE_UNIT;
  while (names.units.count(unit) != 0) {
    ++unit;
  }
  // The path from the name file's folder, in quotes when it holds a blank.
  std::filesystem::path relative =
      std::filesystem::absolute(cfp_file, error)
          .lexically_relative(std::filesystem::absolute(folder.empty() ? "." : folder, error));
  std::string path = name_of(relative.empty() ? cfp_file.filename() : relative);
  for (char& c : path) {
    c = c == '\\' ? '/' : c; // which the model reads on every system
  }
  if (path.find(' ') != std::string::npos) {
    path = "\"" + path + "\"";
  }
  return name_file + ": add the line \"CFP " + std::to_string(unit) + " " + path +
         "\" for the model to read " + name_of(cfp_file.filename()) + "; unit " +
         std::to_string(unit) + " is not used there yet";
}

} // namespace tubnet
