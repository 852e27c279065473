#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "fit/observations.h"
#include "modflow/model_grid.h"
#include "sources/network_values.h"
#include "text/text_file_writer.h"

namespace tubnet {

// What a calibration by PEST (or PEST++) is asked for: the measurements it
// fits, the groups of lines whose diameters it calibrates, the weights of
// the series, the bounds of the parameters, and the model's program.
struct PestRequest {
  std::vector<std::string> observed;     // files of measurements, as tubnet-view reads them
  std::optional<std::string> start;      // the date the run starts, for measurements by date
  std::vector<std::string> groups;       // --pest-groups; empty for every group
  std::map<std::string, double> weights; // by series, as TUBNET_FIT.CSV names it: "discharge 14"
  double lower_factor = 0.1;             // the bounds, as factors of the starting value
  double upper_factor = 10.0;
  std::string modflow = "mf-owhm";
  bool roughness = false; // the roughness of each group too
  bool exchange = false;  // the exchange coefficient of each group's nodes too
};

// A parameter of the calibration: a group's diameter, or one tube's tied
// to it, which keeps its ratio to it (a line whose diameter varies along
// it keeps its shape).
struct PestParameter {
  std::string name;  // at most 12 characters, as both programs take them
  std::string group; // the group of lines, as the line names it
  double start = 0.0;
  std::string tied_to; // the group's parameter, for a tube's own; empty for a group's
  std::string kind;    // its parameter group: diameters, roughness or exchange
};

// The parameters, and the parameter of each field of the template: each
// tube's diameter and roughness, by tube number, and each node's exchange
// coefficient, by node number; empty where the value is not calibrated. A
// group is the `group` of its lines, or a line's name, or where it is given.
struct PestParameters {
  std::vector<PestParameter> parameters;
  std::vector<std::string> tube_fields;
  std::vector<std::string> roughness_fields;
  std::vector<std::string> node_fields;
};

// The values of a tube or node that nothing gives, from the options.
struct PestDefaults {
  double diameter = 0.0;
  double roughness = 0.0;
  double exchange = 0.0;
};

// The parameters of `values` for `request`, their names the same whichever
// groups are calibrated. Throws UsageError for a group of --pest-groups that
// no line has, and for a roughness or exchange coefficient of 0 or below to
// calibrate (its logarithm has none); when `reading` a file of the values
// PEST found, such a value is no parameter.
PestParameters pest_parameters(const NetworkValues& values, const PestRequest& request,
                               const PestDefaults& defaults, bool reading = false);

// The measurements that tubnet-view will set against the run, in the order
// of TUBNET_FIT.CSV: each series of each file, and its values within the
// model's steps (from the DIS file).
struct PestObservation {
  std::string name;  // at most 20 characters
  std::string group; // of its series
  std::string series;
  // Of its row of TUBNET_FIT.CSV after its name, those in the series' name
  // (in quotes there) too: the instructions pass them all.
  std::size_t commas_before_computed = 0;
  double value = 0.0;
  double weight = 1.0;
};
std::vector<PestObservation> pest_observations(const std::vector<Observations>& files,
                                               const ModelGrid& grid, const PestRequest& request,
                                               const std::string& length_unit_of_listing);

// TUBNET_FIT.INS: reads the computed value of every row of TUBNET_FIT.CSV.
void write_pest_instructions(TextFileWriter& file, const std::vector<PestObservation>& observed);

// TUBNET.pst: the control file, for the template TUBNET.CFP.TPL and the
// instructions TUBNET_FIT.INS, run by `command`.
void write_pest_control(TextFileWriter& file, const PestParameters& parameters,
                        const PestRequest& request, const std::vector<PestObservation>& observed,
                        const std::string& command);

// tubnet-run.sh and tubnet-run.bat: remove the last run's outputs, run the
// model on its name file (`name_file`, from the folder), then tubnet-view
// with the measurements and `sources` (the model, the lines, the list, the
// origin, as seen from the folder); `listing` the model's listing.
void write_run_scripts(TextFileWriter& shell, TextFileWriter& batch, const PestRequest& request,
                       const NetworkSources& sources, const std::string& name_file,
                       const std::string& listing);

// The diameters of a parameter file that PEST writes (NAME.par: a line
// "single point" or "double point", then NAME VALUE SCALE OFFSET a line),
// by parameter. Throws Failure naming the file and line for what it cannot
// take.
std::map<std::string, double> read_parameter_values(const std::string& name, ByteSource& source);

} // namespace tubnet
