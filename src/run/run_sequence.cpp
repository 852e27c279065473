/*
 * Runs the stages of a model in order and turns their exceptions into an exit status.
 * Inconsistencies are handled by the inner wrapper, which writes the error file and returns 0;
 * other exceptions pass through it to report_console_failures.
 */
#include "run/run_sequence.h"

#include "input/read_input.h"
#include "model/input_file.h"
#include "network/build_network.h"
#include "run/console_failures.h"
#include "report/fatal_error_report.h"
#include "report/listing_pipeline.h"
#include "run/folder_network.h"

namespace tubnet {

void run_stages(ModelState& model, ByteSource& input) {
  // Made before reading because read_input is given it; an exception from either stage skips
  // finish().
  ListingPipeline listing(model);
  read_input(model, input, &listing);
  build_network(model);
  listing.finish();
}

namespace {

// Writes the error file for an inconsistency; the run still ends normally.
template <typename Run> int run_writing_error_file(Run run, std::string* error_message = nullptr) {
  try {
    run();
  } catch (const InputInconsistency& inconsistency) {
    report_fatal_error(inconsistency);
    // Set only once report_fatal_error has returned, so an exception from it leaves the caller's
    // text untouched.
    if (error_message != nullptr) {
      *error_message = describe_inconsistency(inconsistency);
    }
  }
  return 0;
}

} // namespace

int run_tubnet(ByteSource& input, std::ostream& console) {
  return report_console_failures("tubnet", console, [&] {
    return run_writing_error_file([&] {
      ModelState model;
      run_stages(model, input);
    });
  });
}

int run_tubnet(std::ostream& console, std::string* error_message) {
  return report_console_failures("tubnet", console, [&] {
    return run_writing_error_file(
        [&] {
          // Opened first, so that a missing INPUT.DAT ends the run before run_stages makes its
          // listing.
          FileSource input(INPUT_FILE_NAME);
          ModelState model;
          run_stages(model, input);
        },
        error_message);
  });
}

} // namespace tubnet
