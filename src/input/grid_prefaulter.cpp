#include "input/grid_prefaulter.h"

#include <algorithm>
#include <limits>
#include <system_error>

namespace tubnet {

namespace {

// The usual page size; with larger pages some writes fall on a page in use
// already, which costs next to nothing.
constexpr std::size_t PAGE_BYTES = 4096;
constexpr std::size_t EVERYTHING = std::numeric_limits<std::size_t>::max();

} // namespace

GridPrefaulter::GridPrefaulter(ModelState& model) {
  static_assert(sizeof(float) == sizeof(std::int32_t));
  m_rows = static_cast<std::size_t>(std::max(model.row_count, 0));
  m_columns = static_cast<std::size_t>(std::max(model.column_count, 0));
  // Surface 1 is filled at once; the others follow it.
  m_bytes = std::as_writable_bytes(model.layer_surfaces.cells_from(2));
  try {
    m_thread = std::jthread([this](const std::stop_token& stop) { touch_pages(stop); });
  } catch (const std::system_error&) {
    m_passed = EVERYTHING;
    m_known_passed = EVERYTHING;
  }
}

GridPrefaulter::~GridPrefaulter() {
  m_thread.request_stop();
  ask_for(EVERYTHING); // wakes the thread if it waits for room
}

void GridPrefaulter::finish() {
  ask_for(EVERYTHING);
  if (m_thread.joinable()) {
    m_thread.join();
  }
}

void GridPrefaulter::wait_for(std::int32_t k, std::int32_t row, std::size_t column) {
  const std::size_t end = position(k, row, column);
  // Asking now and then keeps the thread busy ahead without a wake-up for
  // every row of a narrow grid.
  if (end > m_last_asked && end - m_last_asked > PREFAULT_LEAD / 4) {
    ask_for(end);
  }
  if (end <= m_known_passed) {
    return;
  }
  std::unique_lock lock(m_mutex);
  if (m_passed < end) {
    m_asked = std::max(m_asked, end);
    m_last_asked = m_asked;
    m_asked_changed.notify_one();
    m_passed_changed.wait(lock, [&] { return m_passed >= end; });
  }
  m_known_passed = m_passed;
}

void GridPrefaulter::skip_to(std::size_t position) {
  const std::lock_guard lock(m_mutex);
  m_skipped = std::max(m_skipped, position);
}

void GridPrefaulter::ask_for(std::size_t position) {
  {
    const std::lock_guard lock(m_mutex);
    m_asked = position;
  }
  m_last_asked = position;
  m_asked_changed.notify_one();
}

bool GridPrefaulter::wait_for_room(std::size_t position, const std::stop_token& stop) {
  if (position < PREFAULT_LEAD) {
    return !stop.stop_requested();
  }
  std::unique_lock lock(m_mutex);
  m_asked_changed.wait(lock,
                       [&] { return stop.stop_requested() || position - PREFAULT_LEAD < m_asked; });
  return !stop.stop_requested();
}

void GridPrefaulter::touch_pages(const std::stop_token& stop) {
  // A byte at the start, one a page further on each time, and the last byte:
  // every page gets one, but those of the cells the reader skips.
  const std::size_t size = m_bytes.size();
  std::size_t at = 0;
  while (at < size) {
    if (!wait_for_room(at, stop)) {
      return;
    }
    m_bytes[at] = std::byte{0};
    std::size_t next = at + 1 == size ? size : std::min(at + PAGE_BYTES, size - 1);
    // Never again below this byte: the reader may fill up to it. The reader
    // writes nothing at or beyond it yet, so a skip may start there.
    {
      const std::lock_guard lock(m_mutex);
      m_passed = at + 1;
      if (m_skipped > next) {
        next = std::min(m_skipped, size - 1);
      }
    }
    m_passed_changed.notify_one();
    at = next;
  }
}

} // namespace tubnet
