#include "text/commit_files.h"
#include "text/text_file_writer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "test_support.h"
#include "text/failure.h"

namespace tubnet {
namespace {

using testing::crlf_lines;
using testing::read_file;
using testing::write_file;

// The names in the working folder, sorted: what a commit left there.
std::vector<std::string> folder_files() {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(".")) {
    names.push_back(entry.path().filename().string());
  }
  std::sort(names.begin(), names.end());
  return names;
}

using Names = std::vector<std::string>;

TEST(TextFileWriter, WritesCrLfLinesAndReplacesALongerFile) {
  testing::ScopedWorkFolder folder;
  write_file("OUT.LST", std::string(5000, 'x'));
  TextFileWriter file("OUT.LST");
  file.put_line("AB");
  file.put_int(-7, 4);
  file.put_fixed(0.5f, 6, 2);
  file.end_line();
  file.end_line();
  EXPECT_TRUE(commit_files({&file}).empty());
  EXPECT_EQ(read_file("OUT.LST"), crlf_lines({"AB", "  -7  0.50", ""}));
  EXPECT_EQ(folder_files(), Names{"OUT.LST"});
}

TEST(TextFileWriter, LinesLongerThanTheBufferStayWhole) {
  testing::ScopedWorkFolder folder;
  TextFileWriter file("OUT.LST");
  const std::string text(3'000'001, 'y');
  file.put_text(text);
  for (int i = 0; i < 300'000; ++i) {
    file.put_int(i % 10, 1);
  }
  file.end_line();
  EXPECT_TRUE(commit_files({&file}).empty());
  const std::string written = read_file("OUT.LST");
  ASSERT_EQ(written.size(), text.size() + 300'000 + 2);
  EXPECT_EQ(written.substr(text.size(), 12), "012345678901");
}

// Runs of equal fields are copied in blocks: each run must give what its
// fields one by one give, also across blocks, the buffer's end and a change of
// field.
TEST(TextFileWriter, RunsOfFieldsAreTheFieldsOneByOne) {
  struct Run {
    std::int64_t value;
    int width;
    std::size_t count;
  };
  const Run runs[] = {{0, 5, 9},   {0, 5, 102},   {0, 5, 103},     {7, 5, 500},
                      {7, 6, 500}, {-12, 16, 33}, {0, 6, 300'000}, {1, 1, 2'000'000}};
  testing::ScopedWorkFolder folder;
  {
    TextFileWriter file("RUNS.LST");
    for (const Run& run : runs) {
      file.put_int(run.value, run.width, run.count);
      file.put_fixed(-999.0f, 8, 2, run.count);
      file.end_line();
    }
    EXPECT_TRUE(commit_files({&file}).empty());
  }
  {
    TextFileWriter file("ONE_BY_ONE.LST");
    for (const Run& run : runs) {
      for (std::size_t i = 0; i < run.count; ++i) {
        file.put_int(run.value, run.width);
      }
      for (std::size_t i = 0; i < run.count; ++i) {
        file.put_fixed(-999.0f, 8, 2);
      }
      file.end_line();
    }
    EXPECT_TRUE(commit_files({&file}).empty());
  }
  EXPECT_TRUE(read_file("RUNS.LST") == read_file("ONE_BY_ONE.LST"));
}

TEST(TextFileWriter, LeavesTheOlderFileWhenNotCommitted) {
  testing::ScopedWorkFolder folder;
  write_file("OUT.LST", "old\r\n");
  {
    TextFileWriter file("OUT.LST");
    file.put_line("new");
  }
  EXPECT_EQ(read_file("OUT.LST"), "old\r\n");
  EXPECT_EQ(folder_files(), Names{"OUT.LST"});
}

TEST(TextFileWriter, LeavesTheOlderFileWhenFinishedButNotReplaced) {
  testing::ScopedWorkFolder folder;
  write_file("OUT.LST", "old\r\n");
  {
    TextFileWriter file("OUT.LST");
    file.put_line("new");
    file.finish();
  }
  EXPECT_EQ(read_file("OUT.LST"), "old\r\n");
  EXPECT_EQ(folder_files(), Names{"OUT.LST"});
}

// Two runs at once in one folder write two temporary files: each leaves a
// whole file, and the last put in place wins.
TEST(TextFileWriter, TwoWritersOfOneNameWriteApart) {
  testing::ScopedWorkFolder folder;
  TextFileWriter first("OUT.LST");
  TextFileWriter second("OUT.LST");
  EXPECT_NE(first.temporary_name(), second.temporary_name());
  first.put_line("first");
  second.put_line("second");
  EXPECT_TRUE(commit_files({&first}).empty());
  EXPECT_TRUE(commit_files({&second}).empty());
  EXPECT_EQ(read_file("OUT.LST"), "second\r\n");
  EXPECT_EQ(folder_files(), Names{"OUT.LST"});
}

// When any step of a commit fails, the folder holds what it held: the older
// files, their backups, and the file that a commit takes away.
TEST(TextFileWriter, CommitThatFailsPutsEveryOlderFileBack) {
  const struct {
    const char* name;
    OlderFile older;
    bool take_away; // GONE.VTK with the commit
  } cases[] = {
      {"an older file replaced", OlderFile::replaced, false},
      {"an older file kept as a backup", OlderFile::kept_as_backup, false},
      {"a file taken away", OlderFile::replaced, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    testing::ScopedWorkFolder folder;
    write_file("A.LST", "older A\r\n");
    write_file("A.LST.bak", "older backup\r\n");
    write_file("GONE.VTK", "older VTK\r\n");
    std::filesystem::create_directories("B.LST/in the way");
    TextFileWriter a("A.LST", c.older);
    TextFileWriter b("B.LST");
    a.put_line("new A");
    b.put_line("new B");
    testing::expect_failure(
        [&] {
          if (c.take_away) {
            EXPECT_TRUE(commit_files({&a, &b}, {"GONE.VTK"}).empty());
          } else {
            EXPECT_TRUE(commit_files({&a, &b}).empty());
          }
        },
        "B.LST: cannot replace the file (Is a directory)");
    EXPECT_EQ(read_file("A.LST"), "older A\r\n");
    EXPECT_EQ(read_file("A.LST.bak"), "older backup\r\n");
    EXPECT_EQ(read_file("GONE.VTK"), "older VTK\r\n");
    EXPECT_EQ(folder_files(), (Names{"A.LST", "A.LST.bak", "B.LST", "GONE.VTK"}));
  }
}

// A file to take away that cannot be set aside (here its name leaves no
// room for the run's own name beside it) stays, told, and the new file goes
// in place; a refused older file fails the commit with FileExists.
TEST(TextFileWriter, CommitsPastAFileThatCannotBeTakenAway) {
  testing::ScopedWorkFolder folder;
  const std::string stuck(250, 'S');
  write_file(stuck, "older\r\n");
  TextFileWriter file("NEW.LST");
  file.put_line("new");
  const std::vector<std::string> warnings = commit_files({&file}, {stuck});
  ASSERT_EQ(warnings.size(), 1u);
  EXPECT_TRUE(warnings[0].starts_with(
      stuck + ": warning: the older file stays, as it cannot be taken away, and is not of this "
              "run: "))
      << warnings[0];
  EXPECT_EQ(read_file("NEW.LST"), "new\r\n");
  EXPECT_EQ(read_file(stuck), "older\r\n");
  TextFileWriter refused("NEW.LST", OlderFile::refused);
  refused.put_line("newer");
  EXPECT_THROW((void)commit_files({&refused}), FileExists);
  EXPECT_EQ(read_file("NEW.LST"), "new\r\n");
  EXPECT_EQ(folder_files(), (Names{"NEW.LST", stuck}));
}

// A backup never overwrites an older one: the next free name takes it.
TEST(TextFileWriter, BackupTakesTheNextFreeName) {
  testing::ScopedWorkFolder folder;
  write_file("IN.DAT", "older\r\n");
  write_file("IN.DAT.bak", "oldest\r\n");
  TextFileWriter file("IN.DAT", OlderFile::kept_as_backup);
  file.put_line("new");
  EXPECT_TRUE(commit_files({&file}, {"GONE.VTK"}).empty());
  EXPECT_EQ(file.backup_name(), "IN.DAT.2.bak");
  EXPECT_EQ(read_file("IN.DAT"), "new\r\n");
  EXPECT_EQ(read_file("IN.DAT.2.bak"), "older\r\n");
  EXPECT_EQ(read_file("IN.DAT.bak"), "oldest\r\n");
  EXPECT_EQ(folder_files(), (Names{"IN.DAT", "IN.DAT.2.bak", "IN.DAT.bak"}));
}

// A file marked read-only is kept as it is, on every system.
TEST(TextFileWriter, LeavesAReadOnlyOlderFile) {
  testing::ScopedWorkFolder folder;
  write_file("A.LST", "older A\r\n");
  write_file("B.LST", "older B\r\n");
  std::filesystem::permissions("B.LST", std::filesystem::perms::owner_write,
                               std::filesystem::perm_options::remove);
  TextFileWriter a("A.LST");
  TextFileWriter b("B.LST");
  a.put_line("new A");
  b.put_line("new B");
  testing::expect_failure(
      [&] {
        EXPECT_TRUE(commit_files({&a, &b}).empty());
      },
      "B.LST: cannot replace the file: it is marked read-only");
  std::filesystem::permissions("B.LST", std::filesystem::perms::owner_write,
                               std::filesystem::perm_options::add);
  EXPECT_EQ(read_file("A.LST"), "older A\r\n");
  EXPECT_EQ(read_file("B.LST"), "older B\r\n");
  EXPECT_EQ(folder_files(), (Names{"A.LST", "B.LST"}));
}

// A file at the name this run would take for its temporary file, as a run
// elsewhere with the same process number leaves it, is not written into.
TEST(TextFileWriter, TakesAnotherTemporaryNameWhereOneIsTaken) {
  testing::ScopedWorkFolder folder;
  // The names count up: the next one follows the one taken here.
  const std::string taken = unique_name("OUT.LST", ".TMP");
  const std::size_t dash = taken.rfind('-');
  const std::string next =
      taken.substr(0, dash + 1) + std::to_string(std::stoul(taken.substr(dash + 1)) + 1) + ".TMP";
  write_file(next, "another run's\r\n");
  TextFileWriter file("OUT.LST");
  EXPECT_NE(file.temporary_name(), next);
  file.put_line("new");
  EXPECT_TRUE(commit_files({&file}).empty());
  EXPECT_EQ(read_file("OUT.LST"), "new\r\n");
  EXPECT_EQ(read_file(next), "another run's\r\n");
}

TEST(TextFileWriter, FailureNamesTheFile) {
  testing::ScopedWorkFolder folder;
  try {
    TextFileWriter file("NO_SUCH_FOLDER/OUT.LST");
    FAIL() << "expected a failure";
  } catch (const Failure& failure) {
    EXPECT_STREQ(failure.what(),
                 "NO_SUCH_FOLDER/OUT.LST: cannot create (No such file or directory)");
  }
}

} // namespace
} // namespace tubnet
