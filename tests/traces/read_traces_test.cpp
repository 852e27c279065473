/*
 * Feeds texts from memory to read_traces and compares the lines, values, warnings and failures
 * that come out with expected wording. The helpers told and values_told flatten a Trace into one
 * string, so a case is just an input text and the strings it should give, and a mismatch shows up
 * readably. Most tests are tables of such cases run in a loop. The last test uses a source that
 * never ends, to show that reading stops by itself. Since whole messages are compared, a change to
 * the reader's wording has to be made here too.
 */
#include "traces/read_traces.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <sstream>
#include <string>
#include <vector>

#include "test_support.h"

namespace tubnet {
namespace {

// What a line read from a file is, told in one text for comparing: its
// plane, its height and its vertices.
std::string told(const Trace& trace) {
  // The fixed format writes six decimals, so 300.5 is told as 300.500000; the expected texts below
  // rely on it.
  std::ostringstream text;
  text << std::fixed << "plane " << trace.plane;
  // An elevation adds nothing here because it belongs to the vertices, which show it as their
  // third number.
  switch (trace.height.kind) {
  case TraceHeight::Kind::elevation:
    break;
  case TraceHeight::Kind::layer:
    text << ", layer " << trace.height.layer;
    break;
  case TraceHeight::Kind::depth:
    text << ", depth " << trace.height.depth;
    break;
  }
  // For a line given by cells, x holds the column and y the row. The row "A,1,4,5" under the
  // header trace,row,column,z is therefore told as (4.000000 1.000000 5.000000).
  text << (trace.by_cell ? ", cells:" : ":");
  for (const TraceVertex& vertex : trace.vertices) {
    text << " (" << vertex.x << " " << vertex.y;
    // The elevation is optional: a vertex placed by a layer or a depth is told with two numbers,
    // which keeps a missing elevation apart from one of 0.
    if (vertex.z) {
      text << " " << *vertex.z;
    }
    text << ")";
  }
  return text.str();
}

// The name "lines" stands for the file's name, so the messages expected from this helper begin
// with it.
TraceFile read_text(std::string_view text) {
  MemorySource source(text);
  return read_traces("lines", source);
}

// The label in front of each line tells where in the file it came from, so a wrong count of
// features or rows fails the comparison as well as wrong coordinates do.
std::vector<std::string> told(const TraceFile& file) {
  std::vector<std::string> lines;
  for (const Trace& trace : file.traces) {
    lines.push_back(trace.label() + ": " + told(trace));
  }
  return lines;
}

// The same two lines, a passage with elevations and a line in layer 2 of
// plane 2, in each form a GIS program saves.
TEST(ReadTraces, ReadsTheSameLinesFromEveryForm) {
  // The three expected lists differ only in their labels. GeoJSON counts features, so its lines
  // are features 1 and 2.
  const std::vector<std::string> expected = {
      "feature 1 (Passage): plane 1: (100.000000 200.000000 50.000000) (300.500000 200.000000 "
      "40.000000) (300.500000 400.000000 45.000000)",
      "feature 2 (Lower): plane 2, layer 2: (100.000000 400.000000) (500.000000 400.000000)"};
  const std::vector<std::string> from_list = {
      "line 2 (Passage): plane 1: (100.000000 200.000000 50.000000) (300.500000 200.000000 "
      "40.000000) (300.500000 400.000000 45.000000)",
      "line 5 (Lower): plane 2, layer 2: (100.000000 400.000000) (500.000000 400.000000)"};
  const std::vector<std::string> from_wkt = {
      "line 2 (Passage): plane 1: (100.000000 200.000000 50.000000) (300.500000 200.000000 "
      "40.000000) (300.500000 400.000000 45.000000)",
      "line 3 (Lower): plane 2, layer 2: (100.000000 400.000000) (500.000000 400.000000)"};
  const struct {
    const char* name;
    std::string text;
    std::vector<std::string> lines;
  } cases[] = {
      {"GeoJSON",
       R"({"type": "FeatureCollection", "features": [
  {"type": "Feature", "properties": {"name": "Passage"},
   "geometry": {"type": "LineString",
                "coordinates": [[100, 200, 50], [300.5, 200, 40], [300.5, 400, 45]]}},
  {"type": "Feature", "properties": {"name": "Lower", "plane": 2, "layer": "2"},
   "geometry": {"type": "LineString", "coordinates": [[100, 400], [500, 400]]}}]})",
       expected},
      {"a list of vertices",
       "trace,x,y,z,plane,layer\nPassage,100,200,50,,\nPassage,300.5,200,40,,\n"
       "Passage,300.5,400,45,,\nLower,100,400,,2,2\nLower,500,400,,2,2\n",
       from_list},
      {"a list of vertices with semicolons and decimal commas, CR LF",
       "Trace;X;Y;Elevation;Plane;Layer\r\nPassage;100;200;50;;\r\nPassage;300,5;200;40;;\r\n"
       "Passage;300,5;400;45;;\r\nLower;100;400;;2;2\r\nLower;500;400;;2;2\r\n",
       from_list},
      {"a geometry column in well-known text",
       "WKT,name,plane,layer\n\"LINESTRING Z (100 200 50, 300.5 200 40, 300.5 400 45)\","
       "Passage,,\n\"LINESTRING (100 400, 500 400)\",Lower,2,2\n",
       from_wkt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The coordinates and the plane have to come out alike from each form. With semicolons between
    // the columns, "300,5" must be read as 300.5 and not as two columns.
    EXPECT_EQ(told(read_text(c.text)), c.lines);
  }
}

TEST(ReadTraces, ReadsPartsCellsAndDepths) {
  const struct {
    const char* name;
    std::string text;
    std::vector<std::string> lines;
  } cases[] = {
      {"a MultiLineString, each part a line",
       R"({"type": "MultiLineString", "coordinates": [[[0, 0, 1], [1, 0, 1]], [[5, 5, 2], [6, 6, 2]]]})",
       {"the geometry, part 1: plane 1: (0.000000 0.000000 1.000000) (1.000000 0.000000 "
        "1.000000)",
        "the geometry, part 2: plane 1: (5.000000 5.000000 2.000000) (6.000000 6.000000 "
        "2.000000)"}},
      {"a MULTILINESTRING in well-known text, a depth",
       "geometry;depth\nMULTILINESTRING ((0 0, 1 0), (5 5, 6 6));12,5\n",
       {"line 2, part 1: plane 1, depth 12.500000: (0.000000 0.000000) (1.000000 0.000000)",
        "line 2, part 2: plane 1, depth 12.500000: (5.000000 5.000000) (6.000000 6.000000)"}},
      {"a list by cells, one trace after another of the same name apart",
       "# cells\ntrace,row,column,z\nA,1,1,5\nA,1,4,5\nB,2,2,3\nB,3,2,3\nA,4,4,9\nA,4,5,9\n",
       {"line 3 (A): plane 1, cells: (1.000000 1.000000 5.000000) (4.000000 1.000000 5.000000)",
        "line 5 (B): plane 1, cells: (2.000000 2.000000 3.000000) (2.000000 3.000000 3.000000)",
        "line 7 (A): plane 1, cells: (4.000000 4.000000 9.000000) (5.000000 4.000000 "
        "9.000000)"}},
      {"a single Feature with a byte-order mark",
       "\xEF\xBB\xBF"
       R"({"type": "Feature", "properties": null, "geometry":
            {"type": "LineString", "coordinates": [[0, 0, 1], [2, 0, 1]]}})",
       {"feature 1: plane 1: (0.000000 0.000000 1.000000) (2.000000 0.000000 1.000000)"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(told(read_text(c.text)), c.lines);
  }
}

// Each text here has one fault, and the message must say where it lies and what was found. A fault
// in a row of a list is told by the line of the file, a fault in a feature by its number, and by
// its name in brackets in the cases that take up feature_start.
TEST(ReadTraces, RefusesWhatIsNoLine) {
  // This leaves the feature's object open after the properties; each case adds a geometry and the
  // closing brace. The name is why their messages say "feature 1 (Shaft)".
  const std::string feature_start = R"({"type": "Feature", "properties": {"name": "Shaft"},)";
  // A number inside 100000 nested arrays. The two cases that use it expect the message to quote
  // its first 60 characters followed by "...", so the text of a message stays short however large
  // the value is.
  const std::string deep = std::string(100000, '[') + "1" + std::string(100000, ']');
  const struct {
    const char* name;
    std::string text;
    // A std::string, since the messages on deeply nested values are put together at run time from
    // 60 brackets and a text.
    std::string message;
  } cases[] = {
      {"broken JSON", R"({"type": "Feature", )",
       "lines: not valid JSON: parse error at line 1, column 21: syntax error while parsing "
       "object key - unexpected end of input; expected string literal"},
      {"a number beyond a double's range",
       R"({"type": "LineString", "coordinates": [[30.4e401, 47.59], [15.44, 47.91]]})",
       "lines: a number too large for any coordinate: number overflow parsing '30.4e401'"},
      {"a JSON of another kind", R"({"type": "Topology"})",
       "lines: GeoJSON of type \"Topology\", not a FeatureCollection, a Feature or a LineString"},
      {"a point", feature_start + R"("geometry": {"type": "Point", "coordinates": [1, 2]}})",
       "lines: feature 1 (Shaft): a Point is no line; give a LineString or a MultiLineString"},
      {"a polygon in well-known text", "wkt\n\"POLYGON ((0 0, 1 0, 1 1, 0 0))\"\n",
       "lines, line 2: the geometry \"POLYGON ((0 0, 1 0, 1 1, 0 0))\" is a POLYGON, not a "
       "line (LINESTRING or MULTILINESTRING)"},
      {"one vertex",
       feature_start + R"("geometry": {"type": "LineString", "coordinates": [[1, 2, 3]]}})",
       "lines: feature 1 (Shaft): a line needs two vertices at least, it has 1"},
      {"a vertex of no number",
       feature_start +
           R"("geometry": {"type": "LineString", "coordinates": [[1, 2, 3], ["a", 2, 3]]}})",
       "lines: feature 1 (Shaft): vertex 2 is [\"a\",2,3], not a position of two or three "
       "numbers"},
      {"plane 0",
       R"({"type": "Feature", "properties": {"plane": 0}, "geometry": {"type": "LineString", "coordinates": [[1, 2, 3], [2, 2, 3]]}})",
       "lines: feature 1: plane 0; node planes count from 1"},
      {"a plane of no number",
       R"({"type": "Feature", "properties": {"plane": "upper"}, "geometry": {"type": "LineString", "coordinates": [[1, 2, 3], [2, 2, 3]]}})",
       "lines: feature 1: the property plane is \"upper\", not a whole number"},
      {"no elevations, no layer, no depth",
       feature_start + R"("geometry": {"type": "LineString", "coordinates": [[1, 2], [2, 2]]}})",
       "lines: feature 1 (Shaft): the line has no elevations: give its vertices a third value, "
       "or the line a layer or a depth"},
      {"some elevations",
       feature_start + R"("geometry": {"type": "LineString", "coordinates": [[1, 2, 4], [2, 2]]}})",
       "lines: feature 1 (Shaft): some vertices have an elevation and some do not"},
      {"a list of no number", "trace,x,y,z\nA,1,2,3\nA,one,2,3\n",
       "lines, line 3: \"one\" is not a number (x)"},
      {"a list without trace", "x,y,z\n1,2,3\n",
       "lines, line 1: the header names neither the column trace of a list of vertices nor a "
       "geometry column (wkt or geometry)"},
      {"a list without elevations", "trace,x,y\nA,1,2\n",
       "lines, line 1: the header names no column z, elevation, layer or depth: the vertices "
       "need an elevation, or the lines a layer or a depth"},
      {"a list by both cells and points", "trace,x,y,row,column,z\n",
       "lines, line 1: the header names both row and column and x and y; give the vertices one "
       "way"},
      {"a list of a row of no whole number", "trace,row,column,z\nA,1.5,2,3\n",
       "lines, line 2: \"1.5\" is not a whole number (row)"},
      {"no header", "# nothing\n\n",
       "lines: the file holds no header line naming its columns, and is no GeoJSON"},
      {"no line", R"({"type": "FeatureCollection", "features": []})",
       "lines: the file holds no line"},
      {"a GeoJSON file in Windows-1252",
       "{\"type\": \"Feature\", \"properties\": {\"name\": \"H\xF6hle\"}}",
       "lines: not UTF-8 text (at line 1, column 46), as a file saved in Windows-1252 is: save "
       "it as UTF-8 (the encoding UTF-8 of QGIS's export, CSV UTF-8 of a spreadsheet)"},
      {"a list in Windows-1252", "trace,x,y,z\nH\xF6hle,1,2,3\n",
       "lines, line 2: the trace is not UTF-8 text, as a file saved in Windows-1252 is: save it "
       "as UTF-8 (the encoding UTF-8 of QGIS's export, CSV UTF-8 of a spreadsheet)"},
      {"the rows of traces mixed", "trace,x,y,z\na,1,2,3\nb,1,2,3\na,2,2,3\nb,2,2,3\n",
       "lines: line 2 (a): a line needs two vertices at least, it has 1: the rows of the trace "
       "stand apart, here and from line 4 on; the rows of a trace must follow one another"},
      {"a JSON array", R"(  [{"type": "LineString", "coordinates": [[1, 2, 3], [2, 2, 3]]}])",
       "lines: not GeoJSON: the file starts with [, as a JSON array does, but a GeoJSON file is "
       "one object in { }"},
      {"a comment before the JSON", "// exported\n{\"type\": \"FeatureCollection\"}",
       "lines: not GeoJSON: the file starts with a comment, which JSON does not allow; remove "
       "it"},
      // Values nested far deeper than a message could show.
      {"a plane nested deeply",
       R"({"type": "Feature", "properties": {"plane": )" + deep +
           R"(}, "geometry": {"type": "LineString", "coordinates": [[1, 2, 3], [2, 2, 3]]}})",
       "lines: feature 1: the property plane is " + std::string(60, '[') +
           "..., not a whole number"},
      {"a vertex nested deeply",
       feature_start + R"("geometry": {"type": "LineString", "coordinates": [[1, 2, 3], )" + deep +
           "]}}",
       "lines: feature 1 (Shaft): vertex 2 is " + std::string(60, '[') +
           "..., not a position of two or three numbers"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    testing::expect_failure([&] { read_text(c.text); }, c.message);
  }
}

// The values of CFP that a line gives, told in one text: each value given
// for the line, then those given vertex by vertex.
std::string values_told(const Trace& trace) {
  // The plain number format is used here, unlike in told, so 1.0 is told as 1 and 0.05 stays 0.05.
  std::ostringstream text;
  // The values come out in the order of CONDUIT_VALUE_NAMES, not in the order of the file. A file
  // that names roughness before tortuosity is still told with the tortuosity first.
  for (std::size_t k = 0; k < CONDUIT_VALUE_KINDS; ++k) {
    if (trace.values.given[k]) {
      text << CONDUIT_VALUE_NAMES[k] << " " << *trace.values.given[k] << "; ";
    }
  }
  // Diameter and roughness are the two values kept vertex by vertex. They are told after the
  // values for the whole line, so a diameter given as an array moves behind the exchange.
  for (const auto& [name, each] : {std::pair("diameter", &trace.vertex_diameters),
                                   std::pair("roughness", &trace.vertex_roughnesses)}) {
    // An empty list means that no values were given by vertex, and then nothing is told, not even
    // the name.
    if (!each->empty()) {
      text << name << " at the vertices";
      for (const double value : *each) {
        text << " " << value;
      }
      text << "; ";
    }
  }
  return text.str();
}

// A line's values for its pipes and nodes, for the line or vertex by vertex,
// in each form, the names in any case.
TEST(ReadTraces, ReadsTheValuesOfEachLine) {
  // An array of four diameters over two parts of two vertices is shared out as 1 2 and 3 4. In a
  // list, diameter and roughness are taken row by row, but the exchange once for the line: 2 on
  // the first row of a holds although its second row is blank. A null property or a column blank
  // throughout counts as not given, so trace b has no values at all.
  const struct {
    const char* name;
    const char* text;
    std::vector<std::string> values;
  } cases[] = {
      {"GeoJSON",
       R"({"type": "FeatureCollection", "features": [
{"type": "Feature", "properties": {"Diameter": [1.0, 1.5, "2"], "roughness": 0.05,
  "TORTUOSITY": 1.2, "exchange": "3"},
 "geometry": {"type": "LineString", "coordinates": [[0, 0, 1], [1, 0, 1], [2, 0, 1]]}},
{"type": "Feature", "properties": {"diameter": 0.8, "reynolds_lower": 1000,
  "reynolds_upper": 3000, "roughness": null},
 "geometry": {"type": "LineString", "coordinates": [[0, 0, 1], [1, 0, 1]]}}]})",
       {"tortuosity 1.2; roughness 0.05; exchange 3; diameter at the vertices 1 1.5 2; ",
        "diameter 0.8; reynolds_lower 1000; reynolds_upper 3000; "}},
      {"GeoJSON, the vertices' values over the parts of a MultiLineString",
       R"({"type": "Feature", "properties": {"diameter": [1, 2, 3, 4]},
 "geometry": {"type": "MultiLineString", "coordinates": [[[0, 0, 1], [1, 0, 1]],
                                                        [[5, 0, 1], [6, 0, 1]]]}})",
       {"diameter at the vertices 1 2; ", "diameter at the vertices 3 4; "}},
      {"a list of vertices, the diameter and roughness row by row",
       "trace;x;y;z;Diameter;roughness;exchange\n"
       "a;0;0;1;1,5;-0,1;2\na;1;0;1;2,5;-0,2;\nb;5;5;1;;;\nb;6;5;1;;;\n",
       {"exchange 2; diameter at the vertices 1.5 2.5; roughness at the vertices -0.1 -0.2; ", ""}},
      {"well-known text",
       "wkt,diameter,tortuosity\n\"LINESTRING (0 0 1, 1 0 1)\",0.7,1.1\n",
       {"diameter 0.7; tortuosity 1.1; "}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const TraceFile file = read_text(c.text);
    std::vector<std::string> values;
    for (const Trace& trace : file.traces) {
      values.push_back(values_told(trace));
    }
    EXPECT_EQ(values, c.values);
  }
}

// A value that CFP cannot take stops the reading, naming the line and the
// value.
TEST(ReadTraces, RefusesValuesThatCfpCannotTake) {
  // The line has two vertices, so an array of two values fits it and reaches the checks on the
  // values themselves, while [1, 2, 3] already fails by its length.
  const auto feature = [](const std::string& properties) {
    return R"({"type": "Feature", "properties": {"name": "Main", )" + properties +
           R"(}, "geometry": {"type": "LineString", "coordinates": [[0, 0, 1], [1, 0, 1]]}})";
  };
  const struct {
    std::string text;
    std::string message;
  } cases[] = {
      {feature(R"("diameter": "wide")"),
       "lines: feature 1: the property diameter is \"wide\", not a number or an array of a "
       "number for each vertex"},
      {feature(R"("diameter": 0)"), "lines: feature 1 (Main): the diameter 0 is not above 0"},
      {feature(R"("tortuosity": 0.9)"),
       "lines: feature 1 (Main): the tortuosity 0.9 is not 1 or more"},
      {feature(R"("roughness": 0)"),
       "lines: feature 1 (Main): the roughness 0 is not a length, or below 0 a share of the "
       "diameter"},
      {feature(R"("exchange": -1)"), "lines: feature 1 (Main): the exchange -1 is not 0 or more"},
      {feature(R"("reynolds_lower": 5000, "reynolds_upper": 4000)"),
       "lines: feature 1 (Main): the reynolds_lower 5000 is not below the reynolds_upper 4000"},
      {feature(R"("diameter": [1, 2, 3])"),
       "lines: feature 1 (Main): the property diameter has 3 values, and the line 2 vertices: "
       "give one value, or one for each vertex"},
      {feature(R"("diameter": [1, -2])"),
       "lines: feature 1 (Main): vertex 2: the diameter -2 is not above 0"},
      {feature(R"("roughness": [-0.1, 0.05])"),
       "lines: feature 1 (Main): the roughness is a length at some vertices and a share of the "
       "diameter (below 0) at others; give it one way along the line"},
      {"trace,x,y,z,diameter\na,0,0,1,1\na,1,0,1,\n",
       "lines, line 3: some rows of the trace give a diameter and some do not, from line 2 on"},
      {"trace,x,y,z,tortuosity\na,0,0,1,x\n", "lines, line 2: \"x\" is not a number (tortuosity)"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    testing::expect_failure([&] { read_text(c.text); }, c.message);
  }
}

// What a file gives that is read as it stands, or passed over, is told.
TEST(ReadTraces, TellsWhatItTakesAsItStandsOrPassesOver) {
  // The geometry is closed here but the feature around it is not, so each case that uses it adds
  // the closing braces.
  const std::string geometry =
      R"("geometry": {"type": "LineString", "coordinates": [[1, 2, 3], [2, 2, 3]]})";
  // A plane that is null puts the line in plane 1 with a warning; a plane that is not named at all
  // does so without one, as the flat line shows. A feature passed over still counts, so the one
  // after it is feature 2. In the export of vertices, a change of vertex_part starts a new line
  // within the same fid, and the plane of its first row holds for all of it.
  const struct {
    const char* name;
    std::string text;
    std::vector<std::string> lines;
    std::vector<std::string> warnings;
  } cases[] = {
      {"whole numbers of reals",
       R"({"type": "FeatureCollection", "features": [{"type": "Feature", "properties": {"plane": "2.0", "layer": 2.0}, "geometry": {"type": "LineString", "coordinates": [[1, 2], [2, 2]]}}]})",
       {"feature 1: plane 2, layer 2: (1.000000 2.000000) (2.000000 2.000000)"},
       {}},
      {"a feature without a geometry, one without a plane",
       R"({"type": "FeatureCollection", "features": [{"type": "Feature", "properties": {"name": "Gone"}, "geometry": null}, {"type": "Feature", "properties": {"name": "Side", "plane": null}, )" +
           geometry + "}]}",
       {"feature 2 (Side): plane 1: (1.000000 2.000000 3.000000) (2.000000 2.000000 3.000000)"},
       {"lines: warning: feature 1 (Gone): the feature has no geometry; it is passed over",
        "lines: warning: feature 2 (Side): the line's plane is empty; it is put in plane 1"}},
      {"a name of two lines",
       R"({"type": "Feature", "properties": {"name": "Upper\nlevel", "plane": null}, )" + geometry +
           "}",
       {"feature 1 (Upper\\x0Alevel): plane 1: (1.000000 2.000000 3.000000) (2.000000 2.000000 "
        "3.000000)"},
       {"lines: warning: feature 1 (Upper\\x0Alevel): the line's plane is empty; it is put in "
        "plane 1"}},
      {"a flat line of a layer of elevations, given a layer",
       R"({"type": "Feature", "properties": {"layer": 2}, "geometry": {"type": "LineString", "coordinates": [[1, 2, 0], [2, 2, 0]]}})",
       {"feature 1: plane 1, layer 2: (1.000000 2.000000) (2.000000 2.000000)"},
       {"lines: warning: feature 1: every vertex has the elevation 0, and the line a layer: it is "
        "placed by its layer, as a line drawn without elevations"}},
      // As QGIS exports the vertices of a layer: its own id, the parts of
      // a line numbered, and columns of its own.
      {"an export of vertices",
       "fid,name,vertex_index,vertex_part,x,y,z,plane\n7,North,0,0,1,1,5,1\n7,North,1,0,2,1,5,\n"
       "7,North,2,1,9,9,5,2\n7,North,3,1,9,8,5,1\n8,,0,0,4,4,4,1.0\n8,,1,0,4,5,4,1\n",
       {"line 2 (North): plane 1: (1.000000 1.000000 5.000000) (2.000000 1.000000 5.000000)",
        "line 4 (North): plane 2: (9.000000 9.000000 5.000000) (9.000000 8.000000 5.000000)",
        "line 6: plane 1: (4.000000 4.000000 4.000000) (4.000000 5.000000 4.000000)"},
       {"lines, line 5: warning: trace \"7\" is in plane 1 here, in plane 2 on its first row, "
        "line 4; the line is read in plane 2",
        "lines: warning: the column \"vertex_index\" is not read (a list of vertices is read "
        "from trace or fid, x and y or row and column, z or elevation, plane, name, group, layer, "
        "depth, vertex_part, diameter, tortuosity, roughness, reynolds_lower, reynolds_upper and "
        "exchange)"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const TraceFile file = read_text(c.text);
    EXPECT_EQ(told(file), c.lines);
    // The whole list is compared, so a warning too many fails the test just as a missing one does.
    EXPECT_EQ(file.warnings, c.warnings);
  }
}

// A device that gives bytes without end, such as /dev/zero.
class EndlessSource final : public ByteSource {
public:
  // The given text is handed out first, and zero bytes follow it for as long as the reader asks.
  explicit EndlessSource(std::string start) : m_start(std::move(start)) {}
  // The whole buffer is zeroed first and the rest of the start text is then copied over its
  // beginning. The full size is returned each time, so a reader never learns of an end and has to
  // stop for a reason of its own.
  std::size_t read(char* buffer, std::size_t size) override {
    std::memset(buffer, 0, size);
    // A buffer smaller than the start text takes only what fits; the remainder stays in m_start
    // for the next call.
    const std::size_t count = std::min(size, m_start.size());
    m_start.copy(buffer, count);
    m_start.erase(0, count);
    return size;
  }

private:
  // What is left of the start text. Once it is empty, a read gives zeros alone.
  std::string m_start;
};

TEST(ReadTraces, TakesTheCoordinateSystemAGeoJsonFileStates) {
  // The text ends with the brace that closes the collection, so the cases put only the opening of
  // the object before it, with or without a crs.
  const std::string line =
      R"("features": [{"type": "Feature", "properties": {"name": "A"}, "geometry": {"type": "LineString", "coordinates": [[1, 2, 3], [2, 2, 3]]}}]})";
  EXPECT_EQ(
      read_text(
          R"({"type": "FeatureCollection", "crs": {"type": "name", "properties": {"name": "urn:ogc:def:crs:OGC:1.3:CRS84"}}, )" +
          line)
          .crs,
      "urn:ogc:def:crs:OGC:1.3:CRS84");
  // Without a crs member the field stays empty, and the reading does not fail.
  EXPECT_EQ(read_text(R"({"type": "FeatureCollection", )" + line).crs, "");
}

// Such a file is read no further than a line of text or a JSON value needs.
TEST(ReadTraces, StopsInAnEndlessFile) {
  // Zero bytes hold no line break, so the first line would never end; the limit of 16777216 bytes
  // is what stops the reading.
  EndlessSource zeros("");
  testing::expect_failure([&] { read_traces("/dev/zero", zeros); },
                          "/dev/zero, line 1: the line runs on for more than 16777216 bytes, "
                          "longer than any line of this file needs");
  // The start text is 9 bytes long, so the first zero stands at column 10. The parser takes it for
  // the end of the input where a value should begin, and the reading fails there.
  EndlessSource json("{\"type\": ");
  testing::expect_failure(
      [&] { read_traces("/dev/zero", json); },
      "/dev/zero: not valid JSON: parse error at line 1, column 10: syntax "
      "error while parsing value - unexpected end of input; expected '[', '{', or a "
      "literal");
}

} // namespace
} // namespace tubnet
