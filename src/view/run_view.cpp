/*
 * Turns a folder's tube network into a page of plans and the data files beside it, with results,
 * measurements and traces where the options give them. The run goes one way: settle the sources,
 * build the network, read the model grid, place the sources, resolve the node references, read and
 * match the listing, fit the measurements, and last write the files. Optional parts travel as
 * std::optional values and null pointers, so a later stage can ask whether an earlier one had
 * anything to give. Notes go to `out`, warnings to `console`.
 */
#include "view/run_view.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "app/argument_folder.h"
#include "app/console_failures.h"
#include "fit/measured_fit.h"
#include "fit/observations.h"
#include "folder_network/folder_network.h"
#include "modflow/cell_states.h"
#include "modflow/read_model_grid.h"
#include "modflow/step_times.h"
#include "results/cfp_results.h"
#include "results/match_results.h"
#include "results/model_units.h"
#include "results/result_warnings.h"
#include "sources/network_values.h"
#include "sources/node_names.h"
#include "sources/read_sources.h"
#include "sources/source_record.h"
#include "text/byte_source.h"
#include "text/commit_files.h"
#include "text/failure.h"
#include "text/message_text.h"
#include "text/number_text.h"
#include "text/shortest_text.h"
#include "text/text_file_writer.h"
#include "traces/read_traces.h"
#include "view/drawn_traces.h"
#include "view/network_geojson.h"
#include "view/network_vtk.h"
#include "view/plan_geometry.h"
#include "view/series_csv.h"
#include "view/view_page.h"

namespace tubnet {

namespace {

// The nodes of `asked`, numbers or cells, as node numbers in the order given,
// each once. Throws UsageError for one the network lacks.
std::vector<std::int32_t> series_nodes(const ModelState& model,
                                       const std::vector<NodeReference>& asked) {
  std::vector<std::int32_t> nodes;
  for (const NodeReference& node : asked) {
    const std::int32_t number = node_of(node, model, "tubnet-view");
    // A number and a cell can name the same node, so duplicates are sought after the conversion:
    // 7, 3, 7 gives 7, 3.
    if (std::find(nodes.begin(), nodes.end(), number) == nodes.end()) {
      nodes.push_back(number);
    }
  }
  return nodes;
}

// Half a unit of the last digit of a time as the listing prints it
// ("1.2688", "9.50400E+05"), beyond which a time differs from it.
double printed_rounding(const std::string& text) {
  // The last digit's place is the exponent less the decimals of the mantissa. "1.2688" has 4
  // decimals and no exponent, which gives 0.00005; "9.50400E+05" has 5 decimals and the exponent
  // 5, which gives 0.5.
  const std::size_t exponent = text.find_first_of("EeDd");
  const std::string mantissa = text.substr(0, exponent);
  const std::size_t point = mantissa.find('.');
  const auto decimals =
      static_cast<int>(point == std::string::npos ? 0 : mantissa.size() - point - 1);
  int power = 0;
  if (exponent != std::string::npos) {
    // A plus sign is stepped over, so that the parser gets "05" from "E+05"; a minus sign is
    // passed on to it.
    parse_integer(std::string_view(text).substr(exponent + 1 + (text[exponent + 1] == '+')), power);
  }
  return 0.5 * std::pow(10.0, power - decimals);
}

// The time of every step of the series from the stress periods of the
// model's DIS file, as the model computes them: checked against each time
// summary the listing holds, and given to the steps without one, told in a
// line on `out`.
void take_model_times(CfpResults& results, const ModelGrid& grid, std::ostream& out) {
  // Without stress periods there is nothing to compute from, and without a time unit the series is
  // to have no times, so its steps stay as they are.
  if (grid.periods.empty() || !results.series.time_unit_found) {
    return;
  }
  // The outer index is the stress period and the inner one the time step, both from 0, while the
  // listing counts both from 1.
  const std::vector<std::vector<double>> ends = step_end_times(grid.periods);
  std::size_t given = 0;
  for (SeriesStep& step : results.series.steps) {
    const auto [period, time_step] = step.step;
    // The period is tested before it is used as an index to ask how many time steps it has; the
    // order of these conditions matters.
    if (period < 1 || static_cast<std::size_t>(period) > ends.size() || time_step < 1 ||
        static_cast<std::size_t>(time_step) > ends[static_cast<std::size_t>(period - 1)].size()) {
      throw Failure(results.listing + ": it holds stress period/time step " +
                    std::to_string(period) + "/" + std::to_string(time_step) + ", which " +
                    grid.dis_name + "'s stress periods do not: the listing is of another model");
    }
    const double time =
        ends[static_cast<std::size_t>(period - 1)][static_cast<std::size_t>(time_step - 1)];
    // An empty text marks a step without a time summary. It gets the computed time to 7
    // significant digits and needs no check, having nothing to compare.
    if (step.total_time.empty()) {
      step.total_time = significant_text(time, 7);
      ++given;
      continue;
    }
    // The difference allowed is the rounding of the printed text plus a millionth of the computed
    // time. For "9.50400E+05" that is 0.5 plus about 0.95, so a computed time of 950401 passes and
    // one of 950402 does not. A text that does not parse is not compared.
    double listed = 0.0;
    if (parse_real(step.total_time, listed, true) &&
        std::abs(listed - time) > printed_rounding(step.total_time) + 1e-6 * std::abs(time)) {
      throw Failure(results.listing + ": the time summary of stress period/time step " +
                    std::to_string(period) + "/" + std::to_string(time_step) + " gives " +
                    step.total_time + ", " + grid.dis_name + "'s stress periods " +
                    significant_text(time, 7) + ": the listing is of another model's run");
    }
  }
  if (given > 0) {
    out << "tubnet-view: the time of " << counted(static_cast<std::int64_t>(given), "step")
        << " without a time summary in " << results.listing << " is taken from " << grid.dis_name
        << "'s stress periods, as the model computes it (PERLEN, NSTP, TSMULT)\n";
  }
}

// One line on `out` where the series has steps without a time.
void note_missing_times(const CfpResults& results, std::ostream& out) {
  const std::vector<SeriesStep>& steps = results.series.steps;
  // With no time unit the whole series goes without times, so this one line replaces the count of
  // single steps below.
  if (!results.series.time_unit_found) {
    out << "tubnet-view: " << results.listing
        << " names no time unit that its time summaries give (MODEL TIME UNIT IS ...): "
        << SERIES_CSV_FILE_NAME << " and the charts have no times\n";
    return;
  }
  std::size_t missing = 0;
  const SeriesStep* first = nullptr;
  for (const SeriesStep& step : steps) {
    if (step.total_time.empty()) {
      // Keeps the first step found, while the count goes on over the later ones.
      first = first != nullptr ? first : &step;
      ++missing;
    }
  }
  if (first != nullptr) {
    out << "tubnet-view: " << results.listing << " has no time summary after " << missing
        << " of its " << steps.size() << " time steps (the first: stress period "
        << first->step.first << ", time step " << first->step.second
        << "); their time is left empty in " << SERIES_CSV_FILE_NAME
        << " and they are not drawn in the charts\n";
  }
}

} // namespace

int run_view(const std::filesystem::path& folder, const ViewOptions& given, std::ostream& out,
             std::ostream& console) {
  // The lambda returns 0 only once the files are committed. A Failure that it does not catch
  // itself leaves through report_console_failures, also the one thrown for an inconsistent input
  // after its page is in place.
  return report_console_failures("tubnet-view", console, [&] {
    // The sources that no option names: those that INPUT.DAT was written
    // from, as its record names them.
    ViewOptions options = given;
    NetworkSources sources{options.model_path, options.origin, options.node_list,
                           options.trace_paths};
    std::string notes;
    // The options take over the recorded sources only when there is a line to tell of them. This
    // has to come before the model path, the node list or the trace paths are used below.
    if (const std::string told = take_recorded_sources(folder, sources, "tubnet-view", notes);
        !told.empty()) {
      out << told << '\n';
      options.model_path = sources.model;
      options.origin = sources.origin;
      options.node_list = sources.node_list;
      options.trace_paths = sources.traces;
    }
    if (!notes.empty()) {
      console << notes << '\n';
    }
    const std::string& model_path = options.model_path;
    const FolderNetwork network = build_folder_network(folder);
    for (const Warning& warning : network.warnings) {
      console << warning.text << '\n';
    }
    // An inconsistent input is drawn as far as it describes the network.
    std::optional<ModelState> drawing;
    // The network is built a second time, for drawing, only when the first build found an
    // inconsistency.
    if (network.inconsistency) {
      drawing = build_folder_network_for_drawing(folder);
    }
    // The grid checks, the plans and the page use `shown`, which may be the drawing of an
    // inconsistent input. Results, values and the data files use network.model, and are reached
    // only when the input is consistent.
    const ModelState& shown = drawing ? *drawing : network.model;
    // The model's grid, read once, and the sources placed in it where they
    // are wanted.
    std::optional<ReadSources> model;
    if (!model_path.empty()) {
      model.emplace();
      model->grid = read_model_grid(model_path);
    }
    // From here on a null `grid` means that no model was given; it points into `model`, which
    // therefore has to stay in place.
    const ModelGrid* grid = model ? &model->grid : nullptr;
    if (grid) {
      // Rows and columns of the nodes are looked up in this grid, so its size has to agree before
      // the first use of its cells.
      if (grid->row_count != shown.row_count || grid->column_count != shown.column_count) {
        throw Failure(grid->dis_name + ": the model has " + std::to_string(grid->row_count) +
                      " rows and " + std::to_string(grid->column_count) + " columns, " +
                      file_in(folder, INPUT_FILE_NAME) + " " + std::to_string(shown.row_count) +
                      " and " + std::to_string(shown.column_count));
      }
    }
    std::vector<bool> inactive;
    if (grid) {
      for (const std::string& warning : cell_state_warnings(shown, *grid, "tubnet-view")) {
        console << warning << '\n';
      }
      inactive = nodes_in_inactive_cells(shown, *grid);
    }
    // The measurements, whose series name nodes as --series does.
    std::vector<Observations> observed;
    // Measurements are compared with results only, and those are not read for an inconsistent
    // input.
    if (!network.inconsistency) {
      for (const std::string& path : options.observed_paths) {
        FileSource source(path);
        observed.push_back(read_observations(path, source));
      }
    }
    // These point into options.series and into the series of `observed`, so that resolving a
    // reference changes it where it is stored. Neither may grow or be moved while the pointers are
    // in use; that is why all observation files are read first.
    std::vector<NodeReference*> references;
    for (NodeReference& node : options.series) {
      references.push_back(&node);
    }
    for (Observations& file : observed) {
      for (ObservedSeries& series : file.series) {
        references.push_back(&series.node);
      }
    }
    // The lines and the list placed as tubnet-input placed them, for the
    // values they give the network and the nodes they name; a line that the
    // page leaves out, or a list it cannot place, leaves them unshown.
    const ReadSources* read = nullptr;
    std::string unplaced;
    // A reference still unresolved needs the sources placed even when there are no lines and no
    // list of nodes.
    const bool named = std::any_of(references.begin(), references.end(),
                                   [](const NodeReference* node) { return node->unresolved(); });
    if (grid && (!options.trace_paths.empty() || !options.node_list.empty() || named)) {
      try {
        // For an inconsistent input the trace paths are withheld here; its lines are read further
        // down, just to be drawn.
        place_sources(*model,
                      {model_path, options.origin, options.node_list,
                       network.inconsistency ? std::vector<std::string>() : options.trace_paths});
        // Set only after place_sources has returned, so a non-null `read` means that the placing
        // succeeded.
        read = &*model;
        if (const std::string warning = unused_columns_warning(read->list); !warning.empty()) {
          console << warning << '\n';
        }
      } catch (const Failure& failure) {
        // The reason is kept instead of ending the run, since the plans can be drawn without the
        // placed sources. It is thrown below if a reference depends on it, or told where the
        // values are left out.
        unplaced = failure.what();
      }
    }
    // The results of a consistent network, read in one pass.
    std::optional<CfpResults> results;
    std::vector<SeriesFit> fits;
    if (!options.results_path.empty() && !network.inconsistency) {
      // Nodes named by a row of the list, or by a point.
      if (!unplaced.empty() &&
          std::any_of(references.begin(), references.end(),
                      [](const NodeReference* node) { return node->unresolved(); })) {
        throw Failure(unplaced);
      }
      // Has to come before the copy of options.series below and before node_of is asked for any
      // series, as both take the references as they stand.
      resolve_node_references(references, read, "tubnet-view");
      // The heads measured are followed over time too.
      std::vector<NodeReference> followed = options.series;
      for (const Observations& file : observed) {
        for (const ObservedSeries& series : file.series) {
          if (series.kind == ObservedSeries::Kind::head) {
            followed.push_back(series.node);
          }
        }
      }
      // Nodes asked for and nodes with measured heads often coincide; series_nodes keeps one of
      // each, those of the options first.
      const std::vector<std::int32_t> head_nodes = series_nodes(network.model, followed);
      FileSource listing(options.results_path);
      // The nodes to follow are handed over before reading, because the listing is gone through
      // once and their heads are gathered on the way.
      results = read_cfp_results(options.results_path, listing, options.step, head_nodes);
      if (results->cut_line > 0) {
        out << "tubnet-view: " << options.results_path << " ends within its line "
            << results->cut_line
            << ", which is not read: the listing is cut short (the model still writing it, or "
               "a copy broken off)\n";
      }
      // Goes before note_missing_times, so that only steps still without a time after the model
      // has supplied its own are reported as missing.
      if (grid) {
        take_model_times(*results, *grid, out);
      }
      note_missing_times(*results, out);
      // Set by match_results to the number of tubes whose two node numbers are both unreadable in
      // the listing; the note after the fits tells it.
      std::int64_t ordered_by_number = 0;
      match_results(network.model, *results, ordered_by_number);
      for (const std::string& warning : result_warnings(*results, network.model)) {
        console << warning << '\n';
      }
      std::size_t series_before = 0; // of the files before, for the names of their values
      for (Observations& file : observed) {
        // The units are those of the listing, so this waits until the listing is read. It goes
        // before fit_series, which takes the same file.
        take_model_units(file, options.start, results->length_unit, results->time_unit);
        // One node for each series in the file's order, with repeats kept, unlike series_nodes:
        // two series measured at one node need two entries.
        std::vector<std::int32_t> nodes;
        for (const ObservedSeries& series : file.series) {
          nodes.push_back(node_of(series.node, network.model, "tubnet-view"));
        }
        std::size_t outside = 0;
        // The count and the printed line are taken from a fit before it is moved into `fits`,
        // which collects those of all files for the page and the CSV file.
        for (SeriesFit& fit : fit_series(file, *results, nodes, series_before)) {
          outside += fit.outside;
          out << fit_line(fit, time_symbol(results->time_unit)) << '\n';
          fits.push_back(std::move(fit));
        }
        series_before += file.series.size();
        if (outside > 0) {
          out << "tubnet-view: note: " << file.file << ": " << outside
              << (outside == 1 ? " measured value lies" : " measured values lie")
              << " before the end of the first step or after the last, and "
              << (outside == 1 ? "is" : "are") << " left out\n";
        }
      }
      if (results->echo.nodes.empty() && results->echo.elevations.empty()) {
        out << "tubnet-view: " << options.results_path
            << " holds no echo of the network the model read (NBR-ARRAY, NODE ELEVATIONS): "
               "only its numbers of nodes and tubes and the nodes of each tube are compared "
               "with INPUT.DAT's\n";
      }
      if (ordered_by_number > 0) {
        out << "tubnet-view: " << options.results_path << " prints both nodes of "
            << ordered_by_number << (ordered_by_number == 1 ? " tube" : " tubes")
            << " as ****; a positive flow is taken to run from the lower node number to the "
               "higher, the order of every tube row that shows both\n";
      }
    }
    const std::optional<PlanGeometry> geometry = plans_geometry(shown, grid, options.origin);
    if (geometry && geometry->in_model_units) {
      out << "origin: " << geometry->placement.origin_text << '\n';
    }
    std::vector<DrawnTrace> traces;
    if (geometry && !options.trace_paths.empty()) {
      // The files that placing the lines read already, else read here.
      const bool placed = read != nullptr && read->files.size() == options.trace_paths.size();
      // Filled only when the placing did not supply a file for each path, which includes the case
      // that it failed or was never tried.
      std::vector<TraceFile> own;
      // This refers to `own` itself, not to a copy, so that files[i] below finds the file that was
      // pushed just before. Either way index i belongs to trace path i.
      const std::vector<TraceFile>& files = placed ? read->files : own;
      for (std::size_t i = 0; i < options.trace_paths.size(); ++i) {
        if (!placed) {
          FileSource source(options.trace_paths[i]);
          own.push_back(read_traces(options.trace_paths[i], source));
        }
        for (const std::string& warning : files[i].warnings) {
          console << warning << '\n';
        }
      }
      // Collected apart from the files' own warnings, as these arise from laying the lines over
      // the plans.
      std::vector<std::string> warnings;
      traces = drawn_traces(files, *geometry, shown.plane_count, warnings);
      for (const std::string& warning : warnings) {
        console << warning << '\n';
      }
    }
    // Lines that give no value draw as they are: INPUT.DAT need not have
    // been written from them.
    const bool lines_give_values =
        read && std::any_of(read->files.begin(), read->files.end(), [](const TraceFile& file) {
          return std::any_of(file.traces.begin(), file.traces.end(), [](const Trace& trace) {
            return !trace.vertex_diameters.empty() || !trace.vertex_roughnesses.empty() ||
                   std::any_of(trace.values.given.begin(), trace.values.given.end(),
                               [](const std::optional<double>& value) { return value; });
          });
        });
    std::optional<NetworkValues> values;
    // Either lines with values or a list of nodes is reason enough to work the values out, but
    // only for a consistent network.
    if (!network.inconsistency && (lines_give_values || !options.node_list.empty())) {
      try {
        // Only a list of nodes leads here with a null `read`, since lines_give_values requires it.
        // The throw lands in the catch below, so a failed placing and failed values are told by
        // the same line, and the run goes on without the values.
        if (!read) {
          throw Failure(unplaced);
        }
        values = network_values(network.model, *read, file_in(folder, INPUT_FILE_NAME));
      } catch (const Failure& failure) {
        out << "tubnet-view: the values that the lines and the list give are not shown: "
            << failure.what() << '\n';
      }
    }
    // The paths are settled before the page is written, because both ways out need them: an
    // inconsistent input removes these files, a consistent one writes or removes each.
    const std::string vtk_path = file_in(folder, NETWORK_VTK_FILE_NAME);
    const std::string series_path = file_in(folder, SERIES_CSV_FILE_NAME);
    const std::string geojson_path = file_in(folder, NETWORK_GEOJSON_FILE_NAME);
    const std::string fit_path = file_in(folder, FIT_CSV_FILE_NAME);
    // Both files are complete before either replaces an older one, so that a
    // failure leaves the folder as it was.
    TextFileWriter page(file_in(folder, VIEW_PAGE_FILE_NAME));
    const PlaneOfNode plane_of(shown);
    // The parts go by position, so their order has to follow PageContent's members. What is absent
    // or empty is passed as a null pointer; the others point to locals of this lambda, which
    // outlive the call.
    write_view_page(
        page, PageContent{shown, plane_of, geometry ? &*geometry : nullptr, network.inconsistency,
                          network.warnings, results ? &*results : nullptr,
                          traces.empty() ? nullptr : &traces, values ? &*values : nullptr,
                          inactive.empty() ? nullptr : &inactive,
                          read && !read->placed.warnings.empty() ? &read->placed.warnings : nullptr,
                          fits.empty() ? nullptr : &fits});
    if (network.inconsistency) {
      // A VTK file or series of an earlier input would pass for this one's:
      // they go with the page put in place.
      for (const std::string& warning :
           commit_files({&page}, {vtk_path, series_path, geojson_path, fit_path})) {
        console << warning << '\n';
      }
      if (!options.results_path.empty()) {
        console << "tubnet-view: the results of " << options.results_path
                << " are not drawn: the input is inconsistent\n";
      }
      // Thrown after the commit, so that the page showing the offender is in place although the
      // run ends as a failure.
      throw Failure(describe_inconsistency(*network.inconsistency));
    }
    TextFileWriter vtk(vtk_path);
    // The geometry is passed on only with a grid; plans laid out without a model give the VTK file
    // none.
    write_network_vtk(vtk, network.model, plane_of, grid && geometry ? &*geometry : nullptr,
                      results ? &*results : nullptr, values ? &*values : nullptr);
    std::optional<TextFileWriter> series;
    // The series exist only with results, and by now they hold the times taken from the model
    // where the listing had none.
    if (results) {
      series.emplace(series_path);
      write_series_csv(*series, *results);
    }
    // The network back into the GIS its lines came from, in the model's
    // coordinates.
    std::optional<TextFileWriter> geojson;
    // Asks for more than the VTK file: there has to be a grid, and the geometry has to be in model
    // units, or no file is written.
    if (grid && geometry && geometry->in_model_units) {
      geojson.emplace(geojson_path);
      write_network_geojson(*geojson, network.model, plane_of, *geometry,
                            results ? &*results : nullptr, values ? &*values : nullptr);
    }
    std::optional<TextFileWriter> fit;
    // Observation files without results were read but never fitted, so they give no CSV file.
    if (!options.observed_paths.empty() && results) {
      fit.emplace(fit_path);
      write_fit_csv(*fit, fits, time_name(results->time_unit));
    }
    // The page and the VTK file are written on each consistent run. The list holds pointers to the
    // writers, so all of them have to live until commit_files has returned.
    std::vector<TextFileWriter*> files{&page, &vtk};
    // A file that this run did not write is named for removal, as one left from an earlier run
    // would seem to belong to this page. Without results, for example, the series and the fit are
    // both removed.
    std::vector<std::string> removed;
    for (auto [writer, path] : {std::pair(series ? &*series : nullptr, series_path),
                                std::pair(geojson ? &*geojson : nullptr, geojson_path),
                                std::pair(fit ? &*fit : nullptr, fit_path)}) {
      if (writer != nullptr) {
        files.push_back(writer);
      } else {
        removed.push_back(path);
      }
    }
    // Writing and removing go in a single call, after each writer has its full content.
    for (const std::string& warning : commit_files(files, removed)) {
      console << warning << '\n';
    }
    return 0;
  });
}

} // namespace tubnet
