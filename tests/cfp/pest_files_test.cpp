#include "cfp/pest_files.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "test_support.h"
#include "text/commit_files.h"

namespace tubnet {
namespace {

// Two lines of one group and a third of its own: the group's tubes of one
// diameter share its parameter, a tube of another diameter is tied to it,
// and a tube of no line stays as it is.
NetworkValues three_lines() {
  NetworkValues values;
  for (const char* name : {"Main", "Side", "Deep"}) {
    PlacedLine& line = values.lines.emplace_back();
    line.name = name;
    line.label = std::string("feature (") + name + ")";
  }
  values.lines[1].group = "main";
  values.tubes.assign(6, TubeValues{});
  const auto tube = [&](std::size_t t, std::int32_t line, std::optional<double> diameter) {
    values.tubes[t].line = line;
    values.tubes[t].pipe[0] = diameter;
  };
  tube(1, 0, 1.2);
  tube(2, 1, 1.2);
  tube(3, 0, 0.9);
  tube(4, 2, std::nullopt); // the options' diameter
  return values;
}

const PestDefaults DEFAULTS{0.5, 0.01, 1.0};

TEST(PestFiles, GivesAGroupOneParameterAndTiesTheTubesOfOtherDiameters) {
  const PestParameters calibrated = pest_parameters(three_lines(), PestRequest{}, DEFAULTS);
  ASSERT_EQ(calibrated.parameters.size(), 3u);
  EXPECT_EQ(calibrated.parameters[0].name, "d_main");
  EXPECT_EQ(calibrated.parameters[0].start, 1.2);
  EXPECT_EQ(calibrated.parameters[1].name, "dt3");
  EXPECT_EQ(calibrated.parameters[1].tied_to, "d_main");
  EXPECT_EQ(calibrated.parameters[2].name, "d_deep");
  EXPECT_EQ(calibrated.parameters[2].start, 0.5);
  EXPECT_EQ(calibrated.tube_fields,
            (std::vector<std::string>{"", "d_main", "d_main", "dt3", "d_deep", ""}));
  PestRequest only;
  only.groups = {"DEEP"};
  EXPECT_EQ(pest_parameters(three_lines(), only, DEFAULTS).tube_fields,
            (std::vector<std::string>{"", "", "", "", "d_deep", ""}));
  // The roughness and exchange of a group, the nodes of its first line.
  NetworkValues nodes = three_lines();
  nodes.nodes.assign(3, NodeValues{});
  nodes.nodes[1].line = 2;
  nodes.nodes[2].line = 2;
  nodes.nodes[2].exchange = 4.0;
  only.roughness = true;
  only.exchange = true;
  const PestParameters more = pest_parameters(nodes, only, DEFAULTS);
  EXPECT_EQ(more.roughness_fields, (std::vector<std::string>{"", "", "", "", "r_deep", ""}));
  EXPECT_EQ(more.node_fields, (std::vector<std::string>{"", "k_deep", "kt2"}));
  EXPECT_EQ(more.parameters.back().start, 4.0);
  nodes.nodes[1].exchange = 0.0;
  testing::expect_failure([&] { pest_parameters(nodes, only, DEFAULTS); },
                          "tubnet-cfp: --pest: the exchange 0 of the group \"Deep\" is calibrated "
                          "as a logarithm, which a value of 0 or below has none");
  only.roughness = only.exchange = false;
  // Names stand for the same groups whichever are calibrated: two groups of
  // names alike take numbers in the order of the lines.
  NetworkValues alike = three_lines();
  alike.lines[0].name = "Passage north A";
  alike.lines[1].group = "";
  alike.lines[1].name = "Passage north B";
  only.groups = {"Passage north B"};
  EXPECT_EQ(pest_parameters(alike, only, DEFAULTS).tube_fields[2], "d_passage_n2");
  only.groups = {};
  EXPECT_EQ(pest_parameters(alike, only, DEFAULTS).tube_fields[2], "d_passage_n2");
  only.groups = {"Shaft"};
  testing::expect_failure([&] { pest_parameters(three_lines(), only, DEFAULTS); },
                          "tubnet-cfp: --pest-groups: no line is of the group \"Shaft\"; the "
                          "groups are \"Main\", \"Deep\"");
}

// The measurements within the model's steps become observations; the
// instructions skip as many commas as the row of TUBNET_FIT.CSV holds
// before the computed value; the control file counts what it holds.
TEST(PestFiles, WritesInstructionsAndAControlFileThatFitTogether) {
  const testing::ScopedWorkFolder folder;
  ModelGrid grid;
  grid.dis_name = "m.dis";
  grid.time_unit = "DAYS";
  grid.length_unit = "meters";
  grid.periods = {StressPeriod{1.0, 1, 1.0, {}}, StressPeriod{4.0, 2, 1.0, {}}};
  MemorySource text("time;discharge 4,7,2 (l/s);head 3\n0,5;1;90\n1,5;2;91\n9;3;92\n");
  std::vector<Observations> files{read_observations("gauge.csv", text)};
  PestRequest request;
  request.weights["head 3"] = 10.0;
  const std::vector<PestObservation> observed =
      pest_observations(files, grid, request, grid.length_unit);
  ASSERT_EQ(observed.size(), 2u);
  // Named by their place among the values given: the first of the series is
  // before the first step's end.
  EXPECT_EQ(observed[0].name, "o1_2");
  EXPECT_EQ(observed[0].value, 172.8); // 2 l/s in cubic metres a day
  EXPECT_EQ(observed[0].commas_before_computed, 5u);
  EXPECT_EQ(observed[1].name, "o2_2");
  EXPECT_EQ(observed[1].weight, 10.0);
  TextFileWriter instructions("TUBNET_FIT.INS");
  write_pest_instructions(instructions, observed);
  TextFileWriter control("TUBNET.pst");
  write_pest_control(control, pest_parameters(three_lines(), request, DEFAULTS), request, observed,
                     "sh tubnet-run.sh");
  (void)commit_files({&instructions, &control});
  EXPECT_EQ(testing::read_file("TUBNET_FIT.INS"),
            testing::crlf_lines({"pif ~", "~o1_2,~ ~,~ ~,~ ~,~ ~,~ ~,~ !o1_2! ~,~",
                                 "~o2_2,~ ~,~ ~,~ ~,~ !o2_2! ~,~"}));
  const std::string pst = testing::read_file("TUBNET.pst");
  EXPECT_NE(pst.find("\r\n3 2 1 0 2\r\n"), std::string::npos) << pst;
  EXPECT_NE(pst.find("\r\ndt3 tied factor 0.9 0.09 9 diameters 1.0 0.0 1\r\n"), std::string::npos);
  EXPECT_NE(pst.find("\r\ndt3 d_main\r\n"), std::string::npos);
  EXPECT_NE(pst.find("\r\no2_2 91 10 s2\r\n"), std::string::npos);
  request.weights["head 9"] = 1.0;
  testing::expect_failure([&] { pest_observations(files, grid, request, grid.length_unit); },
                          "tubnet-cfp: --weight head 9=1: no measured series is named so");
}

TEST(PestFiles, ReadsTheParametersThatPestFound) {
  MemorySource text("single point\n  d_main  0.61  1.0  0.0\n  DT3 0.2 2.0 0.1\n");
  const std::map<std::string, double> found = read_parameter_values("k.par", text);
  EXPECT_EQ(found.at("d_main"), 0.61);
  EXPECT_EQ(found.at("dt3"), 0.5);
  MemorySource wrong("d_main 0.61 1.0 0.0\n");
  testing::expect_failure([&] { read_parameter_values("k.par", wrong); },
                          "k.par, line 1: a file of PEST's parameter values starts with \"single "
                          "point\" or \"double point\"");
}

} // namespace
} // namespace tubnet
