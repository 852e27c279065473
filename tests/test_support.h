#pragma once

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "model/input_inconsistency.h"
#include "model/model_state.h"
#include "modflow/model_array.h"
#include "text/failure.h"

namespace tubnet {
// Shows an inconsistency in a failed expectation.
void PrintTo(const InputInconsistency& inconsistency, std::ostream* out);
} // namespace tubnet

namespace tubnet::testing {

// Makes a fresh empty folder the working folder for the life of the object,
// then goes back and removes it.
class ScopedWorkFolder {
public:
  ScopedWorkFolder();
  ~ScopedWorkFolder();
  ScopedWorkFolder(const ScopedWorkFolder&) = delete;
  ScopedWorkFolder& operator=(const ScopedWorkFolder&) = delete;

private:
  std::filesystem::path m_previous;
  std::filesystem::path m_folder;
};

// The whole content of a file, or "<missing>" when there is none.
std::string read_file(const std::string& name);
void write_file(const std::string& name, std::string_view content);

// The lines joined, each ended by CR LF, as the program writes them.
std::string crlf_lines(std::initializer_list<std::string_view> lines);

// The text of an INPUT.DAT with uniform surfaces at the given elevations and
// node planes given as their rows of cell words, e.g. {{"80 C80 -999", "-999 5 6"}}.
std::string input_text(int rows, int columns, std::vector<float> surfaces,
                       std::vector<std::vector<std::string>> planes);

// The text of an INPUT.DAT with every repeat such as 3*80 written out as
// its copies, 80 80 80; a repeat of nulls is not.
std::string spelled_out(std::string_view input_text);

// A model of one row of rows wider than a few stretches of columns, its
// surfaces given cell by cell with long repeats and short values among
// them, two layers and two planes with nodes, marks and a tube between the
// planes; `upside_down` turns layer 2 of row 1 upside down from column 4200
// on, and layer 1 at row 2, column 2.
std::string wide_repeats_model(bool upside_down);

// An array of the model's files that holds one value for every cell.
ModelArray constant(double value);

// A model read from the text of an INPUT.DAT.
ModelState read_model(std::string_view input_text);

// A model after every stage up to the tube back-fill.
ModelState build_network(std::string_view input_text);

// NB1 to NB6, and TB1 to TB6, of a node's row.
std::array<std::int32_t, 6> neighbour_columns(const ModelState& model, std::int32_t node);
std::array<std::int32_t, 6> tube_columns(const ModelState& model, std::int32_t node);

// Whether the user guide documents `message`: it quotes it in backticks, with
// a part in angle brackets, such as <TEXT>, standing for any text.
bool guide_documents(std::string_view message);

// Runs `run`, which must throw Failure with `message`, a message that the
// user guide documents.
template <typename Run> void expect_failure(Run run, const std::string& message) {
  try {
    run();
    ADD_FAILURE() << "no failure, expected: " << message;
  } catch (const Failure& failure) {
    EXPECT_EQ(std::string(failure.what()), message);
    EXPECT_TRUE(guide_documents(failure.what())) << "not in the user guide: " << failure.what();
  }
}

// The inconsistency that `stage` throws; one without a message when it throws none.
template <typename Stage> InputInconsistency inconsistency_of(Stage stage) {
  try {
    stage();
  } catch (const InputInconsistency& inconsistency) {
    return inconsistency;
  }
  return {};
}

} // namespace tubnet::testing
