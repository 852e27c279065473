#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>

namespace tubnet {
namespace {

const std::filesystem::path SOURCE = std::filesystem::path(TUBNET_SOURCE_DIR);

// The folders of ARCHITECTURE.md's table, each with the folders it may
// include: "| `view/` | ... | `text/`, `model/` |".
std::map<std::string, std::set<std::string>> allowed_includes() {
  std::ifstream file(SOURCE / "ARCHITECTURE.md");
  const std::regex row(R"(^\| `([a-z_]+)/` \|.*\| ([^|]*) \|$)");
  const std::regex folder("`([a-z_]+)/`");
  std::map<std::string, std::set<std::string>> allowed;
  for (std::string line; std::getline(file, line);) {
    std::smatch match;
    if (!std::regex_match(line, match, row)) {
      continue;
    }
    std::set<std::string>& includes = allowed[match[1]];
    includes.insert(match[1]); // its own headers
    const std::string listed = match[2];
    for (auto it = std::sregex_iterator(listed.begin(), listed.end(), folder);
         it != std::sregex_iterator(); ++it) {
      includes.insert((*it)[1]);
    }
  }
  return allowed;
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
            << entry.path().lexically_relative(SOURCE).generic_string() << " includes "
            << match[1] << "/, which ARCHITECTURE.md does not allow for " << folder << "/";
      }
    }
  }
  EXPECT_GT(includes, 100u);
}

} // namespace
} // namespace tubnet
