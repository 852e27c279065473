/*
 * Runs the program from INPUT.DAT to the listing. Both run_tubnet forms wrap run_in_folder in
 * report_console_failures, and run_in_folder calls run_stages and turns an InputInconsistency into
 * the error file.
 */
#include "tubnet/run_sequence.h"

#include "app/argument_folder.h"
#include "app/console_failures.h"
#include "input/read_input.h"
#include "model/input_file.h"
#include "network/build_network.h"
#include "report/fatal_error_report.h"
#include "report/listing_pipeline.h"
#include "report/write_control_listing.h"
#include "text/commit_files.h"
#include "text/text_file_writer.h"

namespace tubnet {

std::vector<std::string> run_stages(ModelState& model, ByteSource& input,
                                    const std::string& listing_path) {
  // The pipeline exists before reading because read_input is handed it. An exception from either
  // stage skips finish().
  ListingPipeline listing(model, listing_path);
  read_input(model, input, &listing);
  build_network(model);
  return listing.finish();
}

namespace {

// The run on `input` in `folder`: the listing, or the error file for an
// inconsistency, after which the run still ends normally.
int run_in_folder(ByteSource& input, const std::filesystem::path& folder, std::ostream& console,
                  std::string* error_message) {
  std::vector<std::string> warnings;
  try {
    // Declared inside the try, so the model and the listing pipeline are gone before the handler
    // writes the error file.
    ModelState model;
    warnings = run_stages(model, input, file_in(folder, LISTING_FILE_NAME));
  } catch (const InputInconsistency& inconsistency) {
    TextFileWriter file(file_in(folder, ERROR_FILE_NAME));
    write_fatal_error(file, inconsistency);
    // run_stages threw and returned nothing, so these are the only warnings to print.
    warnings = commit_files({&file});
    if (error_message != nullptr) {
      *error_message = std::string(ERROR_FILE_NAME) + ": " + describe_inconsistency(inconsistency);
    }
  }
  for (const std::string& warning : warnings) {
    console << warning << '\n';
  }
  // A Failure is not caught here; it passes up to report_console_failures.
  return 0;
}

} // namespace

int run_tubnet(ByteSource& input, std::ostream& console) {
  return report_console_failures("tubnet", console,
                                 [&] { return run_in_folder(input, ".", console, nullptr); });
}

int run_tubnet(const std::filesystem::path& folder, std::ostream& console,
               std::string* error_message) {
  return report_console_failures("tubnet", console, [&] {
    // Opened inside the callback, so a failure to open INPUT.DAT is reported like one of the run.
    FileSource input(file_in(folder, INPUT_FILE_NAME));
    return run_in_folder(input, folder, console, error_message);
  });
}

} // namespace tubnet
