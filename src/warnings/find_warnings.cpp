/*
 * Checks a finished model without changing it and turns what looks like an input mistake into
 * Warning entries. find_warnings makes one WarningList and hands it through the checks in turn:
 * row ends, layer surfaces, connection marks, node elevations and loose pieces. The list is their
 * shared state: it counts by kind, holds back texts beyond the limit and appends to the vector
 * that is returned. A kind that can overflow is closed after its last warning, since the summing
 * line is worked out from the count at that moment.
 */
#include "warnings/find_warnings.h"

#include <algorithm>
#include <array>
#include <span>

#include "model/layer_surfaces.h"
#include "model/network_pieces.h"
#include "model/plane_of_node.h"
#include "text/message_text.h"
#include "text/shortest_text.h"

namespace tubnet {

namespace {

// A small difference with three significant digits, e.g. 0.1 or 0.0025.
std::string distance_text(double value) {
  return significant_text(value, 3);
}

std::string node_text(std::int32_t node, const NodeRow& row, std::int32_t plane) {
  return "node " + std::to_string(node) + " (" + cell_text(row[MR], row[MC]) + ", plane " +
         std::to_string(plane) + ")";
}

// Caps the warnings of a kind while still counting the ones left out. It writes into the caller's
// vector by reference, so that vector must outlive the list. With 23 warnings of one kind, add
// stores the first 20 and close appends a line about 3 more.
class WarningList {
public:
  WarningList(std::vector<Warning>& warnings, const std::string& file)
      : m_warnings(warnings), m_file(file) {}
  // "INPUT.DAT: warning: ", or with the line.
  std::string prefix(std::int64_t line = 0) const { return warning_of_file(m_file, line); }
  std::string note_prefix() const { return m_file + ": note: "; }
  // Counts `count` more of `kind` that are not listed one by one.
  void count_more(Warning::Kind kind, std::int64_t count) {
    // A negative count becomes zero before the cast, which would otherwise turn it into a huge
    // unsigned number.
    m_counts[static_cast<std::size_t>(kind)] +=
        static_cast<std::size_t>(std::max<std::int64_t>(count, 0));
  }
  // How many more of `kind` are listed one by one.
  std::size_t room(Warning::Kind kind) const {
    const std::size_t count = m_counts[static_cast<std::size_t>(kind)];
    // The comparison comes first because the counter may have passed the limit, and the unsigned
    // subtraction would then wrap around.
    return count < MOST_WARNINGS_OF_A_KIND ? MOST_WARNINGS_OF_A_KIND - count : 0;
  }
  void add(Warning warning) {
    // The counter goes up even when the warning is dropped; close needs the full number.
    if (++m_counts[static_cast<std::size_t>(warning.kind)] <= MOST_WARNINGS_OF_A_KIND) {
      m_warnings.push_back(std::move(warning));
    }
  }
  // The line that sums up the warnings of `kind` left out.
  void close(Warning::Kind kind) {
    const std::size_t count = m_counts[static_cast<std::size_t>(kind)];
    // Exactly 20 warnings give no summing line. The line is pushed directly, not through add,
    // because its kind has no counter.
    if (count > MOST_WARNINGS_OF_A_KIND) {
      m_warnings.push_back(Warning{Warning::Kind::more_of_a_kind,
                                   prefix() + std::to_string(count - MOST_WARNINGS_OF_A_KIND) +
                                       " more warnings of the kind above are not shown"});
    }
  }

private:
  std::vector<Warning>& m_warnings;
  std::string m_file;
  // One counter for each kind declared before more_of_a_kind, whose value is the array's size. A
  // new kind must be declared before it too, or its index would run past the end.
  std::array<std::size_t, static_cast<std::size_t>(Warning::Kind::more_of_a_kind)> m_counts{};
};

// The node of the other plane that node `node` is joined to by a tube, in
// each direction: [0] the plane above, [1] the plane below.
std::array<std::int32_t, 2> plane_links(const ModelState& model, std::int32_t node) {
  // Zero stands for no link, which works because node numbers start at 1.
  std::array<std::int32_t, 2> links{};
  const NodeRow& row = model.node_table[static_cast<std::size_t>(node)];
  for (std::size_t column = NB1; column < NB1 + NEIGHBOUR_COLUMNS; ++column) {
    const std::int32_t other = row[column];
    if (other < 1) {
      continue;
    }
    const NodeRow& other_row = model.node_table[static_cast<std::size_t>(other)];
    // A tube to another plane stays in the same cell, so a neighbour with a different row or
    // column lies in the node's own plane.
    if (other_row[MR] != row[MR] || other_row[MC] != row[MC]) {
      continue; // an in-plane neighbour
    }
    // The side is told from the numbers alone: a lower number counts as the plane above. This
    // holds as long as the nodes of an upper plane are numbered before those of a lower one.
    links[other < node ? 0 : 1] = other;
  }
  return links;
}

// Were fewer notes kept than warnings are listed, rows that are merely counted could use up the
// room below the limit, and close would then write no line for them.
static_assert(MOST_ROW_END_NOTES >= MOST_WARNINGS_OF_A_KIND);

void find_row_warnings(WarningList& list, const RowEndNotes& notes, std::int32_t columns) {
  for (const RowEndNote& note : notes.first) {
    // A row that went on from a line with too few values is named there.
    const std::string text =
        note.first_line == 0
            ? list.prefix(note.line) + describe_row(note) +
                  " ends before its line does, and the values left on the line are not read; a "
                  "decimal comma or a missing value shifts every later row"
            : list.prefix(note.first_line) + describe_row_gone_on(note, columns) +
                  ", and the values left on that line are not read; a missing value shifts "
                  "every later row";
    list.add(
        Warning{Warning::Kind::row_ends_before_line, text, note.plane ? note.k : 0, note.row, 0});
  }
  // Rows without a kept note still enter the total, so the summing line covers them as well.
  list.count_more(Warning::Kind::row_ends_before_line,
                  notes.count - static_cast<std::int64_t>(notes.first.size()));
  list.close(Warning::Kind::row_ends_before_line);
}

// One row of a surface given cell by cell, walked from column to column
// upwards in stretches: each inside one run of the surface, or between runs.
class SurfaceRowWalk {
public:
  SurfaceRowWalk(const ModelState& model, std::int32_t row, std::int32_t surface)
      : m_cells(model.layer_surfaces.row(row, surface)),
        m_runs(model.layer_surfaces.runs_in_row(row, surface)), m_run(m_runs.begin()),
        m_columns(model.column_count) {}

  // Moves on to column `column`, no lower than the last.
  void move_to(std::int32_t column) {
    // Skips the runs that end at or before the column; end_column is the first column after a run.
    // The iterator only goes forward, so a whole row costs one pass over its runs, and a lower
    // column later would miss runs already skipped.
    while (m_run != m_runs.end() && m_run->end_column <= column) {
      ++m_run;
    }
    m_column = column;
  }
  bool in_run() const { return m_run != m_runs.end() && m_run->first_column <= m_column; }
  // Past the last column of the stretch that holds the column moved to.
  std::int32_t stretch_end() const {
    // With 10 columns and one run over columns 4 to 6, the stretches from columns 1, 4 and 7 end
    // at 4, 7 and 11. The end is past the column moved to, so a caller that jumps to it makes
    // progress.
    return in_run()                ? m_run->end_column
           : m_run != m_runs.end() ? m_run->first_column
                                   : m_columns + 1;
  }
  // Valid only for columns of the current stretch, since in_run looks at the column last moved to
  // and not at this argument. Columns count from 1, the cell array from 0.
  float at(std::int32_t column) const { return in_run() ? m_run->elevation : m_cells[column - 1]; }

private:
  const float* m_cells;
  std::span<const SurfaceRun> m_runs;
  std::span<const SurfaceRun>::iterator m_run;
  std::int32_t m_columns;
  std::int32_t m_column = 1;
};

// Surface k is the top of layer k and surface k + 1 its bottom, so each layer is compared with the
// surface that follows it. Per-cell surfaces are walked in stretches, which spares a comparison
// for every cell where both surfaces are constant.
void find_surface_warnings(WarningList& list, const ModelState& model) {
  const auto warn = [&](std::int32_t k, std::int32_t i, std::int32_t j, float top, float bottom) {
    const std::string where = model.surfaces_per_cell ? " at " + cell_text(i, j) : std::string();
    list.add(Warning{Warning::Kind::surface_above,
                     list.prefix() + "layer " + std::to_string(k) + where + ": its bottom (" +
                         shortest_text(bottom) + ") lies at or above its top (" +
                         shortest_text(top) + "), so the layer is upside down or has no thickness",
                     0, model.surfaces_per_cell ? i : 0, model.surfaces_per_cell ? j : 0});
  };
  for (std::int32_t k = 1; k <= model.layer_count; ++k) {
    if (!model.surfaces_per_cell) {
      const float top = model.layer_surfaces(1, 1, k);
      const float bottom = model.layer_surfaces(1, 1, k + 1);
      // Written as a negation so that equal surfaces are reported too. Cell (1, 1) speaks for the
      // whole layer here, and a grid without cells gets no warning.
      if (model.row_count >= 1 && model.column_count >= 1 && !(bottom < top)) {
        warn(k, 1, 1, top, bottom);
      }
      continue;
    }
    for (std::int32_t i = 1; i <= model.row_count; ++i) {
      SurfaceRowWalk top(model, i, k);
      SurfaceRowWalk bottom(model, i, k + 1);
      for (std::int32_t j = 1; j <= model.column_count;) {
        top.move_to(j);
        bottom.move_to(j);
        // The nearer of the two ends, so that neither surface changes between run and single cells
        // before it.
        const std::int32_t end = std::min(top.stretch_end(), bottom.stretch_end());
        if (top.in_run() && bottom.in_run()) {
          // One elevation on each side for the whole stretch: its cells are
          // listed as far as there is room, and the rest counted.
          if (!(bottom.at(j) < top.at(j))) {
            // With 5 warnings counted so far and a stretch of 500 cells, the room is 15: 15 cells
            // are listed and 485 counted without building their texts. The total is then 505, and
            // close reports 485 more.
            const std::int32_t listed = static_cast<std::int32_t>(std::min<std::size_t>(
                list.room(Warning::Kind::surface_above), static_cast<std::size_t>(end - j)));
            for (std::int32_t c = j; c < j + listed; ++c) {
              warn(k, i, c, top.at(c), bottom.at(c));
            }
            list.count_more(Warning::Kind::surface_above, end - j - listed);
          }
          j = end;
          continue;
        }
        // At least one surface is given cell by cell here, so each column needs its own
        // comparison. Both walks may stay where they are because j remains inside their stretches.
        for (; j < end; ++j) {
          if (!(bottom.at(j) < top.at(j))) {
            warn(k, i, j, top.at(j), bottom.at(j));
          }
        }
      }
    }
  }
  list.close(Warning::Kind::surface_above);
}

// A marked node leads to one of two findings: no link to another plane at all, or a link on one
// side while an unmarked node waits on the other. The first ends the work on that node, so the
// same gap is not reported under both kinds.
void find_mark_warnings(WarningList& list, const ModelState& model) {
  const PlaneOfNode plane_of(model);
  for (std::int32_t n = 1; n <= model.node_count; ++n) {
    const std::int32_t plane = plane_of(n);
    const NodeRow& row = model.node_table[static_cast<std::size_t>(n)];
    if (!model.connection_marks(row[MR], row[MC], plane)) {
      continue;
    }
    const std::array<std::int32_t, 2> links = plane_links(model, n);
    if (links[0] == 0 && links[1] == 0) {
      // The hint names just the planes that exist: the first plane has no neighbour above and the
      // last none below, while a plane between them could be joined either way.
      std::string partner =
          model.plane_count == 1 ? "the model has one node plane only"
          : plane == 1           ? "the same cell of plane 2 needs a mark too"
          : plane == model.plane_count
              ? "the same cell of plane " + std::to_string(plane - 1) + " needs a mark too"
              : "the same cell of plane " + std::to_string(plane - 1) + " or " +
                    std::to_string(plane + 1) + " needs a mark too";
      list.add(Warning{Warning::Kind::unjoined_mark,
                       list.prefix() + node_text(n, row, plane) +
                           " carries the mark C, but no tube joins it to another plane: " + partner,
                       plane, row[MR], row[MC]});
      continue;
    }
    // Joined on one side: an unmarked node on the other may want the mark.
    for (int side = 0; side < 2; ++side) {
      // Take a node in plane 2 of 3 that is joined to plane 1. Side 0 is skipped as linked; side 1
      // looks at plane 3 and warns if the same cell holds an unmarked node there.
      const std::int32_t other_plane = side == 0 ? plane - 1 : plane + 1;
      if (links[static_cast<std::size_t>(side)] != 0 || other_plane < 1 ||
          other_plane > model.plane_count) {
        continue;
      }
      const std::int32_t other = model.node_grid(row[MR], row[MC], other_plane);
      if (other == 0 || model.connection_marks(row[MR], row[MC], other_plane)) {
        continue;
      }
      // The place given is that of the unmarked node, where the mark would be added, while the
      // text begins with the joined one.
      list.add(Warning{Warning::Kind::mark_missing,
                       list.prefix() + node_text(n, row, plane) + " is joined to plane " +
                           std::to_string(side == 0 ? plane + 1 : plane - 1) + ", but node " +
                           std::to_string(other) + " of the same cell in plane " +
                           std::to_string(other_plane) +
                           " carries no mark C and is not joined to it: is the mark missing?",
                       other_plane, row[MR], row[MC]});
    }
  }
  list.close(Warning::Kind::unjoined_mark);
  list.close(Warning::Kind::mark_missing);
}

void find_node_warnings(WarningList& list, const ModelState& model) {
  const PlaneOfNode plane_of(model);
  for (std::int32_t n = 1; n <= model.node_count; ++n) {
    const std::int32_t plane = plane_of(n);
    const NodeRow& row = model.node_table[static_cast<std::size_t>(n)];
    const std::int32_t layer = row[ML];
    // The surfaces are looked up by this layer number, so a node outside the layers is passed over
    // before the lookup.
    if (layer < 1 || layer > model.layer_count) {
      continue;
    }
    const float elevation = model.node_elevations[static_cast<std::size_t>(n)][1];
    const double top = model.layer_surfaces(row[MR], row[MC], layer);
    const double bottom = model.layer_surfaces(row[MR], row[MC], layer + 1);
    // The margin grows with the layer: at 0.5 %, a layer from 100 down to 90 has a margin of 0.05,
    // so a node at 99.96 is reported and one at 99.9 is not.
    const double margin = NEAR_SHARE_OF_A_LAYER * (top - bottom);
    const double below_top = top - elevation;
    const double above_bottom = elevation - bottom;
    std::string where;
    // Exact contact is tested before nearness, or a node on a surface would be described as lying
    // 0 below it. The first match wins, so one node gives at most one warning.
    if (below_top == 0.0) {
      where = "lies on the top of layer " + std::to_string(layer) + " (" +
              shortest_text(static_cast<float>(top)) + ")";
    } else if (above_bottom == 0.0) {
      where = "lies on the bottom of layer " + std::to_string(layer) + " (" +
              shortest_text(static_cast<float>(bottom)) + ")";
    } else if (below_top < margin) {
      where = "lies " + distance_text(below_top) + " below the top of layer " +
              std::to_string(layer) + " (" + shortest_text(static_cast<float>(top)) + ")";
    } else if (above_bottom < margin) {
      where = "lies " + distance_text(above_bottom) + " above the bottom of layer " +
              std::to_string(layer) + " (" + shortest_text(static_cast<float>(bottom)) + ")";
    } else {
      continue;
    }
    list.add(Warning{Warning::Kind::node_near_surface,
                     list.prefix() + node_text(n, row, plane) + " at elevation " +
                         shortest_text(elevation) + " " + where +
                         (below_top == 0.0 || above_bottom == 0.0
                              ? ""
                              : ", within 0.5 % of the layer's thickness") +
                         ", and is put into layer " + std::to_string(layer),
                     plane, row[MR], row[MC]});
  }
  list.close(Warning::Kind::node_near_surface);
}

// The model's conduit solver cannot take a node without a tube; pieces of
// two nodes or more solve, but as a rule come from a gap in the input.
void find_piece_warnings(WarningList& list, const ModelState& model) {
  const PlaneOfNode plane_of(model);
  const std::vector<NetworkPiece> pieces = find_network_pieces(model);
  // Only pieces of a single node are reported one by one; they still count as pieces in the note
  // after the loop.
  for (const NetworkPiece& piece : pieces) {
    if (piece.size > 1) {
      continue;
    }
    const std::int32_t n = piece.first_node;
    const NodeRow& row = model.node_table[static_cast<std::size_t>(n)];
    const std::int32_t plane = plane_of(n);
    list.add(Warning{Warning::Kind::node_without_tube,
                     list.prefix() + node_text(n, row, plane) +
                         " has no tube: the model's conduit solver stops at a node without a "
                         "tube (SINGULAR MATRIX); join it to a node beside it or remove it",
                     plane, row[MR], row[MC]});
  }
  list.close(Warning::Kind::node_without_tube);
  // A network of one lone node gets the warning above but not this note. The note is added at most
  // once, so its kind needs no close.
  if (pieces.size() > 1) {
    list.add(Warning{Warning::Kind::network_in_pieces,
                     list.note_prefix() + "the network falls into " +
                         std::to_string(pieces.size()) + " pieces that no tube joins: " +
                         list_pieces(pieces) + "; each piece is solved on its own",
                     0, 0, 0});
  }
}

} // namespace

std::vector<Warning> find_warnings(const ModelState& model, const RowEndNotes& notes,
                                   bool network_built, const std::string& file) {
  std::vector<Warning> warnings;
  WarningList list(warnings, file);
  find_row_warnings(list, notes, model.column_count);
  // Grids exist once the layer line has passed its check.
  if (!model.node_table.empty()) {
    find_surface_warnings(list, model);
  }
  // These checks rely on node numbers, links and layers, which are there only once the network is
  // built.
  if (network_built) {
    find_mark_warnings(list, model);
    find_node_warnings(list, model);
    find_piece_warnings(list, model);
  }
  return warnings;
}

} // namespace tubnet
