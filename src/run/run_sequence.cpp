#include "run/run_sequence.h"

#include <new>

#include "input/input_file.h"
#include "input/read_input.h"
#include "network/check_plane_layers.h"
#include "network/link_in_plane_neighbours.h"
#include "network/link_node_planes.h"
#include "network/number_nodes.h"
#include "report/write_control_listing.h"
#include "run/fatal_error_report.h"
#include "run/fill_tube_columns.h"
#include "text/failure.h"

namespace tubnet {

void build_network(ModelState& model) {
  number_nodes(model);
  if (model.plane_count >= 2) {
    check_plane_layers(model);
  }
  std::int32_t tube_counter = 0;
  link_in_plane_neighbours(model, tube_counter);
  if (model.plane_count >= 2) {
    link_node_planes(model, tube_counter);
  }
  fill_tube_columns(model);
}

void run_stages(ModelState& model, ByteSource& input) {
  read_input(model, input);
  build_network(model);
  write_control_listing(model);
}

namespace {

template <typename Run> int run_reporting_failures(std::ostream& console, Run run) {
  try {
    run();
    return 0;
  } catch (const FatalErrorReported&) {
    return 0;
  } catch (const Failure& failure) {
    console << failure.what() << '\n';
  } catch (const std::bad_alloc&) {
    console << INPUT_FILE_NAME << ": not enough memory for the model\n";
  } catch (const std::exception& error) {
    console << "tubnet: internal error: " << error.what() << '\n';
  }
  console.flush();
  return 1;
}

} // namespace

int run_tubnet(ByteSource& input, std::ostream& console) {
  return run_reporting_failures(console, [&] {
    ModelState model;
    run_stages(model, input);
  });
}

int run_tubnet(std::ostream& console) {
  return run_reporting_failures(console, [&] {
    FileSource input(INPUT_FILE_NAME);
    ModelState model;
    run_stages(model, input);
  });
}

} // namespace tubnet
