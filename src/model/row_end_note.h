#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace tubnet {

// A grid row of INPUT.DAT whose read ended before its line did: the values
// left on that line are skipped, as the reading rules say, but as a rule
// they come from a decimal comma, a missing value or an extra one, which
// shift every later value of the grid.
struct RowEndNote {
  std::int64_t line = 0;
  bool plane = false; // a node plane; otherwise a layer surface
  std::int32_t k = 0; // the surface or plane
  std::int32_t row = 0; // 0 for a surface given as one value
};

// e.g. "node plane 2, row 7", "layer surface 3"
inline std::string describe_row(const RowEndNote& note) {
  std::string text = note.plane ? "node plane " : "layer surface ";
  text += std::to_string(note.k);
  if (note.row > 0) {
    text += ", row " + std::to_string(note.row);
  }
  return text;
}

// How many such rows are noted one by one: as many as a warning list shows
// of one kind; the rest are counted.
inline constexpr std::size_t MOST_ROW_END_NOTES = 20;

// The first of such rows, and how many there are in all.
struct RowEndNotes {
  std::vector<RowEndNote> first;
  std::int64_t count = 0;
};

} // namespace tubnet
