// Writes conduits drawn as lines for the benchmark of placing them, over the
// model of generate_modflow_model: a GeoJSON file of LINES lines of VERTICES
// vertices each, random walks with steps of one to three cells of 100 m,
// each vertex 15 m below the land surface of that model (planes 1) or in the
// middle of its second layer (planes 2), by turns. The same arguments always
// give the same file.
//
//   generate_traces ROWS COLUMNS LINES VERTICES FOLDER

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "fixed_random.h"

int main(int argc, char** argv) {
  if (argc != 6) {
    std::fprintf(stderr, "usage: generate_traces ROWS COLUMNS LINES VERTICES FOLDER\n");
    return 2;
  }
  const int rows = std::atoi(argv[1]);
  const int columns = std::atoi(argv[2]);
  const int lines = std::atoi(argv[3]);
  const int vertices = std::atoi(argv[4]);
  const std::string path = std::string(argv[5]) + "/lines.geojson";
  if (rows < 1 || columns < 1 || lines < 1 || vertices < 2) {
    std::fprintf(stderr, "generate_traces: bad arguments\n");
    return 2;
  }
  // The grid of 100 m cells has its lower-left corner at 0, 0.
  const double width = 100.0 * columns;
  const double height = 100.0 * rows;
  FixedRandom random(28122026);
  std::string text = "{\"type\": \"FeatureCollection\", \"features\": [\n";
  char number[64];
  for (int line = 0; line < lines; ++line) {
    const int plane = 1 + line % 2;
    text += line > 0 ? ",\n" : "";
    text += "{\"type\": \"Feature\", \"properties\": {\"name\": \"line " +
            std::to_string(line + 1) + "\", \"plane\": " + std::to_string(plane) +
            "}, \"geometry\": {\"type\": \"LineString\", \"coordinates\": [";
    double x = width * (0.05 + 0.9 * random.uniform());
    double y = height * (0.05 + 0.9 * random.uniform());
    double heading = 6.283185307179586 * random.uniform();
    for (int v = 0; v < vertices; ++v) {
      // The land surface of generate_modflow_model at the point, in metres.
      const double row = (height - y) / 100.0 + 0.5;
      const double column = x / 100.0 + 0.5;
      const double land = 500.0 + 0.02 * row + 0.03 * column;
      const double z = plane == 1 ? land - 15.0 : land - 45.0;
      std::snprintf(number, sizeof number, "%s[%.2f, %.2f, %.2f]", v > 0 ? ", " : "", x, y, z);
      text += number;
      heading += 0.6 * (random.uniform() - 0.5);
      const double step = 100.0 + 200.0 * random.uniform();
      x = std::clamp(x + step * std::cos(heading), 1.0, width - 1.0);
      y = std::clamp(y + step * std::sin(heading), 1.0, height - 1.0);
    }
    text += "]}}";
  }
  text += "\n]}\n";
  std::FILE* file = std::fopen(path.c_str(), "wb");
  if (file == nullptr || std::fwrite(text.data(), 1, text.size(), file) != text.size() ||
      std::fclose(file) != 0) {
    std::fprintf(stderr, "generate_traces: cannot write %s\n", path.c_str());
    return 1;
  }
  return 0;
}
