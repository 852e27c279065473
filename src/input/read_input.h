#pragma once

#include <string>
#include <vector>

#include "model/input_file.h"
#include "model/model_state.h"
#include "model/read_progress.h"
#include "model/row_end_note.h"
#include "text/byte_source.h"

namespace tubnet {

// Reads the text of INPUT.DAT from `input` into `model`: the counts, the
// layer surfaces, the node planes and their connection marks. Creates and
// clears every grid and table once the layer line has passed its check. A
// model with more node planes than layers throws InputInconsistency; a file
// that is unreadable, too short or holds a value that is not a number throws
// Failure. `progress`, when given, hears of each part as it is complete;
// `notes`, when given, gets the grid rows whose read ended before their line
// did (the first thousand, and how many in all).
// With `check_plane_count` false a model with more node planes than layers
// is read on, for a picture of it.
// `file` names the file in the messages: INPUT.DAT, or another in its layout.
void read_input(ModelState& model, ByteSource& input, ReadProgress* progress = nullptr,
                RowEndNotes* notes = nullptr, bool check_plane_count = true,
                const std::string& file = INPUT_FILE_NAME);

} // namespace tubnet
