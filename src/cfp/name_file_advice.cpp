#include "cfp/name_file_advice.h"

#include <set>
#include <system_error>

#include "modflow/name_file.h"
#include "text/failure.h"
#include "text/file_path.h"

namespace tubnet {

namespace {

// Units below this are kept free: 5 and 6 are the console's in Fortran, and
// the lowest numbers are often taken by the model's own files.
constexpr std::int32_t FIRST_FREE_UNIT = 10;

} // namespace

namespace {

// What the name file needs for one file: nothing (it names the file), a
// line to add, or another file that its line of the type names.
struct FileNeed {
  enum class Kind { named, added, other } kind;
  std::string type;
  std::filesystem::path file;
  std::int32_t unit = 0;
  std::string path; // of the line to add, or of the other file
};

std::vector<FileNeed>
needs_of(const std::string& name_file,
         const std::vector<std::pair<std::string, std::filesystem::path>>& files) {
  const NameFile names = read_name_file(name_file);
  const std::filesystem::path folder = path_of(name_file).parent_path();
  std::set<std::int32_t> used = names.units;
  std::vector<FileNeed> needs;
  for (const auto& [type, file] : files) {
    std::error_code error;
    if (const auto named = names.packages.find(type); named != names.packages.end()) {
      const PackageLine& line = named->second;
      const std::filesystem::path named_path = folder / path_of(line.path);
      bool same = std::filesystem::equivalent(named_path, file, error);
      if (error) {
        // A file not there yet, or gone: the same where both paths lead to
        // one place.
        std::error_code first;
        std::error_code second;
        same = std::filesystem::weakly_canonical(named_path, first) ==
                   std::filesystem::weakly_canonical(file, second) &&
               !first && !second;
      }
      needs.push_back(
          {same ? FileNeed::Kind::named : FileNeed::Kind::other, type, file, line.unit, line.path});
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
    needs.push_back({FileNeed::Kind::added, type, file, unit, path});
  }
  return needs;
}

std::string other_file_text(const std::string& name_file, const FileNeed& need) {
  return name_file + " names " + need.path + " as the model's " + need.type + " file (unit " +
         std::to_string(need.unit) + "): name " + name_of(need.file.filename()) +
         " there instead, or copy it over " + need.path;
}

} // namespace

std::vector<std::string>
name_file_advice(const std::string& name_file,
                 const std::vector<std::pair<std::string, std::filesystem::path>>& files) {
  std::vector<std::string> advice;
  for (const FileNeed& need : needs_of(name_file, files)) {
    switch (need.kind) {
    case FileNeed::Kind::named:
      advice.push_back(name_file + " names " + need.path + " as the model's " + need.type +
                       " file already (unit " + std::to_string(need.unit) + ")");
      break;
    case FileNeed::Kind::other:
      advice.push_back(other_file_text(name_file, need));
      break;
    case FileNeed::Kind::added:
      advice.push_back(name_file + ": add the line \"" + need.type + " " +
                       std::to_string(need.unit) + " " + need.path + "\" for the model to read " +
                       name_of(need.file.filename()) + "; unit " + std::to_string(need.unit) +
                       " is not used there yet");
      break;
    }
  }
  return advice;
}

std::vector<std::string>
name_file_lines(const std::string& name_file,
                const std::vector<std::pair<std::string, std::filesystem::path>>& files) {
  std::vector<std::string> lines;
  for (const FileNeed& need : needs_of(name_file, files)) {
    if (need.kind == FileNeed::Kind::other) {
      throw Failure("tubnet-cfp: --add-to-name-file: " + other_file_text(name_file, need));
    }
    if (need.kind == FileNeed::Kind::added) {
      lines.push_back(need.type + " " + std::to_string(need.unit) + " " + need.path);
    }
  }
  return lines;
}

std::vector<std::pair<std::string, std::int32_t>>
files_named(const std::string& name_file,
            const std::vector<std::pair<std::string, std::filesystem::path>>& files) {
  std::vector<std::pair<std::string, std::int32_t>> named;
  for (const FileNeed& need : needs_of(name_file, files)) {
    if (need.kind == FileNeed::Kind::named) {
      named.emplace_back(need.type, need.unit);
    }
  }
  return named;
}

} // namespace tubnet
