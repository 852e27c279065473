/*
 * Checks that the record beside an INPUT.DAT gives back the sources it was written from, and that
 * later changes to those files are noticed. The helper writes its files into the current working
 * folder, so a ScopedWorkFolder must be alive before it is called. recorded_sources reads the
 * record and throws a Failure when a file no longer matches. take_recorded_sources fills in what
 * the options left out and returns the message for the user, or an empty text when it took
 * nothing.
 */
#include "sources/source_record.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "test_support.h"
#include "text/commit_files.h"

namespace tubnet {
namespace {

// A folder with the files of a model, a list and lines, and the record of
// an INPUT.DAT written from them.
void write_recorded_folder() {
  // INPUT.DAT has to be written before stamp_of is called on it below. The refusal cases alter
  // these exact contents, so a change here must be carried over to them.
  testing::write_file("m.nam", "DIS 10 m.dis\n");
  testing::write_file("m.dis", "1 1 1 1 4 2\n");
  testing::write_file("nodes.csv", "plane,row,column,elevation\n");
  testing::write_file("lines.geojson", "{}");
  testing::write_file("INPUT.DAT", "1 1\n");
  TextFileWriter record("INPUT.SOURCES");
  write_source_record(
      record, "INPUT.SOURCES", "INPUT.DAT", stamp_of("INPUT.DAT"),
      NetworkSources{"m.nam", std::pair(10.0, 20.5), "nodes.csv", {"lines.geojson"}},
      {"m.nam", "m.dis"}, "outer corner of cell 1,1 at 10, 20.5, as given");
  (void)commit_files({&record});
}

TEST(SourceRecord, GivesTheSourcesAsTheyWereRecorded) {
  const testing::ScopedWorkFolder folder;
  // A folder without a record is no failure: the result is just empty.
  EXPECT_FALSE(recorded_sources("."));
  write_recorded_folder();
  const std::optional<RecordedSources> recorded = recorded_sources(".");
  ASSERT_TRUE(recorded);
  EXPECT_EQ(recorded->sources.model, "m.nam");
  EXPECT_EQ(recorded->sources.origin, std::pair(10.0, 20.5));
  EXPECT_EQ(recorded->sources.node_list, "nodes.csv");
  EXPECT_EQ(recorded->sources.traces, std::vector<std::string>{"lines.geojson"});
  // What no option names comes from the record, for the record's model.
  NetworkSources none;
  std::string notes;
  EXPECT_EQ(take_recorded_sources(".", none, "tubnet-cfp", notes),
            "tubnet-cfp: the sources are those that INPUT.DAT was written from (INPUT.SOURCES): "
            "the model m.nam, the node list nodes.csv, the lines lines.geojson, the origin 10 "
            "20.5");
  // The model is the recorded one, so the record fills the gaps. The node list and the origin are
  // taken, while the given other.geojson stays and the message leaves the lines out.
  NetworkSources model_given{"m.nam", std::nullopt, "", {"other.geojson"}};
  EXPECT_EQ(take_recorded_sources(".", model_given, "tubnet-view", notes),
            "tubnet-view: the sources not named by options are those that INPUT.DAT was written "
            "from (INPUT.SOURCES): the node list nodes.csv, the origin 10 20.5");
  EXPECT_EQ(model_given.traces, std::vector<std::string>{"other.geojson"});
  // A node list and an origin recorded for m.nam need not fit another model, so nothing is taken,
  // and no note is made of it.
  NetworkSources other_model{"other.nam", std::nullopt, "", {}};
  EXPECT_EQ(take_recorded_sources(".", other_model, "tubnet-view", notes), "");
  EXPECT_TRUE(other_model.node_list.empty());
  EXPECT_EQ(notes, "");
  // The name file may take more lines: tubnet-cfp adds its own.
  testing::write_file("m.nam", "DIS 10 m.dis\nCFP 11 TUBNET.CFP\n");
  EXPECT_TRUE(recorded_sources("."));
}

TEST(SourceRecord, RefusesWhatHasChangedSince) {
  const struct {
    const char* name;
    const char* file;
    const char* content; // nullptr: the file is removed
    const char* message;
  } cases[] = {
      {"INPUT.DAT", "INPUT.DAT", "1 1 \n",
       "INPUT.SOURCES: INPUT.DAT has changed since tubnet-input wrote it from the sources "
       "recorded here: write it again with tubnet-input, or name the sources by options (--model "
       "and the others), or remove INPUT.SOURCES"},
      {"the DIS file", "m.dis", "1 1 1 1 4 1\n",
       "INPUT.SOURCES: m.dis has changed since INPUT.DAT was written from it: write INPUT.DAT "
       "again with tubnet-input"},
      {"a file of lines", "lines.geojson", "{ }",
       "INPUT.SOURCES: lines.geojson has changed since INPUT.DAT was written from it: write "
       "INPUT.DAT again with tubnet-input"},
      {"the node list gone", "nodes.csv", nullptr,
       "INPUT.SOURCES: nodes.csv, which INPUT.DAT was written from, is not there; name the "
       "sources by options, or write INPUT.DAT again with tubnet-input"},
      {"the record itself", "INPUT.SOURCES", "model 12 34 m.nam\n",
       "INPUT.SOURCES, line 1: not a line of a record of sources; write INPUT.DAT again with "
       "tubnet-input"},
  };
  // Each case records a new folder, since the next would otherwise meet the change made by the
  // last. The altered m.dis is as long as the recorded one, so comparing sizes alone would miss
  // it.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const testing::ScopedWorkFolder folder;
    write_recorded_folder();
    if (c.content != nullptr) {
      testing::write_file(c.file, c.content);
    } else {
      std::filesystem::remove(c.file);
    }
    testing::expect_failure([] { recorded_sources("."); }, c.message);
    // With a source named by an option, the record is passed over.
    NetworkSources given{"", std::nullopt, "", {"lines.geojson"}};
    // The problem that makes recorded_sources throw comes back here as a note, and the given
    // sources stay as they were.
    std::string notes;
    EXPECT_EQ(take_recorded_sources(".", given, "tubnet-view", notes), "");
    EXPECT_EQ(notes, "tubnet-view: note: the record of the sources is passed over: " +
                         std::string(c.message));
    EXPECT_TRUE(given.model.empty());
  }
}

} // namespace
} // namespace tubnet
