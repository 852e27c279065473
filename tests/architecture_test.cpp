#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace tubnet {
namespace {

const std::filesystem::path SOURCE = std::filesystem::path(TUBNET_SOURCE_DIR);

// The folders of ARCHITECTURE.md's table in its order, each with the
// folders it may include: "| `view/` | ... | `text/`, `model/` |".
std::vector<std::pair<std::string, std::set<std::string>>> table_rows() {
  std::ifstream file(SOURCE / "ARCHITECTURE.md");
  const std::regex row(R"(^\| `([a-z_]+)/` \|.*\| ([^|]*) \|$)");
  const std::regex folder("`([a-z_]+)/`");
  std::vector<std::pair<std::string, std::set<std::string>>> rows;
  for (std::string line; std::getline(file, line);) {
    std::smatch match;
    if (!std::regex_match(line, match, row)) {
      continue;
    }
    std::set<std::string> includes;
    const std::string listed = match[2];
    for (auto it = std::sregex_iterator(listed.begin(), listed.end(), folder);
         it != std::sregex_iterator(); ++it) {
      includes.insert((*it)[1]);
    }
    rows.emplace_back(match[1], includes);
  }
  return rows;
}

std::map<std::string, std::set<std::string>> allowed_includes() {
  std::map<std::string, std::set<std::string>> allowed;
  for (auto [folder, includes] : table_rows()) {
    includes.insert(folder); // its own headers
    allowed[folder] = includes;
  }
  return allowed;
}

// The includes run one way: each folder of the table includes only folders
// of the rows above it.
TEST(Architecture, EveryFolderIncludesOnlyFoldersAboveIt) {
  const auto rows = table_rows();
  std::set<std::string> above;
  for (const auto& [folder, includes] : rows) {
    for (const std::string& included : includes) {
      EXPECT_TRUE(above.count(included) == 1)
          << folder << "/ may include " << included << "/, which is not above it in the table";
    }
    above.insert(folder);
  }
  EXPECT_GT(rows.size(), 10u);
}

// text/ stands on the standard library alone: its files include no header
// of the system or of another library, but for the files of one platform
// (NAME-posix.cpp, NAME-win32.cpp).
TEST(Architecture, TextUsesTheStandardLibraryOnly) {
  const std::regex other(R"(^#include <([^>]*[./][^>]*)>)");
  std::size_t files = 0;
  for (const auto& entry : std::filesystem::directory_iterator(SOURCE / "src" / "text")) {
    const std::string name = entry.path().filename().string();
    if (name.find("-posix.") != std::string::npos || name.find("-win32.") != std::string::npos) {
      continue;
    }
    ++files;
    std::ifstream file(entry.path());
    for (std::string line; std::getline(file, line);) {
      std::smatch match;
      EXPECT_FALSE(std::regex_search(line, match, other))
          << "src/text/" << name << " includes <" << match[1]
          << ">, which is no header of the standard library";
    }
  }
  EXPECT_GT(files, 20u);
}

// Every #include of a project header in src/ is one that the table allows
// for the folder of the file, and every folder of src/ is in the table.
TEST(Architecture, EveryIncludeIsOneTheTableAllows) {
  const auto allowed = allowed_includes();
  ASSERT_GT(allowed.size(), 10u) << "ARCHITECTURE.md holds no table of folders";
  const std::regex include(R"(^#include "([a-z_]+)/)");
  std::size_t includes = 0;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(SOURCE / "src")) {
    if (!entry.is_regular_file()) {
      continue;
    }
    const std::string folder =
        entry.path().parent_path().lexically_relative(SOURCE / "src").generic_string();
    const auto rule = allowed.find(folder);
    ASSERT_NE(rule, allowed.end()) << "src/" << folder << "/ is not in ARCHITECTURE.md's table";
    std::ifstream file(entry.path());
    for (std::string line; std::getline(file, line);) {
      std::smatch match;
      if (std::regex_search(line, match, include)) {
        ++includes;
        EXPECT_TRUE(rule->second.count(match[1]) == 1)
            << entry.path().lexically_relative(SOURCE).generic_string() << " includes " << match[1]
            << "/, which ARCHITECTURE.md does not allow for " << folder << "/";
      }
    }
  }
  EXPECT_GT(includes, 100u);
}

} // namespace
} // namespace tubnet
