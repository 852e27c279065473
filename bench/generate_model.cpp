// Writes a large valid INPUT.DAT for the benchmark: per-cell or uniform layer
// surfaces, node planes holding conduit-like paths (random walks from cell to
// edge-sharing cell) and vertical shafts that join consecutive planes through
// marked cells. The same arguments always give the same file.
//
//   generate_model ROWS COLUMNS LAYERS PLANES DENSITY per-cell|uniform OUTPUT
//
// DENSITY is the share of the cells of each plane that hold a node (1 = all).

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "fixed_random.h"

namespace {

// Appends an elevation given in hundredths, as the modeller writes it.
void append_hundredths(std::string& out, std::int64_t hundredths) {
  if (hundredths < 0) {
    out += '-';
    hundredths = -hundredths;
  }
  out += std::to_string(hundredths / 100);
  out += '.';
  out += static_cast<char>('0' + hundredths % 100 / 10);
  out += static_cast<char>('0' + hundredths % 10);
}

} // namespace

int main(int argc, char** argv) {
  if (argc != 8) {
    std::fprintf(stderr, "usage: generate_model ROWS COLUMNS LAYERS PLANES DENSITY "
                         "per-cell|uniform OUTPUT\n");
    return 2;
  }
  const int rows = std::atoi(argv[1]);
  const int columns = std::atoi(argv[2]);
  const int layers = std::atoi(argv[3]);
  const int planes = std::atoi(argv[4]);
  const double density = std::atof(argv[5]);
  const bool per_cell = std::string(argv[6]) == "per-cell";
  std::FILE* out = std::fopen(argv[7], "wb");
  if (rows < 1 || columns < 1 || layers < planes || planes < 1 || out == nullptr) {
    std::fprintf(stderr, "generate_model: bad arguments\n");
    return 2;
  }
  const auto cell = [&](int i, int j) {
    return static_cast<std::size_t>(i) * static_cast<std::size_t>(columns) +
           static_cast<std::size_t>(j);
  };
  // Surface k at a cell, in hundredths: a gently varying top falling to 0.
  const auto surface = [&](int i, int j, int k) -> std::int64_t {
    const std::int64_t top = per_cell ? 20000 + (i * 7 + j * 13) % 400 * 25 : 20000;
    return top - top * k / layers;
  };

  std::string text;
  const auto flush = [&] {
    std::fwrite(text.data(), 1, text.size(), out);
    text.clear();
  };
  text += std::to_string(rows) + " " + std::to_string(columns) + "\r\n";
  text += std::to_string(per_cell ? -layers : layers) + " " + std::to_string(planes) + "\r\n";
  for (int k = 0; k <= layers; ++k) {
    text += "SURFACE " + std::to_string(k + 1) + "\r\n";
    if (!per_cell) {
      append_hundredths(text, surface(0, 0, k));
      text += "\r\n";
      continue;
    }
    for (int i = 0; i < rows; ++i) {
      for (int j = 0; j < columns; ++j) {
        if (j > 0) {
          text += ' ';
        }
        append_hundredths(text, surface(i, j, k));
      }
      text += "\r\n";
      if (text.size() > (1 << 20)) {
        flush();
      }
    }
  }

  FixedRandom random(20141414);
  const std::size_t cells = static_cast<std::size_t>(rows) * static_cast<std::size_t>(columns);
  const auto wanted = static_cast<std::size_t>(density * static_cast<double>(cells));
  // nodes[p][cell] and marks[p][cell] of every plane, planes from 0.
  std::vector<std::vector<std::uint8_t>> nodes(static_cast<std::size_t>(planes),
                                               std::vector<std::uint8_t>(cells, 0));
  std::vector<std::vector<std::uint8_t>> marks = nodes;
  for (std::size_t p = 0; p < nodes.size(); ++p) {
    std::size_t count = 0;
    if (wanted >= cells) {
      std::fill(nodes[p].begin(), nodes[p].end(), 1);
      count = cells;
    }
    while (count < wanted) {
      int i = random.below(rows);
      int j = random.below(columns);
      for (int step = 0; step < 400 && count < wanted; ++step) {
        if (nodes[p][cell(i, j)] == 0) {
          nodes[p][cell(i, j)] = 1;
          ++count;
        }
        const int direction = random.below(4);
        i = std::clamp(i + (direction == 0 ? 1 : 0) - (direction == 2 ? 1 : 0), 0, rows - 1);
        j = std::clamp(j + (direction == 1 ? 1 : 0) - (direction == 3 ? 1 : 0), 0, columns - 1);
      }
    }
    if (p == 0) {
      continue;
    }
    // Shafts: about one node in a hundred of the plane above goes down to this
    // plane through a cell marked in both.
    for (std::size_t c = 0; c < cells; ++c) {
      if (nodes[p - 1][c] != 0 && random.below(100) == 0) {
        nodes[p][c] = 1;
        marks[p][c] = 1;
        marks[p - 1][c] = 1;
      }
    }
  }

  for (int p = 0; p < planes; ++p) {
    text += "NODE PLANE " + std::to_string(p + 1) + "\r\n";
    for (int i = 0; i < rows; ++i) {
      for (int j = 0; j < columns; ++j) {
        if (j > 0) {
          text += ' ';
        }
        const std::size_t c = cell(i, j);
        if (nodes[static_cast<std::size_t>(p)][c] == 0) {
          text += "-999";
          continue;
        }
        if (marks[static_cast<std::size_t>(p)][c] != 0) {
          text += 'C';
        }
        // In the middle of layer p + 1, so consecutive planes never share a layer.
        append_hundredths(text, (surface(i, j, p) + surface(i, j, p + 1)) / 2);
      }
      text += "\r\n";
      if (text.size() > (1 << 20)) {
        flush();
      }
    }
  }
  flush();
  if (std::fclose(out) != 0) {
    std::fprintf(stderr, "generate_model: cannot write %s\n", argv[7]);
    return 1;
  }
  return 0;
}
