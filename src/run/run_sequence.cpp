#include "run/run_sequence.h"

#include <new>

#include "input/read_input.h"
#include "model/input_file.h"
#include "network/build_network.h"
#include "report/write_control_listing.h"
#include "run/fatal_error_report.h"
#include "text/failure.h"

namespace tubnet {

void run_stages(ModelState& model, ByteSource& input) {
  read_input(model, input);
  build_network(model);
  write_control_listing(model);
}

namespace {

template <typename Run> int run_reporting_failures(std::ostream& console, Run run) {
  try {
    try {
      run();
    } catch (const InputInconsistency& inconsistency) {
      report_fatal_error(inconsistency);
    }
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
