/*
 * Checks when the program holds its console window open at the end, and that the prompt then takes
 * a single line of input.
 */
#include "run/console_window.h"

#include <gtest/gtest.h>

#include <sstream>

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
  // Two conditions must meet: a failure or an error file, and all three console facts. Rows with
  // one fact false show that each can prevent the wait by itself.
  const Case cases[] = {
      {"double click, console failure", 1, false, {true, true, true}, true},
      {"double click, error file", 0, true, {true, true, true}, true},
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

TEST(ConsoleWindow, WaitForEnterAsksAndReadsOneLine) {
  std::ostringstream console;
  std::istringstream input("anything typed\nnext line\n");
  wait_for_enter(console, input);
  EXPECT_EQ(console.str(), "Press Enter to close this window.\n");
  std::string rest;
  // The second line must still be there: the wait ends at the first newline and reads no further.
  std::getline(input, rest);
  EXPECT_EQ(rest, "next line");
}

} // namespace
} // namespace tubnet
