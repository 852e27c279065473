#include "tubnet/run_sequence.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "test_support.h"
#include "text/byte_source.h"

namespace tubnet {
namespace {

using testing::read_file;
using testing::write_file;

// Every failure the console can report: exit status 1, the one line naming
// the file (and for input the line and the text), no error file, the older
// listing untouched and nothing half-written left behind.
TEST(ConsoleFailures, EachEndsTheRunWithOneLineAndNoFile) {
  struct Case {
    const char* name;
    const char* input;
    const char* message;
    const char* blocking_folder; // a folder in the way of an output file, or nullptr
  };
  const char* const good_model = "1 2\n1\nTOP\n100\nBOTTOM\n0\nPLANE\n50 50\n";
  const Case cases[] = {
      {"ends before the row count", "",
       "INPUT.DAT: the file ends before the number of rows is read", nullptr},
      {"ends before the column count", "3\n",
       "INPUT.DAT: the file ends before the number of columns is read", nullptr},
      {"ends before the layer line", "3 4\n",
       "INPUT.DAT: the file ends before the layer line is read", nullptr},
      {"ends before a surface label", "1 2\n1\n",
       "INPUT.DAT: the file ends before the label of layer surface 1 is read", nullptr},
      {"ends before a uniform surface", "1 2\n1\nTOP\n100\nBOTTOM\n",
       "INPUT.DAT: the file ends before layer surface 2 is read", nullptr},
      {"ends inside a surface row", "2 2\n-1\nTOP\n1 2\n3\n",
       "INPUT.DAT: the file ends before layer surface 1, row 2 is complete", nullptr},
      {"ends before a plane label", "1 2\n1\nTOP\n100\nBOTTOM\n0\n",
       "INPUT.DAT: the file ends before the label of node plane 1 is read", nullptr},
      {"ends inside a plane row", "1 2\n1\nTOP\n100\nBOTTOM\n0\nPLANE\n50\n",
       "INPUT.DAT: the file ends before node plane 1, row 1 is complete", nullptr},
      {"bad integer", "1 2.5\n", "INPUT.DAT, line 1: \"2.5\" is not an integer (number of columns)",
       nullptr},
      {"bad layer count", "1 2\nL1\n",
       "INPUT.DAT, line 2: \"L1\" is not an integer (number of layers)", nullptr},
      {"bad real", "1 2\n1\nTOP\n1OO\n",
       "INPUT.DAT, line 4: \"1OO\" is not a number (layer surface 1)", nullptr},
      {"real out of range", "1 2\n-1\nTOP\n1 -4e38\n",
       "INPUT.DAT, line 4: \"-4e38\" is out of range (layer surface 1, row 1, column 2)", nullptr},
      {"bad cell word", "1 2\n1\nTOP\n100\nBOTTOM\n0\nPLANE\n50 80C\n",
       "INPUT.DAT, line 8: \"80C\" is not a number (node plane 1, row 1, column 2)", nullptr},
      {"cell without a word", "1 2\n1\nTOP\n100\nBOTTOM\n0\nPLANE\n,50\n",
       "INPUT.DAT, line 8: \",\" leaves the cell without a value (node plane 1, row 1, column 1)",
       nullptr},
      {"grid too large", "50000 50000\n1\n",
       "INPUT.DAT: the model is too large: the node plane elevations would need more than "
       "2147483647 bytes",
       nullptr},
      // A folder stands where the file must go.
      {"listing cannot be written", good_model,
       "TUBNET_CONTROL.LST: cannot replace the file (Is a directory)", "TUBNET_CONTROL.LST"},
      {"error file cannot be written", "1 2\n1 2\n",
       "TUBNET_ERROR.LST: cannot replace the file (Is a directory)", "TUBNET_ERROR.LST"},
  };
  for (const Case& c : cases) {
    testing::ScopedWorkFolder folder;
    const std::string blocked = c.blocking_folder != nullptr ? c.blocking_folder : "";
    if (blocked != "TUBNET_CONTROL.LST") {
      write_file("TUBNET_CONTROL.LST", "OLD\r\n");
    }
    if (!blocked.empty()) {
      std::filesystem::create_directory(blocked);
    }
    MemorySource input(c.input);
    std::ostringstream console;
    EXPECT_EQ(run_tubnet(input, console), 1) << c.name;
    EXPECT_EQ(console.str(), std::string(c.message) + "\n") << c.name;
    EXPECT_TRUE(testing::guide_documents(c.message)) << "not in the user guide: " << c.message;
    // The folder holds what it held: the older listing and the folder in the way.
    std::vector<std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(".")) {
      files.push_back(entry.path().filename().string());
    }
    std::sort(files.begin(), files.end());
    std::vector<std::string> held = {"TUBNET_CONTROL.LST"};
    if (!blocked.empty() && blocked != "TUBNET_CONTROL.LST") {
      held.push_back(blocked);
    }
    EXPECT_EQ(files, held) << c.name;
    if (blocked != "TUBNET_CONTROL.LST") {
      EXPECT_EQ(read_file("TUBNET_CONTROL.LST"), "OLD\r\n") << c.name;
    }
  }
}

TEST(ConsoleFailures, MissingInputFile) {
  testing::ScopedWorkFolder folder;
  std::ostringstream console;
  EXPECT_EQ(run_tubnet(".", console), 1);
  EXPECT_EQ(console.str(), "INPUT.DAT: cannot open (No such file or directory)\n");
}

TEST(RunTubnet, NormalEndAndErrorFileAreSilent) {
  testing::ScopedWorkFolder folder;
  std::ostringstream console;
  MemorySource good("1 1\n1\nTOP\n100\nBOTTOM\n0\nPLANE\n50\n");
  EXPECT_EQ(run_tubnet(good, console), 0);
  MemorySource inconsistent("1 1\n1\nTOP\n100\nBOTTOM\n0\nPLANE\n500\n");
  EXPECT_EQ(run_tubnet(inconsistent, console), 0);
  EXPECT_EQ(console.str(), "");
  EXPECT_NE(read_file("TUBNET_CONTROL.LST"), "<missing>");
  EXPECT_NE(read_file("TUBNET_ERROR.LST"), "<missing>");
}

// The listing is written while the run goes on, but a run ends as if it were
// written last: an inconsistency found after the listing failed is what the
// run reports, and a listing cut short by it leaves nothing behind.
TEST(RunTubnet, ListingEndsAsIfWrittenLast) {
  testing::ScopedWorkFolder folder;
  // A file where the listing's folder should be: its writing fails at once.
  write_file("blocked", "");
  MemorySource inconsistent("1 1\n1\nTOP\n100\nBOTTOM\n0\nPLANE\n500\n");
  ModelState model;
  EXPECT_THROW(run_stages(model, inconsistent, "blocked/TUBNET_CONTROL.LST"), InputInconsistency);
  std::filesystem::remove("blocked");

  std::ostringstream console;

  write_file("TUBNET_CONTROL.LST", "OLD\r\n");
  MemorySource ends_in_plane_two(
      "1 2\n2 2\nTOP\n100\nMIDDLE\n50\nBOTTOM\n0\nPLANE\n90 90\nPLANE\n40\n");
  EXPECT_EQ(run_tubnet(ends_in_plane_two, console), 1);
  EXPECT_EQ(read_file("TUBNET_CONTROL.LST"), "OLD\r\n");
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator("."),
                          std::filesystem::directory_iterator()),
            1);
}

} // namespace
} // namespace tubnet
