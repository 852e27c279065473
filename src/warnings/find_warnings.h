#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "model/model_state.h"
#include "model/row_end_note.h"

namespace tubnet {

// Something in INPUT.DAT that the reading rules accept but that as a rule is
// a mistake, with where to look.
struct Warning {
  enum class Kind {
    row_ends_before_line, // a grid row read before the end of its line
    surface_above,        // a surface at or above the surface over it
    unjoined_mark,        // a marked node joined to no other plane
    mark_missing,         // a link on one side, an unmarked node on the other
    node_near_surface,    // a node on a surface, or very near one
    node_without_tube,    // a node the model's conduit solver stops at
    network_in_pieces,    // a note: parts of the network joined by no tube
    more_of_a_kind,       // how many more of the kind before were left out
  };
  Kind kind = Kind::row_ends_before_line;
  std::string text;        // one line, as the console shows it
  std::int32_t plane = 0;  // the plane of the place; 0 for every plane
  std::int32_t row = 0;    // 0 for no place
  std::int32_t column = 0; // 0 for the whole row
};

// Warnings of each kind beyond this count are summed up in one line.
inline constexpr std::size_t MOST_WARNINGS_OF_A_KIND = 20;

// The warnings of a model read from INPUT.DAT: the rows in `notes`, every
// cell whose surfaces lie the wrong way round and, when the network is
// built, the marks that joined nothing or one side only, the nodes on or
// within 0.5 % of the layer's thickness of their layer's top or bottom, the
// nodes without a tube and, as a note, the pieces of a network that falls
// apart.
// Nothing of the model changes: tubnet's own files stay the same.
// `file` is the input as the warnings name it.
std::vector<Warning> find_warnings(const ModelState& model, const RowEndNotes& notes,
                                   bool network_built, const std::string& file);

} // namespace tubnet
