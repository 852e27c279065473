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
  m_blocks[LOWER_SURFACES] = std::as_writable_bytes(model.layer_surfaces.cells_from(2));
  std::size_t start = 0;
  for (std::size_t block = 0; block < BLOCK_COUNT; ++block) {
    m_block_starts[block] = start;
    start += m_blocks[block].size();
  }
  try {
    m_thread = std::jthread([this](const std::stop_token& stop) { touch_blocks(stop); });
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

void GridPrefaulter::wait_for(Block block, std::int32_t k, std::int32_t row, std::size_t column) {
  const std::size_t cells =
      (static_cast<std::size_t>(k) * m_rows + static_cast<std::size_t>(row) - 1) * m_columns +
      column;
  const std::size_t end = m_block_starts[block] + cells * sizeof(float);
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

void GridPrefaulter::touch_blocks(const std::stop_token& stop) {
  for (std::size_t block = 0; block < BLOCK_COUNT; ++block) {
    const std::span<std::byte> bytes = m_blocks[block];
    const std::size_t start = m_block_starts[block];
    // A byte at the block's start, one a page further on each time, and its
    // last byte: every page of the block gets one.
    for (std::size_t at = 0; at < bytes.size();
         at = at + 1 == bytes.size() ? bytes.size() : std::min(at + PAGE_BYTES, bytes.size() - 1)) {
      if (!wait_for_room(start + at, stop)) {
        return;
      }
      bytes[at] = std::byte{0};
      // Never again below this byte: the reader may fill up to it.
      {
        const std::lock_guard lock(m_mutex);
        m_passed = start + at + 1;
      }
      m_passed_changed.notify_one();
    }
  }
}

} // namespace tubnet
