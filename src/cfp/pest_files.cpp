/*
 * Prepares a PEST calibration of the network's pipes and reads back the values that PEST found.
 * pest_parameters turns the values placed by lines into named parameters and notes for each tube
 * and node which parameter stands in its place; pest_observations turns the measurements into
 * named observations. The control file, the instructions and the run scripts are written from
 * these two results and the request. The names tie the files together: the instructions look for
 * the observation names that the control file lists, and read_parameter_values returns values
 * under parameter names in lower case.
 */
#include "cfp/pest_files.h"

#include <algorithm>
#include <cctype>
#include <set>

#include "fit/measured_fit.h"
#include "modflow/step_times.h"
#include "text/failure.h"
#include "text/file_path.h"
#include "text/letter_case.h"
#include "text/line_source.h"
#include "text/number_text.h"
#include "text/shortest_text.h"
#include "text/words.h"

namespace tubnet {

namespace {

// Parameter names of at most 12 characters and observation names of at
// most 20, without blanks: what both PEST and PEST++ take.
constexpr std::size_t LONGEST_PARAMETER = 12;

// The group that a line belongs to: its group, else its name, else where
// the file gives it.
std::string group_of(const PlacedLine& line) {
  return !line.group.empty() ? line.group : !line.name.empty() ? line.name : line.label;
}

// A name of letters, digits and underscores from `text`.
std::string name_part(const std::string& text) {
  std::string part;
  for (const char c : lower_case(text)) {
    // isalnum is undefined for a negative char, which a byte beyond ASCII can be.
    const auto byte = static_cast<unsigned char>(c);
    if (std::isalnum(byte) != 0) {
      part += c;
    } else if (!part.empty() && part.back() != '_') {
      part += '_';
    }
  }
  while (!part.empty() && part.back() == '_') {
    part.pop_back();
  }
  return part;
}

// `text` in single quotes for sh.
std::string shell_quoted(const std::string& text) {
  std::string quoted = "'";
  for (const char c : text) {
    // A single quote cannot stand inside single quotes in sh, so the text is closed, an escaped
    // quote added and the text opened again: it's becomes 'it'\''s'.
    quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
  }
  return quoted + "'";
}

// `text` in double quotes for cmd, its percent signs doubled.
std::string batch_quoted(const std::string& text) {
  std::string quoted = "\"";
  for (const char c : text) {
    // In a batch file a lone percent sign would start a variable or an argument, so "50%" is
    // written as "50%%".
    quoted += c == '%' ? std::string("%%") : std::string(1, c);
  }
  return quoted + "\"";
}

} // namespace

PestParameters pest_parameters(const NetworkValues& values, const PestRequest& request,
                               const PestDefaults& defaults, bool reading) {
  PestParameters result;
  // The three lists are indexed by tube or node number, with place 0 unused. An empty field means
  // that no parameter stands for that value.
  result.tube_fields.assign(values.tubes.size(), std::string());
  result.roughness_fields.assign(values.tubes.size(), std::string());
  result.node_fields.assign(values.nodes.size(), std::string());
  std::set<std::string> known;
  for (const PlacedLine& line : values.lines) {
    known.insert(lower_case(group_of(line)));
  }
  for (const std::string& group : request.groups) {
    // Groups are compared in lower case here and below, so "Main" and "main" are one group.
    if (known.count(lower_case(group)) == 0) {
      std::string names;
      std::set<std::string> named;
      for (const PlacedLine& line : values.lines) {
        const std::string name = group_of(line);
        // The set keeps each group to one mention, in the spelling of its first line.
        if (named.insert(lower_case(name)).second) {
          names += (names.empty() ? "\"" : ", \"") + name + "\"";
        }
      }
      throw UsageError("tubnet-cfp: --pest-groups: no line is of the group \"" + group +
                       "\"; the groups are " + names);
    }
  }
  // An empty list of groups means that all are calibrated.
  const auto calibrated = [&](const std::string& group) {
    return request.groups.empty() ||
           std::any_of(request.groups.begin(), request.groups.end(), [&](const std::string& asked) {
             return lower_case(asked) == lower_case(group);
           });
  };
  // Each group's part of its parameters' names, over every group in the
  // order of the lines, whichever are calibrated: the names of a file of
  // PEST's values then mean the same groups to --parameters.
  std::map<std::string, std::string> part_of; // by group in lower case
  std::set<std::string> parts;
  for (const PlacedLine& line : values.lines) {
    const std::string group = lower_case(group_of(line));
    if (part_of.count(group) != 0) {
      continue;
    }
    // Two characters are kept back for the letter and underscore put in front, as in "d_", which
    // leaves 10 for the part.
    std::string part = name_part(group).substr(0, LONGEST_PARAMETER - 2);
    // Cut names can collide, so a number replaces the end. "main_drain_north" gives "main_drain";
    // "main_drain_south" is cut to the same and becomes "main_drai2".
    for (std::size_t k = 2; parts.count(part) != 0; ++k) {
      const std::string suffix = std::to_string(k);
      part = part.substr(0, LONGEST_PARAMETER - 2 - suffix.size()) + suffix;
    }
    parts.insert(part);
    part_of.emplace(group, part);
  }
  // One parameter of a kind a group, in the order of the lines, from its
  // first tube or node; one of a value of its own tied to it.
  std::map<std::string, std::size_t> parameter_of; // by kind and group in lower case
  // Gives one tube or node its parameter. With diameters 0.5, 0.5 and 0.8 at tubes 3, 4 and 5 of
  // group "main", tube 3 creates "d_main" starting at 0.5, tube 4 shares it, and tube 5 gets "dt5"
  // starting at 0.8 and tied to "d_main".
  const auto take = [&](const std::string& kind, char letter, std::size_t index, std::int32_t line,
                        double value, std::vector<std::string>& fields) {
    // A negative line number means that no line placed this tube or node, so it has no group and
    // its field stays empty.
    if (line < 0) {
      return;
    }
    const std::string group = group_of(values.lines[static_cast<std::size_t>(line)]);
    if (!calibrated(group)) {
      return;
    }
    // With reading set, a value that has no logarithm is passed over and its field stays empty.
    // Otherwise it is an error, which includes a roughness below 0, given as a share of the
    // diameter.
    if (!(value > 0.0) && reading) {
      return;
    }
    if (!(value > 0.0)) {
      throw UsageError("tubnet-cfp: --pest: the " + kind + " " + shortest_text(value) +
                       " of the group \"" + group +
                       "\" is calibrated as a logarithm, which a value of 0 or below has none");
    }
    // The kind is in the key because one group can have a diameter, a roughness and an exchange
    // parameter.
    const std::string key = kind + '\n' + lower_case(group);
    auto found = parameter_of.find(key);
    if (found == parameter_of.end()) {
      const std::string name = std::string(1, letter) + "_" + part_of.at(lower_case(group));
      result.parameters.push_back(PestParameter{name, group, value, {}, kind});
      found = parameter_of.emplace(key, result.parameters.size() - 1).first;
    }
    // A copy, not a reference: the push_back below can move the vector's elements.
    const PestParameter parent = result.parameters[found->second];
    if (value == parent.start) {
      fields[index] = parent.name;
      return;
    }
    // The "t" in second place keeps these names apart from the group names, which have an
    // underscore there.
    const std::string name = std::string(1, letter) + "t" + std::to_string(index);
    result.parameters.push_back(PestParameter{name, group, value, parent.name, kind});
    fields[index] = name;
  };
  for (std::size_t t = 1; t < values.tubes.size(); ++t) {
    const TubeValues& tube = values.tubes[t];
    take("diameters", 'd', t, tube.line, tube[ConduitValue::diameter].value_or(defaults.diameter),
         result.tube_fields);
  }
  for (std::size_t t = 1; request.roughness && t < values.tubes.size(); ++t) {
    const TubeValues& tube = values.tubes[t];
    take("roughness", 'r', t, tube.line, tube[ConduitValue::roughness].value_or(defaults.roughness),
         result.roughness_fields);
  }
  for (std::size_t n = 1; request.exchange && n < values.nodes.size(); ++n) {
    const NodeValues& node = values.nodes[n];
    take("exchange", 'k', n, node.line, node.exchange.value_or(defaults.exchange),
         result.node_fields);
  }
  return result;
}

std::vector<PestObservation> pest_observations(const std::vector<Observations>& files,
                                               const ModelGrid& grid, const PestRequest& request,
                                               const std::string& length_unit_of_listing) {
  // The end times of all steps in one list, over all stress periods, so that its first and last
  // entries bound the times that can be compared.
  std::vector<double> ends;
  for (const std::vector<double>& period : step_end_times(grid.periods)) {
    ends.insert(ends.end(), period.begin(), period.end());
  }
  if (ends.empty()) {
    throw Failure(grid.dis_name + ": the DIS file gives no stress periods that tubnet-cfp reads, "
                                  "so the times of the model's steps are not known");
  }
  // One file by date is enough for a date column in the rows of all series, so this is settled
  // over all files before any row is counted.
  const bool dates = std::any_of(files.begin(), files.end(),
                                 [](const Observations& file) { return file.by_date; });
  std::vector<PestObservation> observed;
  std::size_t series_number = 0;
  // Taken by value, so the change to the model's units leaves the caller's files as they were.
  for (Observations file : files) {
    take_model_units(file, request.start, length_unit_of_listing, grid.time_unit);
    for (const ObservedSeries& series : file.series) {
      // Counts on across files, so that series of two files never share a number.
      ++series_number;
      const auto weight = request.weights.find(series.name);
      std::size_t given = 0;
      for (std::size_t i = 0; i < series.values.size(); ++i) {
        double time = file.times[i];
        if (!series.values[i]) {
          continue;
        }
        // Counted before the time is tested, so a value outside the steps still uses up its
        // number. If the first of three values is left out, the others are named with 2 and 3.
        ++given;
        if (!within_steps(time, ends.front(), ends.back())) {
          continue;
        }
        PestObservation observation;
        observation.name = observation_name(series_number, given);
        observation.group = 's';
        observation.group += std::to_string(series_number);
        observation.series = series.name;
        // After the name: the series, the time, the date, the measured value.
        observation.commas_before_computed =
            static_cast<std::size_t>(std::count(series.name.begin(), series.name.end(), ',')) + 3 +
            (dates ? 1 : 0);
        observation.value = *series.values[i];
        observation.weight = weight != request.weights.end() ? weight->second : 1.0;
        observed.push_back(observation);
      }
    }
  }
  // Without this check a mistyped series name would leave its weight unused and unnoticed.
  for (const auto& weighted : request.weights) {
    if (std::none_of(observed.begin(), observed.end(),
                     [&](const PestObservation& o) { return o.series == weighted.first; })) {
      throw UsageError("tubnet-cfp: --weight " + weighted.first + "=" +
                       shortest_text(weighted.second) + ": no measured series is named so");
    }
  }
  if (observed.empty()) {
    throw Failure("tubnet-cfp: --pest: no measured value lies within the model's time steps");
  }
  return observed;
}

void write_pest_instructions(TextFileWriter& file, const std::vector<PestObservation>& observed) {
  // Secondary markers for the commas: the original PEST does not count
  // commas as blanks, PEST++ does.
  // Each row found by its name, so that a row the run did not write stops
  // PEST rather than a wrong row being read; the number read ends at the
  // comma after it, as the original PEST needs.
  file.put_line("pif ~");
  for (const PestObservation& observation : observed) {
    std::string line = "~";
    line += observation.name;
    line += ",~";
    // The comma after the row's name is already passed, so each marker here skips one more column,
    // up to the computed value.
    for (std::size_t k = 0; k < observation.commas_before_computed; ++k) {
      line += " ~,~";
    }
    file.put_line(line + " !" + observation.name + "! ~,~");
  }
}

void write_pest_control(TextFileWriter& file, const PestParameters& parameters,
                        const PestRequest& request, const std::vector<PestObservation>& observed,
                        const std::string& command) {
  // Groups and kinds are gathered in the order of their first use, and only those in use, so that
  // the counts in the control data agree with the sections below.
  std::vector<std::string> groups;
  for (const PestObservation& observation : observed) {
    if (std::find(groups.begin(), groups.end(), observation.group) == groups.end()) {
      groups.push_back(observation.group);
    }
  }
  std::vector<std::string> kinds;
  for (const PestParameter& parameter : parameters.parameters) {
    if (std::find(kinds.begin(), kinds.end(), parameter.kind) == kinds.end()) {
      kinds.push_back(parameter.kind);
    }
  }
  file.put_line("pcf");
  file.put_line("* control data");
  file.put_line("restart estimation");
  // These counts must equal the number of lines written below for parameters, observations,
  // parameter groups and observation groups. PEST reads the sections by them.
  file.put_line(std::to_string(parameters.parameters.size()) + " " +
                std::to_string(observed.size()) + " " + std::to_string(kinds.size()) + " 0 " +
                std::to_string(groups.size()));
  file.put_line("1 1 single point 1 0 0");
  file.put_line("10.0 -3.0 0.3 0.03 10");
  file.put_line("10.0 10.0 0.001");
  file.put_line("0.1");
  file.put_line("30 0.005 4 4 0.005 4");
  file.put_line("0 0 0");
  file.put_line("* parameter groups");
  for (const std::string& kind : kinds) {
    file.put_line(kind + " relative 0.01 0.0 switch 2.0 parabolic");
  }
  file.put_line("* parameter data");
  for (const PestParameter& parameter : parameters.parameters) {
    // A group's own parameter is estimated as a logarithm; a tied one keeps its starting ratio to
    // its parent. The bounds are factors of the start: 0.5 with factors 0.1 and 10 gives 0.05 to
    // 5. Scale 1.0 and offset 0.0 leave the values as they are.
    file.put_line(parameter.name + (parameter.tied_to.empty() ? " log" : " tied") + " factor " +
                  shortest_text(parameter.start) + " " +
                  significant_text(parameter.start * request.lower_factor, 12) + " " +
                  significant_text(parameter.start * request.upper_factor, 12) + " " +
                  parameter.kind + " 1.0 0.0 1");
  }
  // PEST expects the pairs of tied parameter and parent after the last parameter line, hence a
  // second pass.
  for (const PestParameter& parameter : parameters.parameters) {
    if (!parameter.tied_to.empty()) {
      file.put_line(parameter.name + " " + parameter.tied_to);
    }
  }
  file.put_line("* observation groups");
  for (const std::string& group : groups) {
    file.put_line(group);
  }
  file.put_line("* observation data");
  for (const PestObservation& observation : observed) {
    file.put_line(observation.name + " " + shortest_text(observation.value) + " " +
                  shortest_text(observation.weight) + " " + observation.group);
  }
  file.put_line("* model command line");
  file.put_line(command);
  file.put_line("* model input/output");
  file.put_line("TUBNET.CFP.TPL TUBNET.CFP");
  file.put_line("TUBNET_FIT.INS TUBNET_FIT.CSV");
}

void write_run_scripts(TextFileWriter& shell, TextFileWriter& batch, const PestRequest& request,
                       const NetworkSources& sources, const std::string& name_file,
                       const std::string& listing) {
  // The model must start in its name file's folder, as the paths in that file begin there. An
  // empty folder means that it lies beside the scripts, and no change of folder is written.
  const std::string folder = name_of(path_of(name_file).parent_path());
  const std::string model = name_of(path_of(name_file).filename());
  std::string view_sh = "tubnet-view --results " + shell_quoted(listing);
  std::string view_bat = "tubnet-view --results " + batch_quoted(listing);
  // The sources named, so that the run needs no record of them.
  const auto source = [&](const char* option, const std::string& path) {
    view_sh += std::string(" ") + option + " " + shell_quoted(path);
    view_bat += std::string(" ") + option + " " + batch_quoted(path);
  };
  source("--model", sources.model);
  if (!sources.node_list.empty()) {
    source("--nodes", sources.node_list);
  }
  for (const std::string& traces : sources.traces) {
    source("--traces", traces);
  }
  if (sources.origin) {
    const std::string xy =
        shortest_text(sources.origin->first) + " " + shortest_text(sources.origin->second);
    view_sh += " --origin " + xy;
    view_bat += " --origin " + xy;
  }
  for (const std::string& observed : request.observed) {
    view_sh += " --observed " + shell_quoted(observed);
    view_bat += " --observed " + batch_quoted(observed);
  }
  if (request.start) {
    view_sh += " --start " + shell_quoted(*request.start);
    view_bat += " --start " + batch_quoted(*request.start);
  }
  // The shell's lines end in LF alone, as sh reads them.
  shell.put_text("#!/bin/sh\n"
                 "# The model's run for PEST, written by tubnet-cfp: the outputs of the last run\n"
                 "# go first, so that a run that fails leaves none to pass for its own.\n"
                 "cd \"$(dirname \"$0\")\" || exit 1\n");
  shell.put_text("rm -f TUBNET_FIT.CSV " + shell_quoted(listing) + "\n");
  // The parentheses make a subshell, so the change of folder ends with the model's run and
  // tubnet-view starts beside the script again. For folder "run" the line reads (cd 'run' &&
  // 'mf-owhm' 'a.nam') || exit 1.
  shell.put_text((folder.empty() ? "" : "(cd " + shell_quoted(folder) + " && ") +
                 shell_quoted(request.modflow) + " " + shell_quoted(model) +
                 (folder.empty() ? "" : ")") + " || exit 1\n");
  shell.put_text(view_sh + " || exit 1\n");
  batch.put_line("@echo off");
  batch.put_line("rem The model's run for PEST, written by tubnet-cfp: the outputs of the last");
  batch.put_line("rem run go first, so that a run that fails leaves none to pass for its own.");
  batch.put_line("cd /d \"%~dp0\"");
  // rm -f says nothing about a missing file, but del does, so its message is discarded.
  batch.put_line("del /q TUBNET_FIT.CSV " + batch_quoted(listing) + " 2>nul");
  if (!folder.empty()) {
    // pushd and popd do here what the subshell does in the other script.
    batch.put_line("pushd " + batch_quoted(folder));
  }
  batch.put_line(batch_quoted(request.modflow) + " " + batch_quoted(model) + " || exit /b 1");
  if (!folder.empty()) {
    batch.put_line("popd");
  }
  batch.put_line(view_bat + " || exit /b 1");
}

std::map<std::string, double> read_parameter_values(const std::string& name, ByteSource& source) {
  LineSource lines(source, name);
  std::map<std::string, double> values;
  std::string_view line;
  bool first = true;
  while (lines.next_line(line)) {
    const std::vector<std::string_view> words = split_words(line);
    if (words.empty()) {
      continue;
    }
    // The first line with any words must be the heading. Blank lines before it are skipped, and a
    // source without any words gives an empty map.
    if (first) {
      first = false;
      if (words.size() == 2 && (words[0] == "single" || words[0] == "double") &&
          words[1] == "point") {
        continue;
      }
      throw Failure(name, lines.line_number(),
                    "a file of PEST's parameter values starts with \"single point\" or \"double "
                    "point\"");
    }
    double value = 0.0;
    double scale = 0.0;
    double offset = 0.0;
    if (words.size() != 4 || !parse_double(words[1], value) || !parse_double(words[2], scale) ||
        !parse_double(words[3], offset)) {
      throw Failure(name, lines.line_number(),
                    "a line of PEST's parameter values is NAME VALUE SCALE OFFSET");
    }
    // Lower case matches the names that pest_parameters makes, however the file spells them. The
    // scale and offset are applied here, so 0.42 with 1.0 and 0.0 stays 0.42. A name given twice
    // keeps its last value.
    values[lower_case(std::string(words[0]))] = value * scale + offset;
  }
  return values;
}

} // namespace tubnet
