#pragma once

#include "model/model_state.h"
#include "text/byte_source.h"

namespace tubnet {

// Told by the reader as parts of the model become complete, so that work on
// them can start while the reader goes on. Called on the reader's thread.
class ReadProgress {
public:
  // Layer surface `surface` is read; surfaces come in order, top first.
  virtual void surface_read(std::int32_t surface) = 0;
  // Node plane `plane` is read, elevations and marks; planes come in order.
  virtual void plane_read(std::int32_t plane) = 0;

protected:
  ~ReadProgress() = default;
};

// Reads the text of INPUT.DAT from `input` into `model`: the counts, the
// layer surfaces, the node planes and their connection marks. Creates and
// clears every grid and table once the layer line has passed its check. A
// model with more node planes than layers throws InputInconsistency; a file
// that is unreadable, too short or holds a value that is not a number throws
// Failure. `progress`, when given, hears of each part as it is complete.
void read_input(ModelState& model, ByteSource& input, ReadProgress* progress = nullptr);

} // namespace tubnet
