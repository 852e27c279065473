/*
 * Writes the network as legacy VTK text in the order the format needs: header, points, lines,
 * point data, cell data. Items are written in ascending number throughout, because VTK matches a
 * value to its point or line by position alone. The optional results and values add further arrays
 * inside the two data sections. Each array goes through put_scalars, which asks a callback for the
 * text of each item.
 */
#include "view/network_vtk.h"

#include "results/match_results.h"
#include "text/shortest_text.h"
#include "text/text_file_writer.h"
#include "view/layer_colours.h"

namespace tubnet {

namespace {

// Values of `type` (int or double), the text of item i from `text(i)`:
// reals as the listing gives them or the shortest text that reads back as
// the value.
template <typename Text>
void put_scalars(TextFileWriter& file, const char* name, const char* type, std::int32_t count,
                 Text text) {
  // The 1 is the number of components per item. The lookup table line belongs to the legacy scalar
  // header and must come before the values.
  file.put_line(std::string("SCALARS ") + name + " " + type + " 1");
  file.put_line("LOOKUP_TABLE default");
  // Callbacks receive numbers from 1, so each one has to shift the index itself where its table
  // counts from 0.
  for (std::int32_t i = 1; i <= count; ++i) {
    file.put_line(text(i));
  }
}

// The centre of the cell of index `index` (row or column, from 1) in cells
// from the grid's edge: index - 0.5, as a text.
std::string centre(std::int32_t index) {
  // Built from whole numbers, so no rounding occurs: index 3 gives 2.5 and index 1 gives 0.5. The
  // subtraction is done in 64 bits so that it cannot overflow.
  return std::to_string(static_cast<std::int64_t>(index) - 1) + ".5";
}

// A value that the model did not print, in a file of numbers.
constexpr const char* NOT_PRINTED = "nan";

// A number of the listing as the listing gives it.
std::string vtk_number(const ListedNumber& number) {
  // Keeps the listing's digits unchanged; the parsed value only tells whether there is a number at
  // all.
  return number.value ? number.text : std::string(NOT_PRINTED);
}

// Whole numbers, the value of item i from `value(i)`.
template <typename Value>
void put_int_scalars(TextFileWriter& file, const char* name, std::int32_t count, Value value) {
  put_scalars(file, name, "int", count, [&](std::int32_t i) { return std::to_string(value(i)); });
}

} // namespace

void write_network_vtk(TextFileWriter& file, const ModelState& model, const PlaneOfNode& plane_of,
                       const PlanGeometry* geometry, const CfpResults* results,
                       const NetworkValues* values) {
  // Serves the values of the lines and the list, which are optional doubles without a text of
  // their own.
  const auto given = [](const std::optional<double>& value) {
    return value ? shortest_text(*value) : std::string(NOT_PRINTED);
  };
  const auto node = [&](std::int32_t n) -> const NodeRow& {
    return model.node_table[static_cast<std::size_t>(n)];
  };
  const auto tube = [&](std::int32_t t) -> const TubeRow& {
    return model.tube_table[static_cast<std::size_t>(t)];
  };
  // The first four lines are fixed by position: version, title, encoding, data set. Readers
  // recognise the file by the first.
  file.put_line("# vtk DataFile Version 3.0");
  file.put_line("TUBNET conduit network");
  file.put_line("ASCII");
  file.put_line("DATASET POLYDATA");
  // Model coordinates need more digits than a float holds.
  file.put_line("POINTS " + std::to_string(model.node_count) +
                (geometry == nullptr ? " float" : " double"));
  for (std::int32_t n = 1; n <= model.node_count; ++n) {
    const std::string z = shortest_text(model.node_elevations[static_cast<std::size_t>(n)][1]);
    if (geometry == nullptr) {
      // Rows count downwards while y grows upwards, hence the minus sign written before the text:
      // column 3, row 2 becomes 2.5 -1.5.
      file.put_line(centre(node(n)[MC]) + " -" + centre(node(n)[MR]) + " " + z);
    } else {
      const auto [x, y] = geometry->model_point(geometry->column_centre(node(n)[MC]),
                                                geometry->row_centre(node(n)[MR]));
      file.put_line(shortest_text(x) + " " + shortest_text(y) + " " + z);
    }
  }
  if (model.tube_count > 0) {
    file.put_line("LINES " + std::to_string(model.tube_count) + " " +
                  std::to_string(3 * static_cast<std::int64_t>(model.tube_count)));
    for (std::int32_t t = 1; t <= model.tube_count; ++t) {
      // Points count from 0.
      file.put_line("2 " + std::to_string(tube(t)[1] - 1) + " " + std::to_string(tube(t)[2] - 1));
    }
  }
  if (model.node_count > 0) {
    // Every array from here to CELL_DATA is attached to the points, so a new node array must be
    // added within this block.
    file.put_line("POINT_DATA " + std::to_string(model.node_count));
    put_int_scalars(file, "node", model.node_count, [](std::int32_t n) { return n; });
    put_int_scalars(file, "layer", model.node_count, [&](std::int32_t n) { return node(n)[ML]; });
    put_int_scalars(file, "plane", model.node_count, [&](std::int32_t n) { return plane_of(n); });
    if (results != nullptr) {
      const auto node_result = [&](std::int32_t n) -> const NodeResult& {
        // Node results count from 0, unlike the node table and the source values, which are
        // indexed by node number.
        return results->nodes[static_cast<std::size_t>(n - 1)];
      };
      put_scalars(file, "conduit_head", "double", model.node_count,
                  [&](std::int32_t n) { return vtk_number(node_result(n).head); });
      put_scalars(file, "matrix_head", "double", model.node_count,
                  [&](std::int32_t n) { return vtk_number(node_result(n).matrix_head); });
      put_scalars(file, "exchange", "double", model.node_count,
                  [&](std::int32_t n) { return vtk_number(node_result(n).exchange); });
    }
    if (values != nullptr) {
      const auto node_values = [&](std::int32_t n) -> const NodeValues& {
        return values->nodes[static_cast<std::size_t>(n)];
      };
      put_scalars(file, "exchange_coefficient", "double", model.node_count,
                  [&](std::int32_t n) { return given(node_values(n).exchange); });
      put_scalars(file, "recharge_share", "double", model.node_count,
                  [&](std::int32_t n) { return given(node_values(n).recharge); });
    }
  }
  if (model.tube_count > 0) {
    // From here on the arrays belong to the cells, which are the lines written above; each needs
    // exactly tube_count values in the same order.
    file.put_line("CELL_DATA " + std::to_string(model.tube_count));
    put_int_scalars(file, "tube", model.tube_count, [&](std::int32_t t) { return tube(t)[0]; });
    if (results != nullptr) {
      const auto tube_result = [&](std::int32_t t) -> const TubeResult& {
        return results->tubes[static_cast<std::size_t>(t - 1)];
      };
      // Uses the flow along the tube's own order of nodes, the order in which its line was
      // written, so a positive value runs from the line's first point to its second.
      put_scalars(file, "flow", "double", model.tube_count, [&](std::int32_t t) {
        const std::optional<double> flow = tube_result(t).flow_along_network;
        return flow ? shortest_text(*flow) : std::string(NOT_PRINTED);
      });
      put_scalars(file, "reynolds", "double", model.tube_count,
                  [&](std::int32_t t) { return vtk_number(tube_result(t).reynolds); });
      put_int_scalars(file, "turbulent", model.tube_count,
                      [&](std::int32_t t) { return tube_result(t).turbulent ? 1 : 0; });
    }
    if (values != nullptr) {
      // Only these two of the conduit values are written. The array name comes from the table of
      // names by the enumerator's position.
      for (const ConduitValue kind : {ConduitValue::diameter, ConduitValue::roughness}) {
        put_scalars(file, CONDUIT_VALUE_NAMES[static_cast<std::size_t>(kind)], "double",
                    model.tube_count, [&](std::int32_t t) {
                      return given(values->tubes[static_cast<std::size_t>(t)][kind]);
                    });
      }
    }
  }
}

} // namespace tubnet
