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
  bool plane = false;   // a node plane; otherwise a layer surface
  std::int32_t k = 0;   // the surface or plane
  std::int32_t row = 0; // 0 for a surface given as one value
  // A row that went on from an earlier line, which held too few values: that
  // line and how many it held; 0 when the row began on `line`.
  std::int64_t first_line = 0;
  std::size_t values_on_first_line = 0;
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

// How a row that went on from an earlier line (`first_line`, which a
// message names) went short:
//   layer surface 1, row 2 holds 3 of its 4 values and goes on to line 6,
//   where it ends before the line does
inline std::string describe_row_gone_on(const RowEndNote& note, std::int32_t values_in_row) {
  return describe_row(note) + " holds " + std::to_string(note.values_on_first_line) + " of its " +
         std::to_string(values_in_row) + " values and goes on to line " +
         std::to_string(note.line) + ", where it ends before the line does";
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
