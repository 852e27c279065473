#pragma once

#include <string>
#include <vector>

#include "folder_network/node_reference.h"
#include "sources/read_sources.h"

namespace tubnet {

// Gives each of `references` named by the name of a row of the node list,
// or by a point (XY:X,Y,PLANE), its cell: the row's cell, or the cell that
// holds the point where the sources place the grid. `sources` is nullptr
// without a model. Throws UsageError for a name that no row or two rows of
// the list have, a point outside the grid, and either without the list or
// the model that it needs.
void resolve_node_references(const std::vector<NodeReference*>& references,
                             const ReadSources* sources, const std::string& program);

} // namespace tubnet
