// Writes a MODFLOW model for the benchmark of tubnet-input: a name file, a
// DIS file whose top and layer bottoms are free-format OPEN/CLOSE arrays
// given cell by cell, and a node list. The same arguments always give the
// same files.
//
//   generate_modflow_model ROWS COLUMNS LAYERS NODES FOLDER
//
// FOLDER gets m.nam, m.dis, top.txt, bottom1.txt ... and nodes.csv: NODES
// nodes in two planes along random paths, each inside its layer.

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <set>
#include <string>
#include <utility>

#include "fixed_random.h"

namespace {

// The surface `k` (0 the top) at a cell, in hundredths: a land surface that
// rises across the grid, and layers 30 m thick below it, each with a little
// relief of its own.
std::int64_t surface(int k, int row, int column, FixedRandom& random) {
  const std::int64_t land = 50000 + 2 * row + 3 * column;
  return land - 3000 * k + random.below(200);
}

void write_text(const std::string& path, const std::string& text) {
  std::FILE* file = std::fopen(path.c_str(), "wb");
  if (file == nullptr || std::fwrite(text.data(), 1, text.size(), file) != text.size() ||
      std::fclose(file) != 0) {
    std::fprintf(stderr, "generate_modflow_model: cannot write %s\n", path.c_str());
    std::exit(1);
  }
}

} // namespace

int main(int argc, char** argv) {
  if (argc != 6) {
    std::fprintf(stderr, "usage: generate_modflow_model ROWS COLUMNS LAYERS NODES FOLDER\n");
    return 2;
  }
  const int rows = std::atoi(argv[1]);
  const int columns = std::atoi(argv[2]);
  const int layers = std::atoi(argv[3]);
  const int nodes = std::atoi(argv[4]);
  const std::string folder = argv[5];
  if (rows < 1 || columns < 1 || layers < 2 || nodes < 0 ||
      static_cast<std::int64_t>(rows) * columns < nodes) {
    std::fprintf(stderr, "generate_modflow_model: bad arguments\n");
    return 2;
  }
  FixedRandom random(20141414);
  write_text(folder + "/m.nam", "LIST 7 m.lst\nDIS 2 m.dis\n");
  std::string dis = std::to_string(layers) + " " + std::to_string(rows) + " " +
                    std::to_string(columns) + " 1 4 2    NLAY NROW NCOL NPER ITMUNI LENUNI\n";
  dis += "0";
  for (int k = 1; k < layers; ++k) {
    dis += " 0";
  }
  dis += "\nCONSTANT 100.0   DELR\nCONSTANT 100.0   DELC\n";
  for (int k = 0; k <= layers; ++k) {
    const std::string name = k == 0 ? "top.txt" : "bottom" + std::to_string(k) + ".txt";
    dis += "OPEN/CLOSE " + name + " 1.0 (FREE) -1   " +
           (k == 0 ? std::string("TOP") : "BOTM " + std::to_string(k)) + "\n";
    std::string text;
    text.reserve(static_cast<std::size_t>(rows) * static_cast<std::size_t>(columns) * 8);
    for (int i = 1; i <= rows; ++i) {
      for (int j = 1; j <= columns; ++j) {
        const std::int64_t value = surface(k, i, j, random);
        text += std::to_string(value / 100);
        text += '.';
        text += static_cast<char>('0' + value % 100 / 10);
        text += static_cast<char>('0' + value % 10);
        text += j < columns ? ' ' : '\n';
      }
    }
    write_text(folder + "/" + name, text);
  }
  dis += "1.0 1 1.0 SS\n";
  write_text(folder + "/m.dis", dis);
  // Conduits: random walks of 50 cells from cell to edge-sharing cell, in
  // planes 1 and 2 by turns, each node in the middle of its layer.
  std::string list = "plane,row,column,elevation\n";
  std::set<std::pair<int, int>> taken;
  constexpr int WALK = 50;
  for (int n = 0; n < nodes;) {
    int row = 1 + random.below(rows);
    int column = 1 + random.below(columns);
    const int plane = 1 + n / WALK % 2;
    for (int step = 0; step < WALK && n < nodes; ++step) {
      if (taken.insert({row, column}).second) {
        const std::int64_t middle = 50000 + 2 * row + 3 * column - 3000 * plane + 1500;
        list += std::to_string(plane) + "," + std::to_string(row) + "," + std::to_string(column) +
                "," + std::to_string(middle / 100) + "\n";
        ++n;
      }
      const int direction = random.below(4);
      row = std::clamp(row + (direction == 0) - (direction == 1), 1, rows);
      column = std::clamp(column + (direction == 2) - (direction == 3), 1, columns);
    }
  }
  write_text(folder + "/nodes.csv", list);
  return 0;
}
