/*
 * Builds the network of a model folder in memory, without passing a listing to the reader. One
 * path keeps an inconsistency as data beside the model and its warnings, the other, for drawing,
 * gives up with nullopt on a Failure. describe_inconsistency turns a kept inconsistency into one
 * line of text.
 */
#include "run/folder_network.h"

#include "input/read_input.h"
#include "model/input_file.h"
#include "network/build_network.h"
#include "run/model_folder.h"
#include "text/byte_source.h"
#include "text/failure.h"

namespace tubnet {

FolderNetwork build_network_of(ByteSource& input, const std::string& file) {
  FolderNetwork network;
  RowEndNotes notes;
  bool built = false;
  try {
    read_input(network.model, input, nullptr, &notes);
    build_network(network.model);
    // Reached only when reading and building both succeed; find_warnings below also gets a model
    // that an inconsistency left half done, and `built` tells it so. A Failure is not caught here
    // and goes to the caller.
    built = true;
  } catch (const InputInconsistency& inconsistency) {
    network.inconsistency = inconsistency;
  }
  network.warnings = find_warnings(network.model, notes, built, file);
  return network;
}

std::optional<ModelState> build_folder_network_for_drawing(const std::filesystem::path& folder) {
  ModelState model;
  try {
    FileSource input(file_in(folder, INPUT_FILE_NAME));
    read_input(model, input, nullptr, nullptr, false);
    build_network_for_drawing(model);
  } catch (const Failure&) {
    return std::nullopt;
  }
  return model;
}

FolderNetwork build_folder_network(const std::filesystem::path& folder) {
  FileSource input(file_in(folder, INPUT_FILE_NAME));
  return build_network_of(input);
}

std::string describe_inconsistency(const InputInconsistency& inconsistency) {
  std::string text = inconsistency.message;
  const std::size_t end = text.find_last_not_of(' ');
  // A message of blanks alone gives npos here and is erased whole.
  text.erase(end == std::string::npos ? 0 : end + 1);
  const std::size_t start = text.find_first_not_of(' ');
  text.erase(0, start == std::string::npos ? text.size() : start);
  switch (inconsistency.layout) {
  case LAYOUT_MESSAGE:
    break;
  case LAYOUT_NODE:
    text += " NODE " + std::to_string(inconsistency.value1);
    break;
  case LAYOUT_CELL:
    // The lower plane is one less than the upper, so 3 gives 2; the 64-bit subtraction keeps the
    // smallest 32-bit value from overflowing.
    text += ": ROW " + std::to_string(inconsistency.value1) + ", COL " +
            std::to_string(inconsistency.value2) + ", UPPER PLANE " +
            std::to_string(inconsistency.value3) + ", LOWER PLANE " +
            std::to_string(static_cast<std::int64_t>(inconsistency.value3) - 1);
    break;
  }
  return text;
}

} // namespace tubnet
