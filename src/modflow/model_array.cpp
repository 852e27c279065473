#include "modflow/model_array.h"

#include <algorithm>
#include <utility>

#include "model/large_pages.h"

namespace tubnet {

namespace {

// Copies of one value from this many on are a run.
constexpr std::size_t LONG_RUN = 512;
// Cells of the smallest block of kept values and of the largest (8 MiB):
// each new block holds as many cells as the blocks before it together, so
// that an array takes at most about twice what its values need, and a large
// one is in blocks large enough for large pages.
constexpr std::size_t SMALLEST_BLOCK_CELLS = 64;
constexpr std::size_t LARGEST_BLOCK_CELLS = std::size_t{1} << 20;

// The first of `items` (sorted by `first`, not overlapping) that may hold
// cell `index` or a cell after it.
template <typename Item>
typename std::vector<Item>::const_iterator first_reaching(const std::vector<Item>& items,
                                                          std::size_t index) {
  auto after = std::upper_bound(items.begin(), items.end(), index,
                                [](std::size_t i, const Item& item) { return i < item.first; });
  return after == items.begin() ? after : after - 1;
}

} // namespace

ModelArray::ModelArray(const ModelArray& other)
    : m_constant(other.m_constant), m_value(other.m_value), m_factor(other.m_factor),
      m_count(other.m_count), m_runs(other.m_runs) {
  double* cells = take_room(other.cells_kept());
  for (const Stretch& stretch : other.m_stretches) {
    m_stretches.push_back(Stretch{stretch.first, stretch.count, cells});
    cells = std::copy_n(stretch.cells, stretch.count, cells);
  }
}

void ModelArray::take_from(ModelArray& other) noexcept {
  m_constant = other.m_constant;
  m_value = other.m_value;
  m_factor = other.m_factor;
  m_count = other.m_count;
  m_blocks = std::move(other.m_blocks);
  m_cells_taken = std::exchange(other.m_cells_taken, 0);
  m_room = std::exchange(other.m_room, nullptr);
  m_room_left = std::exchange(other.m_room_left, 0);
  m_stretches = std::move(other.m_stretches);
  m_runs = std::move(other.m_runs);
  other.clear();
}

void ModelArray::make_constant(double value) {
  m_constant = true;
  m_value = value;
  clear();
}

void ModelArray::make_cells(std::size_t count, double shift, double factor) {
  m_constant = false;
  m_count = count;
  m_value = shift;
  m_factor = factor;
  clear();
}

void ModelArray::clear() {
  m_blocks.clear();
  m_cells_taken = 0;
  m_room = nullptr;
  m_room_left = 0;
  m_stretches.clear();
  m_runs.clear();
}

std::size_t ModelArray::cells_kept() const {
  std::size_t kept = 0;
  for (const Stretch& stretch : m_stretches) {
    kept += stretch.count;
  }
  return kept;
}

double* ModelArray::take_room(std::size_t count) {
  if (m_room_left < count) {
    const std::size_t size = std::max(
        count, std::min(std::max(m_cells_taken, SMALLEST_BLOCK_CELLS), LARGEST_BLOCK_CELLS));
    // Not zeroed: every cell handed out is written first.
    m_blocks.push_back(std::make_unique_for_overwrite<double[]>(size));
    advise_large_pages(m_blocks.back().get(), size * sizeof(double));
    m_cells_taken += size;
    m_room = m_blocks.back().get();
    m_room_left = size;
  }
  double* const room = m_room;
  m_room += count;
  m_room_left -= count;
  return room;
}

double* ModelArray::cells_for(std::size_t first, std::size_t count) {
  if (!m_stretches.empty()) {
    Stretch& last = m_stretches.back();
    const std::size_t end = last.first + last.count;
    if (first <= end) {
      if (first + count <= end) {
        return last.cells + (first - last.first);
      }
      const std::size_t more = first + count - end;
      if (last.cells + last.count == m_room && m_room_left >= more) {
        std::fill_n(take_room(more), more, 0.0);
        last.count += more;
        return last.cells + (first - last.first);
      }
      // The block is full: the cells asked for that the last stretch holds
      // move to a stretch of their own in a new block, and it ends before them.
      const std::size_t moved = end - first;
      double* const cells = take_room(count);
      std::copy_n(last.cells + (first - last.first), moved, cells);
      std::fill_n(cells + moved, more, 0.0);
      last.count -= moved;
      if (last.count == 0) {
        m_stretches.pop_back();
      }
      m_stretches.push_back(Stretch{first, count, cells});
      return cells;
    }
  }
  double* const cells = take_room(count);
  std::fill_n(cells, count, 0.0);
  m_stretches.push_back(Stretch{first, count, cells});
  return cells;
}

void ModelArray::fill(std::size_t first, std::size_t count, double value) {
  if (count >= LONG_RUN) {
    m_runs.push_back(Run{first, count, value});
  } else {
    std::fill_n(cells_for(first, count), count, value);
  }
}

std::optional<std::size_t>
ModelArray::first_cell_not(const std::function<bool(double)>& wanted) const {
  const auto taken = [&](double as_read) { return wanted(as_read * m_factor + m_value); };
  if (m_constant) {
    return wanted(m_value) ? std::nullopt : std::optional<std::size_t>(0);
  }
  auto run = m_runs.begin();
  auto stretch = m_stretches.begin();
  for (std::size_t at = 0; at < m_count;) {
    while (run != m_runs.end() && run->first + run->count <= at) {
      ++run;
    }
    while (stretch != m_stretches.end() && stretch->first + stretch->count <= at) {
      ++stretch;
    }
    // A run stands over the cells of a stretch, as in read_out.
    if (run != m_runs.end() && run->first <= at) {
      if (!taken(run->value)) {
        return at;
      }
      at = run->first + run->count;
      continue;
    }
    const std::size_t next_run = run != m_runs.end() ? run->first : m_count;
    if (stretch != m_stretches.end() && stretch->first <= at) {
      for (const std::size_t end = std::min(stretch->first + stretch->count, next_run); at < end;
           ++at) {
        if (!taken(stretch->cells[at - stretch->first])) {
          return at;
        }
      }
      continue;
    }
    if (!taken(0.0)) {
      return at;
    }
    at = std::min(next_run, stretch != m_stretches.end() ? stretch->first : m_count);
  }
  return std::nullopt;
}

void ModelArray::read_out(std::size_t first, std::size_t count, double* out) const {
  if (m_constant) {
    std::fill_n(out, count, m_value);
    return;
  }
  const std::size_t end = first + count;
  std::fill_n(out, count, 0.0);
  for (auto stretch = first_reaching(m_stretches, first);
       stretch != m_stretches.end() && stretch->first < end; ++stretch) {
    const std::size_t from = std::max(first, stretch->first);
    const std::size_t to = std::min(end, stretch->first + stretch->count);
    if (from < to) {
      std::copy(stretch->cells + (from - stretch->first), stretch->cells + (to - stretch->first),
                out + (from - first));
    }
  }
  // A run stands over cells that a stretch kept before the run was known.
  for (auto run = first_reaching(m_runs, first); run != m_runs.end() && run->first < end; ++run) {
    const std::size_t from = std::max(first, run->first);
    const std::size_t to = std::min(end, run->first + run->count);
    if (from < to) {
      std::fill(out + (from - first), out + (to - first), run->value);
    }
  }
  for (std::size_t i = 0; i < count; ++i) {
    out[i] = out[i] * m_factor + m_value;
  }
}

} // namespace tubnet
