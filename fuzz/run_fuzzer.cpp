// Runs every stage on any bytes as INPUT.DAT, in a scratch working folder.
// A run must end in one of three ways, and a finished network must hang
// together: every tube listed by both its nodes, with its number. The
// companion programs' files are written from the same model too: the page
// also after an inconsistency, from a model built only in part.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "cfp/cfp_parameters.h"
#include "cfp/check_cfp_network.h"
#include "cfp/write_cfp_file.h"
#include "input/parse_layer_line.h"
#include "model/model_state.h"
#include "report/fatal_error_report.h"
#include "report/write_control_listing.h"
#include "text/commit_files.h"
#include "text/failure.h"
#include "text/free_form_reader.h"
#include "text/line_source.h"
#include "text/number_text.h"
#include "text/text_file_writer.h"
#include "tubnet/run_sequence.h"
#include "view/network_vtk.h"
#include "view/view_page.h"

#include "fuzz_support.h"

namespace {

// The tube column that `node` keeps for `other`, or 0 when it lists no such neighbour.
std::int32_t tube_to(const tubnet::NodeRow& node, std::int32_t other) {
  for (std::size_t column = tubnet::NB1; column < tubnet::NB1 + tubnet::NEIGHBOUR_COLUMNS;
       ++column) {
    if (node[column] == other) {
      return node[column + (tubnet::TB1 - tubnet::NB1)];
    }
  }
  return 0;
}

void verify_network(const tubnet::ModelState& model) {
  for (std::int32_t t = 1; t <= model.tube_count; ++t) {
    const tubnet::TubeRow& tube = model.tube_table[static_cast<std::size_t>(t)];
    const std::int32_t begin = tube[1];
    const std::int32_t end = tube[2];
    if (tube[0] != t || begin < 1 || end < 1 || begin > model.node_count ||
        end > model.node_count || begin == end ||
        tube_to(model.node_table[static_cast<std::size_t>(begin)], end) != t ||
        tube_to(model.node_table[static_cast<std::size_t>(end)], begin) != t) {
      std::abort();
    }
  }
}

// A valid input may describe a model of hundreds of millions of cells with a
// few repeat counts; the run is then right to take gigabytes and minutes,
// which a fuzzing unit cannot. Such inputs are left out here: they are read
// by the same code as small ones, and the size check is unit-tested.
bool within_budget(std::string_view input) {
  constexpr double CELL_BUDGET = 4e6;
  constexpr double ROW_BUDGET = 1e6;
  tubnet::MemorySource source(input);
  tubnet::LineSource lines(source);
  tubnet::FreeFormReader reader(lines);
  tubnet::ModelState model;
  std::int32_t* const counts[] = {&model.row_count, &model.column_count};
  reader.start_read();
  for (std::int32_t* count : counts) {
    tubnet::Value value;
    if (!reader.next_value(value)) {
      return true;
    }
    if (value.kind == tubnet::Value::Kind::word) {
      tubnet::parse_integer(value.text, *count);
    }
  }
  std::string_view layer_line;
  if (!reader.next_raw_line(layer_line)) {
    return true;
  }
  try {
    tubnet::parse_layer_line(tubnet::INPUT_FILE_NAME, layer_line, reader.line_number(), model);
  } catch (const tubnet::Failure&) {
    return true;
  }
  const double rows = std::max(model.row_count, 0);
  const double cells = rows * std::max(model.column_count, 0);
  const double grids = (model.surfaces_per_cell ? model.layer_count + 1.0 : 0.0) +
                       3.0 * std::max(model.plane_count, 0);
  return cells * grids <= CELL_BUDGET && rows * grids <= ROW_BUDGET;
}

void write_companion_files(const tubnet::ModelState& model,
                           const std::optional<tubnet::InputInconsistency>& inconsistency) {
  tubnet::TextFileWriter page(tubnet::VIEW_PAGE_FILE_NAME);
  const tubnet::PlaneOfNode plane_of(model);
  const std::optional<tubnet::PlanGeometry> geometry = tubnet::plans_geometry(model, nullptr);
  const std::vector<tubnet::Warning> warnings;
  tubnet::write_view_page(page,
                          tubnet::PageContent{model, plane_of, geometry ? &*geometry : nullptr,
                                              inconsistency, warnings});
  (void)tubnet::commit_files({&page});
  std::filesystem::remove(tubnet::VIEW_PAGE_FILE_NAME);
  if (inconsistency) {
    return;
  }
  tubnet::TextFileWriter vtk(tubnet::NETWORK_VTK_FILE_NAME);
  tubnet::write_network_vtk(vtk, model, plane_of);
  (void)tubnet::commit_files({&vtk});
  std::filesystem::remove(tubnet::NETWORK_VTK_FILE_NAME);
  try {
    tubnet::check_cfp_network(model);
  } catch (const tubnet::Failure&) {
    return; // a network CFP refuses gets no file
  }
  tubnet::TextFileWriter cfp(tubnet::CFP_FILE_NAME);
  tubnet::write_cfp_file(cfp, model, tubnet::CfpParameters{});
  (void)tubnet::commit_files({&cfp});
  std::filesystem::remove(tubnet::CFP_FILE_NAME);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  work_in_scratch_folder("tubnet-fuzz-");
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  if (!within_budget(text)) {
    return 0;
  }
  tubnet::MemorySource input(text);
  tubnet::ModelState model;
  try {
    tubnet::run_stages(model, input, tubnet::LISTING_FILE_NAME);
    verify_network(model);
    std::filesystem::remove(tubnet::LISTING_FILE_NAME);
    write_companion_files(model, std::nullopt);
  } catch (const tubnet::InputInconsistency& inconsistency) {
    tubnet::TextFileWriter file(tubnet::ERROR_FILE_NAME);
    tubnet::write_fatal_error(file, inconsistency);
    (void)tubnet::commit_files({&file});
    std::filesystem::remove(tubnet::ERROR_FILE_NAME);
    write_companion_files(model, inconsistency);
  } catch (const tubnet::Failure& failure) {
    // One line, and perhaps a second that says where a grid went short.
    const std::string_view message = failure.what();
    const std::size_t second = message.find('\n');
    if (message.empty() || !message.starts_with("INPUT.DAT") ||
        (second != std::string_view::npos &&
         (!message.substr(second + 1).starts_with("INPUT.DAT, line ") ||
          message.find('\n', second + 1) != std::string_view::npos))) {
      std::abort();
    }
  }
  return 0;
}
