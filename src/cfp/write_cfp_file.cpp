/*
 * Lays out the CFP input as one fixed sequence of data sets, each written under its comment
 * heading, so the order of the calls is the file format itself. Tables run from number 1 up and
 * leave slot 0 of the model's vectors unused. Where a pipe or node value can come from several
 * places, the choice is made here, row by row: a template field first, then a given value, then
 * the text of the options.
 */
#include "cfp/write_cfp_file.h"

#include <algorithm>
#include <charconv>

#include "model/cfp_elevation.h"
#include "model/input_file.h"
#include "text/fields.h"
#include "text/shortest_text.h"
#include "text/text_file_writer.h"

namespace tubnet {

namespace {

// The node rows keep the fields of the listing's node table (4 characters, one
// more than the largest count has digits beyond 999 nodes or tubes), and widen
// further where a row, column or layer number would otherwise touch the value
// before it: CFP reads the rows free-format.
int node_row_width(const ModelState& model) {
  // Column, row and layer numbers share the rows with node and tube numbers, so the widest of the
  // five counts decides. With 300 nodes and 1200 rows, the largest has 4 digits and the width
  // becomes 5, which leaves a blank before a four-digit number.
  const std::int64_t largest = std::max(
      {model.node_count, model.tube_count, model.row_count, model.column_count, model.layer_count});
  return std::max(4, digit_count(largest) + 1);
}

} // namespace

void write_cfp_file(TextFileWriter& file, const ModelState& model, const CfpParameters& parameters,
                    const NetworkValues* values, const PestParameters* fields) {
  // A template's field, 16 characters between its markers: wide enough for
  // every digit PEST writes.
  const auto field_of = [fields](const std::vector<std::string> PestParameters::*kind,
                                 std::int32_t index) -> std::optional<std::string> {
    // The member pointer picks which list of names to look in. An empty name means that this value
    // is no parameter, and the caller then falls back to a plain number. The list must reach up to
    // the index, which counts from 1.
    if (fields == nullptr || (fields->*kind)[static_cast<std::size_t>(index)].empty()) {
      return std::nullopt;
    }
    // The name is padded to 14 characters, so a three-letter name gets 11 blanks and the field is
    // 16 long with its two markers. A name may have at most 14 characters, because the subtraction
    // is unsigned.
    const std::string& name = (fields->*kind)[static_cast<std::size_t>(index)];
    return "~" + name + std::string(14 - name.size(), ' ') + "~";
  };
  const auto node_count = std::to_string(model.node_count);
  file.put_line(std::string("# TUBNET.CFP: CFP mode 1 (conduit pipes) input for the network of ") +
                INPUT_FILE_NAME + ", written by tubnet-cfp");
  file.put_line("1");
  file.put_line("# The network's values come from INPUT.DAT; the others are defaults to adjust.");
  if (values != nullptr) {
    file.put_line("# A pipe or node takes the values that its line or the node list gives it;");
    file.put_line("# what they do not give is the default.");
  }
  file.put_line("# NNODES NPIPES NLAYERS: number of nodes, of pipes and of model layers");
  // The node and pipe counts must agree with the numbers of rows written below, which loop over
  // the same two model counts.
  file.put_line(node_count + " " + std::to_string(model.tube_count) + " " +
                std::to_string(model.layer_count));
  file.put_line("# TEMPERATURE: water temperature in the conduits (degrees Celsius)");
  file.put_line(parameters.temperature);

  file.put_line("# NO  MC  MR  ML  NB1 NB2 NB3 NB4 NB5 NB6 TB1 TB2 TB3 TB4 TB5 TB6");
  const int width = node_row_width(model);
  // Each entry of a node's row goes out in the table's own order, so that order has to match the
  // columns of the heading above.
  for (std::int32_t n = 1; n <= model.node_count; ++n) {
    for (const std::int32_t value : model.node_table[static_cast<std::size_t>(n)]) {
      file.put_int(value, width);
    }
    file.end_line();
  }

  file.put_line("# GEOHEIGHT: the elevation of every node (model length units), a row per node:");
  file.put_line("# NODE ELEVATION. The 1 that starts the first row also tells CFP that the");
  file.put_line("# elevations are given node by node.");
  // The loop has to start at node 1, since the leading 1 of the first row doubles as the flag
  // described in the lines above.
  for (std::int32_t n = 1; n <= model.node_count; ++n) {
    file.put_line(std::to_string(n) + " " + geoheight_text(model, n));
  }

  file.put_line(
      "# SA_EXCHANGE: 1 = the exchange depends on the conduit wall area, 0 = it does not");
  file.put_line("1");
  file.put_line("# EPSILON: convergence criterion of the conduit-flow iteration");
  file.put_line("1.0E-6");
  file.put_line("# NITER: largest number of iterations");
  file.put_line("100");
  file.put_line("# RELAX: relaxation of the iteration (1.0 = none)");
  file.put_line("1.0");
  file.put_line("# P_NR: 1 = print the Newton-Raphson iterations, 0 = do not");
  file.put_line("0");

  file.put_line("# Pipe parameters, a row per pipe in the order of the tube numbers:");
  file.put_line(
      "# PIPE DIAMETER TORTUOSITY ROUGHNESS LOWER-CRITICAL-REYNOLDS UPPER-CRITICAL-REYNOLDS"
      " (diameter and roughness in model length units; a roughness below 0 is a"
      " share of the diameter), then the pipe's two nodes, which CFP does not read");
  // The text shared by the pipes without values of their own, joined once before the loop. Its
  // leading and trailing blanks separate it from the pipe number before it and the node numbers
  // after it.
  const std::string pipe_values = " " + parameters.diameter + " " + parameters.tortuosity + " " +
                                  parameters.roughness + " " + parameters.lower_critical_reynolds +
                                  " " + parameters.upper_critical_reynolds + " ";
  // Stands in the order of the row's columns and of the entries of a given pipe, because one index
  // k reads both. Reordering either would put a default under the wrong heading.
  const std::string* option_values[] = {&parameters.diameter, &parameters.tortuosity,
                                        &parameters.roughness, &parameters.lower_critical_reynolds,
                                        &parameters.upper_critical_reynolds};
  for (std::int32_t t = 1; t <= model.tube_count; ++t) {
    const TubeRow& tube = model.tube_table[static_cast<std::size_t>(t)];
    const TubeValues* given =
        values != nullptr ? &values->tubes[static_cast<std::size_t>(t)] : nullptr;
    // A negative line marks a tube that no line describes. Its row takes the options' values whole
    // and skips the template fields, so a parameter name shows up in a row only for a tube that
    // has a line.
    if (given == nullptr || given->line < 0) {
      file.put_line(std::to_string(t) + pipe_values + std::to_string(tube[1]) + " " +
                    std::to_string(tube[2]));
      continue;
    }
    std::string row = std::to_string(t);
    for (std::size_t k = 0; k < given->pipe.size(); ++k) {
      // Entry 0 is the diameter and entry 2 the roughness, the two pipe values that can be
      // parameters. Tortuosity and the critical Reynolds numbers have no field.
      const std::optional<std::string> field = k == 0 ? field_of(&PestParameters::tube_fields, t)
                                               : k == 2
                                                   ? field_of(&PestParameters::roughness_fields, t)
                                                   : std::nullopt;
      // A field wins over a given number, and a given number over the option. A line that gives
      // just a diameter therefore still yields a full row of five values.
      row += " " + (field            ? *field
                    : given->pipe[k] ? shortest_text(*given->pipe[k])
                                     : *option_values[k]);
    }
    file.put_line(row + " " + std::to_string(tube[1]) + " " + std::to_string(tube[2]));
  }

  file.put_line("# NODE HEAD: -1 = the head is computed (free); any other value fixes the head"
                " there (model length units)");
  for (std::int32_t n = 1; n <= model.node_count; ++n) {
    // Nodes missing from the map are free and get -1; a fixed head is copied as the text it was
    // given in, without a conversion.
    const auto fixed = parameters.fixed_heads.find(n);
    file.put_line(std::to_string(n) + " " +
                  (fixed == parameters.fixed_heads.end() ? "-1" : fixed->second));
  }

  file.put_line("# NODE EXCHANGE: conduit-matrix exchange coefficient of every node (with"
                " SA_EXCHANGE 1 it is taken per unit of conduit wall area)");
  for (std::int32_t n = 1; n <= model.node_count; ++n) {
    // Unlike a pipe, a node needs no line to become a parameter: the field is looked up for each
    // node and replaces whichever value was chosen here, even when no values were passed.
    const std::optional<double> given =
        values != nullptr ? values->nodes[static_cast<std::size_t>(n)].exchange : std::nullopt;
    std::string value = given ? shortest_text(*given) : parameters.exchange_coefficient;
    if (const std::optional<std::string> field = field_of(&PestParameters::node_fields, n)) {
      value = *field;
    }
    file.put_line(std::to_string(n) + " " + value);
  }
}

} // namespace tubnet
