/*
 * Builds a model's network in memory from its input text, in a checked form for use and a lenient
 * one for drawing. The checked form keeps an inconsistency as part of its result and lets a
 * Failure through to the caller; the lenient one turns a Failure into nullopt.
 */
#include "folder_network/folder_network.h"

#include "app/argument_folder.h"
#include "input/read_input.h"
#include "model/input_file.h"
#include "network/build_network.h"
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
    // Reached only if both stages finish; find_warnings is told so, as it also runs on a partly
    // built model.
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

} // namespace tubnet
