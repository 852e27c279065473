#pragma once

#include <cstdint>

namespace tubnet {

// Told by the reader of INPUT.DAT as parts of the model become complete, so
// that work on them can start while the reader goes on. Called on the
// reader's thread.
class ReadProgress {
public:
  // Layer surface `surface` is read; surfaces come in order, top first.
  virtual void surface_read(std::int32_t surface) = 0;
  // Node plane `plane` is read, elevations and marks; planes come in order.
  virtual void plane_read(std::int32_t plane) = 0;

protected:
  ~ReadProgress() = default;
};

} // namespace tubnet
