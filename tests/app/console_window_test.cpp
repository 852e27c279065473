/*
 * Tests the console helpers for a program started by double click: when to wait for Enter, what is
 * shown at the end and how much input the wait takes. The decision is checked from plain values,
 * and the output and input go through string streams, so no real console window is needed.
 */
#include "app/console_window.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "test_support.h"
#include "text/file_path.h"

namespace tubnet {
namespace {

TEST(ConsoleWindow, WaitsOnlyAfterAFailureOrAnErrorFileInAWindowOfItsOwn) {
  struct Case {
    const char* name;
    int exit_status;
    bool error_file;
    ConsoleFacts facts;
    bool waits;
  };
  // Waiting takes a reason, a non-zero exit status or an error file, together with all three
  // console facts. The later rows switch off the reason or one fact at a time, so a failing row
  // points to the condition that broke.
  const Case cases[] = {
      {"double click, console failure", 1, false, {true, true, true}, true},
      {"double click, error file", 0, true, {true, true, true}, true},
      {"drop of a file that is not INPUT.DAT", 2, false, {true, true, true}, true},
      {"double click, normal end", 0, false, {true, true, true}, false},
      {"started from a console window", 1, false, {false, true, true}, false},
      {"error file, started from a console window", 0, true, {false, true, true}, false},
      {"input redirected", 1, false, {true, false, true}, false},
      {"error output redirected", 1, false, {true, true, false}, false},
      {"no console at all", 1, false, {}, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(should_wait_for_enter(c.exit_status, c.error_file, c.facts), c.waits) << c.name;
  }
}

// A double-click user learns what the error file says and where the program
// looked for INPUT.DAT.
TEST(ConsoleWindow, ShowsTheErrorFileAndTheFullFolder) {
  // Comes first because the folder below is created by a relative name and the expected text is
  // built from the current folder.
  testing::ScopedWorkFolder folder;
  std::filesystem::create_directory("Höhle");
  std::ostringstream console;
  show_outcome(console, path_of("Höhle"),
               "TUBNET_ERROR.LST: NODE HEIGHT NOT WITHIN LAYERS, CHECK NODE 9");
  EXPECT_EQ(console.str(), "TUBNET_ERROR.LST: NODE HEIGHT NOT WITHIN LAYERS, CHECK NODE 9\n"
                           "Folder: " +
                               name_of(std::filesystem::current_path() / path_of("Höhle")) + "\n");
  std::ostringstream after_failure;
  // An empty message must leave no blank line, and "." must appear as the full path.
  show_outcome(after_failure, ".", "");
  EXPECT_EQ(after_failure.str(), "Folder: " + name_of(std::filesystem::current_path()) + "\n");
}

TEST(ConsoleWindow, WaitForEnterAsksAndReadsOneLine) {
  std::ostringstream console;
  std::istringstream input("anything typed\nnext line\n");
  wait_for_enter(console, input);
  EXPECT_EQ(console.str(), "Press Enter to close this window.\n");
  std::string rest;
  // Getting the second line whole shows that the wait took the first line with its line break and
  // nothing beyond.
  std::getline(input, rest);
  EXPECT_EQ(rest, "next line");
}

} // namespace
} // namespace tubnet
