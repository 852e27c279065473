#include "report/write_control_listing.h"

#include <algorithm>
#include <bit>
#include <cstddef>
#include <functional>
#include <string_view>

#include "text/commit_files.h"
#include "text/fields.h"
#include "text/text_file_writer.h"

namespace tubnet {

namespace {

constexpr std::string_view CONTACT_LINE = "INFO: see README.md";

// Field widths that follow from the counts. Up to 9999 nodes and tubes the
// counts and node numbers stand in 5 characters and node rows in 4 or 5;
// beyond that every one of them gets one more character than the larger count
// has digits, so that each number stays whole and apart from its neighbours.
struct ListingWidths {
  int number = 5;
  int node_row = 4;

  explicit ListingWidths(const ModelState& model) {
    const std::int32_t largest = std::max(model.node_count, model.tube_count);
    if (largest > 9999) {
      number = digit_count(largest) + 1;
    }
    node_row = largest > 999 ? number : 4;
  }
};

void put_section_heading(TextFileWriter& file, std::string_view title) {
  file.end_line();
  file.put_line("----------");
  file.put_line(title);
  file.put_line("----------");
  file.end_line();
}

void put_count_line(TextFileWriter& file, std::string_view label, std::int32_t value, int width) {
  file.put_text(label);
  file.put_int(value, width);
  file.end_line();
}

// Thrown when the listing is no longer wanted in the middle of a part.
struct ListingAbandoned {};

// `count` equal fields. A long run goes in parts, asking between them whether
// the listing is still wanted: a few bytes of input can declare a row of
// gigabytes, and a run that fails meanwhile should not wait for it.
void put_fixed_run(TextFileWriter& file, float value, int width, int decimals, std::size_t count,
                   const std::function<bool()>& still_wanted) {
  constexpr std::size_t FIELDS_PER_PART = std::size_t{1} << 20;
  for (; count > FIELDS_PER_PART; count -= FIELDS_PER_PART) {
    file.put_fixed(value, width, decimals, FIELDS_PER_PART);
    if (!still_wanted()) {
      throw ListingAbandoned{};
    }
  }
  file.put_fixed(value, width, decimals, count);
}

// `put_row(row)` writes the cells of one row of the grid block.
template <typename PutRow>
void put_grid_block(TextFileWriter& file, const ModelState& model, PutRow put_row) {
  if (model.row_count < 1 || model.column_count < 1) {
    file.end_line(); // a block of no values is still one line, an empty one
    return;
  }
  for (std::int32_t i = 1; i <= model.row_count; ++i) {
    put_row(i);
    file.end_line();
  }
}

// The node-plane elevations of plane `plane`, mostly the one value of no
// node: each run of equal cells goes in one step.
void put_plane_grid(TextFileWriter& file, const ModelState& model, std::int32_t plane,
                    const std::function<bool()>& still_wanted) {
  put_grid_block(file, model, [&](std::int32_t row) {
    const std::uint32_t* const cells = model.plane_elevations.row(row, plane);
    std::size_t no_node_cells = 0; // not yet written, from stretches not in use
    model.plane_elevations.for_each_stretch(
        row, plane, [&](std::int32_t first, std::int32_t end, bool in_use) {
          if (!in_use) {
            no_node_cells += static_cast<std::size_t>(end - first);
            return;
          }
          put_fixed_run(file, NO_NODE, 8, 2, no_node_cells, still_wanted);
          no_node_cells = 0;
          for (std::int32_t j = first - 1; j < end - 1;) {
            std::int32_t run_end = j + 1;
            while (run_end < end - 1 && cells[run_end] == cells[j]) {
              ++run_end;
            }
            put_fixed_run(file, PlaneElevations::elevation_of(cells[j]), 8, 2,
                          static_cast<std::size_t>(run_end - j), still_wanted);
            j = run_end;
          }
        });
    put_fixed_run(file, NO_NODE, 8, 2, no_node_cells, still_wanted);
  });
}

void put_surface_grid(TextFileWriter& file, const ModelState& model, std::int32_t surface,
                      const std::function<bool()>& still_wanted) {
  put_grid_block(file, model, [&](std::int32_t row) {
    const float* const cells = model.layer_surfaces.row(row, surface);
    std::int32_t column = 1;
    const auto put_cells_up_to = [&](std::int32_t end_column) {
      for (; column < end_column; ++column) {
        file.put_fixed(cells[column - 1], 8, 2);
      }
    };
    for (const SurfaceRun& run : model.layer_surfaces.runs_in_row(row, surface)) {
      put_cells_up_to(run.first_column);
      put_fixed_run(file, run.elevation, 8, 2, static_cast<std::size_t>(run.end_column - column),
                    still_wanted);
      column = run.end_column;
    }
    put_cells_up_to(model.column_count + 1);
  });
}

// Uniform surfaces make one table, written once the last is read.
void put_uniform_layer_table(TextFileWriter& file, const ModelState& model) {
  file.put_line("  LAYER    TOP BOTTOM");
  for (std::int32_t k = 1; k <= model.layer_count; ++k) {
    // Every cell of a uniform surface holds the same elevation.
    file.put_int(k, 7);
    file.put_fixed(model.layer_surfaces(1, 1, k), 7, 2);
    file.put_fixed(model.layer_surfaces(1, 1, k + 1), 7, 2);
    file.end_line();
  }
}

} // namespace

ControlListing::ControlListing(const ModelState& model, const std::string& path)
    : m_model(model), m_file(std::make_unique<TextFileWriter>(path)) {}

ControlListing::~ControlListing() = default;

void ControlListing::put_counts() {
  TextFileWriter& file = *m_file;
  const ModelState& model = m_model;
  file.end_line();
  file.end_line();
  file.put_line("  ***  TUBNET  ***");
  file.end_line();
  file.put_line("TUBNET V. 1.11 (2014 04 14)");
  file.put_line(CONTACT_LINE);
  file.end_line();
  file.put_line("------------------------------");
  file.put_line("   OUTPUT CONTROL FILE");
  file.put_line("------------------------------");
  file.end_line();

  put_count_line(file, "NUMBER OF ROWS:        ", model.row_count, 5);
  put_count_line(file, "NUMBER OF COLUMNS:     ", model.column_count, 5);
  put_count_line(file, "NUMBER OF LAYERS:      ", model.layer_count, 5);
  put_count_line(file, "NUMBER OF NODE PLANES: ", model.plane_count, 5);

  put_section_heading(file, "LAYER GEOMETRY:");
}

void ControlListing::put_surface(std::int32_t surface) {
  TextFileWriter& file = *m_file;
  const ModelState& model = m_model;
  const std::int32_t layers = model.layer_count;
  const bool last = surface == layers + 1;
  if (!model.surfaces_per_cell) {
    if (last) {
      put_uniform_layer_table(file, model);
    }
  } else if (!last) {
    put_count_line(file, "TOP ELEVATION OF LAYER: ", surface, 5);
    put_surface_grid(file, model, surface, m_still_wanted);
  } else if (layers >= 1) {
    put_count_line(file, "BOTTOM ELEVATION OF LAYER: ", layers, 5);
    put_surface_grid(file, model, surface, m_still_wanted);
  }
  if (last) {
    put_section_heading(file, "READ IN MATRIX:");
  }
}

void ControlListing::put_plane(std::int32_t plane) {
  TextFileWriter& file = *m_file;
  put_count_line(file, "NODE PLANE: ", plane, 5);
  put_plane_grid(file, m_model, plane, m_still_wanted);
}

void ControlListing::put_network_part() {
  TextFileWriter& file = *m_file;
  const ModelState& model = m_model;
  const ListingWidths widths(model);
  put_section_heading(file, "GENERATED CONDUIT NETWORK (NODE NUMBERS):");
  for (std::int32_t p = 1; p <= model.plane_count; ++p) {
    put_count_line(file, "NODE PLANE: ", p, 5);
    put_grid_block(file, model, [&](std::int32_t row) {
      model.node_grid.for_each_run(row, p, [&](std::int32_t node, std::size_t count) {
        file.put_int(node, widths.number, count);
      });
    });
  }

  file.put_line(" ");
  put_count_line(file, "NUMBER OF NODES:       ", model.node_count, widths.number);
  put_count_line(file, "NUMBER OF TUBES:       ", model.tube_count, widths.number);

  put_section_heading(file, "GENERATED NODE TABLE:");
  file.put_line(" --> COPY THIS INTO THE CFP INPUT FILE --> START NEXT LINE");
  file.put_line("# NO  MC  MR  ML  NB1 NB2 NB3 NB4 NB5 NB6 TB1 TB2 TB3 TB4 TB5 TB6");
  for (std::int32_t n = 1; n <= model.node_count; ++n) {
    for (const std::int32_t value : model.node_table[static_cast<std::size_t>(n)]) {
      file.put_int(value, widths.node_row);
    }
    file.end_line();
  }
  if (model.node_count < 1) {
    file.end_line();
  }
  file.put_line(" --> COPY THIS INTO THE CFP INPUT FILE --> END HERE");
  file.put_line(" ");

  file.put_line("  NODE# ELEVATION FOR GEOHEIGHT OF CFP INPUT (LINE 12)");
  for (std::int32_t n = 1; n <= model.node_count; ++n) {
    const NodeElevationRow& row = model.node_elevations[static_cast<std::size_t>(n)];
    file.put_fixed(row[0], 7, 0);
    file.put_fixed(row[1], 10, 2);
    file.end_line();
  }
  if (model.node_count < 1) {
    file.end_line();
  }

  file.end_line();
  file.put_line("  TUBE# BEGIN END");
  for (std::int32_t t = 1; t <= model.tube_count; ++t) {
    for (const std::int32_t value : model.tube_table[static_cast<std::size_t>(t)]) {
      file.put_int(value, widths.number);
    }
    file.end_line();
  }
  if (model.tube_count < 1) {
    file.end_line();
  }
}

std::vector<std::string> ControlListing::commit() {
  return commit_files({m_file.get()});
}

std::vector<std::string>
ControlListing::write_in_order(const std::function<bool(Need, std::int32_t)>& wait) {
  m_still_wanted = [&wait] { return wait(Need::nothing_more, 0); };
  try {
    return write_parts_in_order(wait);
  } catch (const ListingAbandoned&) {
    return {};
  }
}

std::vector<std::string>
ControlListing::write_parts_in_order(const std::function<bool(Need, std::int32_t)>& wait) {
  put_counts();
  for (std::int32_t k = 1; k <= m_model.layer_count + 1; ++k) {
    if (!wait(Need::surface, k)) {
      return {};
    }
    put_surface(k);
  }
  for (std::int32_t p = 1; p <= m_model.plane_count; ++p) {
    if (!wait(Need::plane, p)) {
      return {};
    }
    put_plane(p);
  }
  if (!wait(Need::network, 0)) {
    return {};
  }
  put_network_part();
  return commit();
}

std::vector<std::string> write_control_listing(const ModelState& model, const std::string& path) {
  return ControlListing(model, path).write_in_order([](ControlListing::Need, std::int32_t) {
    return true;
  });
}

} // namespace tubnet
