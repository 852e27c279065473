#include "run/console_window.h"

#include <gtest/gtest.h>

#include <sstream>

namespace tubnet {
namespace {

TEST(ConsoleWindow, WaitsOnlyAfterAFailureInAWindowOfItsOwn) {
  struct Case {
    const char* name;
    int exit_status;
    ConsoleFacts facts;
    bool waits;
  };
  const Case cases[] = {
      {"double click, console failure", 1, {true, true, true}, true},
      {"double click, normal end or error file", 0, {true, true, true}, false},
      {"started from a console window", 1, {false, true, true}, false},
      {"input redirected", 1, {true, false, true}, false},
      {"error output redirected", 1, {true, true, false}, false},
      {"no console at all", 1, {}, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(should_wait_for_enter(c.exit_status, c.facts), c.waits) << c.name;
  }
}

TEST(ConsoleWindow, WaitForEnterAsksAndReadsOneLine) {
  std::ostringstream console;
  std::istringstream input("anything typed\nnext line\n");
  wait_for_enter(console, input);
  EXPECT_EQ(console.str(), "Press Enter to close this window.\n");
  std::string rest;
  std::getline(input, rest);
  EXPECT_EQ(rest, "next line");
}

} // namespace
} // namespace tubnet
