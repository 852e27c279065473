#pragma once

#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <mutex>
#include <span>
#include <thread>

#include "model/model_state.h"

namespace tubnet {

// The first use of each page of fresh memory costs a trip through the
// operating system, and on a virtual machine those trips are a good part of a
// run over a large grid. A second thread takes them for the layer surfaces
// after the first, while the reader works on the first. It writes a zero byte
// into each page, which holds zeros already (the grids are fresh), so no
// value changes. The node planes need no such help: a cell without a node
// is written nowhere (see PlaneElevations), and the few pages that take a
// node come into use as it is written.
//
// The reader asks for the cells it is about to fill, a few thousand at a time,
// and waits, if need be, until the thread has passed them; the thread never
// writes below what it has passed. It keeps at most PREFAULT_LEAD bytes ahead
// of the cells asked for, so that an input which fails early has not made the
// whole model resident. With the grids on large pages (where the system gives
// them) a few megabytes of lead keep the thread ahead.
class GridPrefaulter {
public:
  static constexpr std::size_t PREFAULT_LEAD = std::size_t{8} << 20;

  // Starts on the fresh grids of `model`; when no thread can be started, the
  // reader takes the trips itself and never waits.
  explicit GridPrefaulter(ModelState& model);
  GridPrefaulter(const GridPrefaulter&) = delete;
  GridPrefaulter& operator=(const GridPrefaulter&) = delete;
  // Stops the thread where it is and waits for it.
  ~GridPrefaulter();

  // Waits until layer surface `surface` may be filled up to and including
  // cell (row, column).
  void wait_for_surface_cells(std::int32_t surface, std::int32_t row, std::size_t column) {
    if (surface >= 2) {
      wait_for(surface - 2, row, column);
    }
  }
  // The cells of layer surface `surface` up to cell (row, column) that the
  // reader has not asked for are under a run, never written nor read, so
  // the thread may pass them without a touch.
  void skip_surface_cells(std::int32_t surface, std::int32_t row, std::size_t column) {
    if (surface >= 2) {
      skip_to(position(surface - 2, row, column));
    }
  }
  // The reader is done: waits for the thread to end. Afterwards it writes
  // nothing.
  void finish();

private:
  // `k`: the surface below the first, from 0.
  // The byte past cell (row, column) of `k`, in the order of m_bytes.
  std::size_t position(std::int32_t k, std::int32_t row, std::size_t column) const {
    const std::size_t cells =
        (static_cast<std::size_t>(k) * m_rows + static_cast<std::size_t>(row) - 1) * m_columns +
        column;
    return cells * sizeof(float);
  }
  void wait_for(std::int32_t k, std::int32_t row, std::size_t column);
  void skip_to(std::size_t position);
  void touch_pages(const std::stop_token& stop);
  bool wait_for_room(std::size_t position, const std::stop_token& stop);
  void ask_for(std::size_t position);

  // The layer surfaces below the first, in the order they are filled.
  std::span<std::byte> m_bytes;
  std::size_t m_rows = 0;
  std::size_t m_columns = 0;
  // Bytes of that order the thread has passed, and that the reader asked for,
  // each with its signal of a change. A mutex and condition variables rather
  // than waits on atomics: the latter lose wake-ups in some runtimes (seen
  // with MinGW-w64's GCC 12), and a lost wake-up here hangs the run.
  std::mutex m_mutex;
  std::size_t m_passed = 0;
  std::size_t m_asked = 0;
  std::size_t m_skipped = 0; // the thread need not touch below this byte
  std::condition_variable m_passed_changed;
  std::condition_variable m_asked_changed;
  // The reader's own copies: what it last saw passed, and last asked for.
  std::size_t m_known_passed = 0;
  std::size_t m_last_asked = 0;
  std::jthread m_thread; // last: joined before the rest goes
};

} // namespace tubnet
