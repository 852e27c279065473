#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <string>

#include "checker_support.h"
#include "test_support.h"

namespace tubnet {
namespace {

using testing::lines_of;

std::string trimmed(const std::string& text) {
  const std::size_t first = text.find_first_not_of(' ');
  if (first == std::string::npos) {
    return {};
  }
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// Every message that an end-to-end case shows, on the console of any of the
// programs or in an error file, is one the user guide explains.
TEST(UserGuide, DocumentsEveryMessageOfTheCases) {
  const std::filesystem::path cases = std::filesystem::path(TUBNET_SOURCE_DIR) / "tests" / "cases";
  std::size_t messages = 0;
  for (const auto& entry : std::filesystem::directory_iterator(cases)) {
    std::vector<std::string> shown;
    if (std::filesystem::exists(entry.path() / "console")) {
      shown = lines_of((entry.path() / "console").string());
    }
    // An error file written by the case's run, not one kept from before it.
    const std::filesystem::path error_file = entry.path() / "after" / "TUBNET_ERROR.LST";
    if (std::filesystem::exists(error_file) &&
        !std::filesystem::exists(entry.path() / "before" / "TUBNET_ERROR.LST")) {
      shown.push_back(trimmed(lines_of(error_file.string()).at(1)));
    }
    for (std::string message : shown) {
      ++messages;
      // The guide names INPUT.DAT in the warnings, where tubnet-input names
      // the file it writes.
      static const std::regex other_file(
          R"(^[^ :,]+\.[^ :,]+((, line [0-9]+)?: (warning|note): ))");
      message = std::regex_replace(message, other_file, "INPUT.DAT$1");
      EXPECT_TRUE(testing::guide_documents(message))
          << entry.path().filename().string() << ": not in the user guide: " << message;
    }
  }
  EXPECT_GT(messages, 20u);
}

} // namespace
} // namespace tubnet
