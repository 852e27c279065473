#include "text/background_line_source.h"

#include <algorithm>
#include <cstring>
#include <utility>

#include "text/line_source.h"

namespace tubnet {

namespace {

constexpr std::size_t BATCH_BYTES = std::size_t{1} << 20;
// The most lines a batch holds, so that a run of empty lines is handed over
// as it comes, in batches of half a megabyte of line ends.
constexpr std::size_t BATCH_LINES = BATCH_BYTES / 16;

} // namespace

BackgroundLineSource::BackgroundLineSource(ByteSource& source, std::string name)
    : m_source(source), m_thread(&BackgroundLineSource::split_lines, this, std::move(name)) {}

BackgroundLineSource::~BackgroundLineSource() {
  {
    const std::lock_guard lock(m_mutex);
    m_reader_gone = true;
  }
  m_changed.notify_all();
  m_thread.join();
}

bool BackgroundLineSource::take_batch() {
  for (;;) {
    if (m_batch->last) {
      if (m_batch->failure) {
        std::rethrow_exception(m_batch->failure);
      }
      return false;
    }
    if (m_batch->capacity > BATCH_BYTES) {
      // Grown for a long line: its room goes back once it is read.
      m_batch->text.reset();
      m_batch->capacity = 0;
    }
    {
      std::unique_lock lock(m_mutex);
      m_changed.wait(lock, [this] { return m_ready > 0; });
      --m_ready;
      m_taken = (m_taken + 1) % BATCHES;
      m_batch = &m_batches[m_taken];
      m_bytes_ready -= m_batch->ends.empty() ? 0 : m_batch->ends.back();
    }
    m_changed.notify_all();
    m_next = 0;
    if (!m_batch->ends.empty()) {
      return true;
    }
  }
}

// The thread fills the batches in turn. It waits only once a batch is
// full, until fewer than BATCHES_AHEAD wait for the reader, holding fewer
// than BYTES_AHEAD: the batch it fills next is then neither one of those
// nor the reader's.
bool BackgroundLineSource::hand_over(std::size_t& filling, std::size_t bytes) {
  {
    std::unique_lock lock(m_mutex);
    m_changed.wait(lock, [this] {
      return (m_ready < BATCHES_AHEAD && m_bytes_ready < BYTES_AHEAD) || m_reader_gone;
    });
    if (m_reader_gone) {
      return false;
    }
    ++m_ready;
    m_bytes_ready += bytes;
  }
  m_changed.notify_all();
  filling = (filling + 1) % BATCHES;
  Batch& next = m_batches[filling];
  next.ends.clear();
  next.ended_within_line = false;
  return true;
}

void BackgroundLineSource::add_line(Batch& batch, std::size_t& size, std::string_view line) {
  if (line.size() > batch.capacity - size) {
    // Only the first line of a batch comes here: a batch the size of the
    // longest line.
    batch.capacity = std::max(BATCH_BYTES, line.size());
    batch.text = std::make_unique_for_overwrite<char[]>(batch.capacity);
  }
  if (!line.empty()) {
    std::memcpy(batch.text.get() + size, line.data(), line.size());
  }
  size += line.size();
  batch.ends.push_back(size);
}

void BackgroundLineSource::split_lines(std::string name) {
  std::size_t filling = 0;
  std::size_t size = 0;
  try {
    LineSource lines(m_source, std::move(name));
    std::string_view line;
    while (lines.next_line(line)) {
      // A batch is handed over once the next line does not fit, or once it
      // holds BATCH_LINES lines, however short.
      const Batch& batch = m_batches[filling];
      if (!batch.ends.empty() &&
          (line.size() > batch.capacity - size || batch.ends.size() == BATCH_LINES)) {
        if (!hand_over(filling, size)) {
          return;
        }
        size = 0;
      }
      add_line(m_batches[filling], size, line);
      m_batches[filling].ended_within_line = lines.ended_within_line();
    }
  } catch (...) {
    m_batches[filling].failure = std::current_exception();
  }
  m_batches[filling].last = true;
  hand_over(filling, size);
}

} // namespace tubnet
