/*
 * Reads the model's grid, the node list and the files of lines into one ReadSources, gathering the
 * warnings of each step in turn. The order of the steps is fixed by what each needs: the placement
 * needs the grid, the listed nodes need the placement, and the traces are placed together with the
 * listed nodes.
 */
#include "sources/read_sources.h"

#include "modflow/read_model_grid.h"
#include "sources/node_cells.h"
#include "text/byte_source.h"
#include "traces/read_traces.h"

namespace tubnet {

ReadSources read_sources(const NetworkSources& sources) {
  ReadSources read;
  read.grid = read_model_grid(sources.model);
  place_sources(read, sources);
  return read;
}

void place_sources(ReadSources& read, const NetworkSources& sources) {
  read.placement = place_grid(read.grid, sources.origin);
  if (!sources.node_list.empty()) {
    FileSource source(sources.node_list);
    read.list = read_node_list(sources.node_list, source);
    if (const std::string warning = unused_columns_warning(read.list); !warning.empty()) {
      read.warnings.push_back(warning);
    }
    read.listed = place_listed_nodes(read.list, read.grid, read.placement, &read.value_cells);
  }
  for (const std::string& path : sources.traces) {
    FileSource source(path);
    read.files.push_back(read_traces(path, source));
    read.warnings.insert(read.warnings.end(), read.files.back().warnings.begin(),
                         read.files.back().warnings.end());
  }
  read.placed = place_traces(read.files, read.listed, read.grid, read.placement, CellPasses::kept);
  read.warnings.insert(read.warnings.end(), read.placed.warnings.begin(),
                       read.placed.warnings.end());
  // This comes last because the rows with values alone are matched against `placed.cells`, which
  // place_traces has only now filled.
  join_value_cells(read.list, read.value_cells, read.placed.cells);
}

} // namespace tubnet
