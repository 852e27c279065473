#pragma once

#include <array>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "text/byte_source.h"

namespace tubnet {

// The lines of a byte source as LineSource gives them, split on a thread of
// its own: the system's copying of the file and the search for line ends run
// beside the reader of the lines. For a long text read once from start to
// end, such as a model's listing.
//
// The thread copies the lines into batches of about a megabyte (and of
// at most 65 536 lines), at most sixteen batches and 16 MiB ahead of the
// reader: enough that neither thread waits for the other at every turn of
// the other's speed, and the memory stays that of those batches, however
// short or long the lines. A failure of reading, or of a line too long,
// reaches the reader after the lines before it.

class BackgroundLineSource {
public:
  // `name` names the text in the failure of a line too long.
  BackgroundLineSource(ByteSource& source, std::string name);
  ~BackgroundLineSource();
  BackgroundLineSource(const BackgroundLineSource&) = delete;
  BackgroundLineSource& operator=(const BackgroundLineSource&) = delete;

  // The next line; false at the end of the text. The view stays valid until
  // the next call.
  bool next_line(std::string_view& line) {
    if (m_next == m_batch->ends.size() && !take_batch()) {
      return false;
    }
    const std::size_t begin = m_next == 0 ? 0 : m_batch->ends[m_next - 1];
    line = std::string_view(m_batch->text.get() + begin, m_batch->ends[m_next] - begin);
    ++m_next;
    ++m_line_number;
    return true;
  }

  // Number of the last line handed out, counted from 1.
  std::int64_t line_number() const { return m_line_number; }

  // Whether the text ends within a line: the line last handed out is its
  // last, and has no line end.
  bool ended_within_line() const {
    return m_batch->ended_within_line && m_next == m_batch->ends.size();
  }

private:
  // Each batch, and the reader's place, on cache lines of their own: the
  // thread writes the batch it fills while the reader reads another.
  static constexpr std::size_t CACHE_LINE = 128;
  struct alignas(CACHE_LINE) Batch {
    std::unique_ptr<char[]> text; // the lines one after the other
    std::size_t capacity = 0;
    std::vector<std::size_t> ends; // where each line ends in `text`
    bool last = false;
    bool ended_within_line = false; // its last line has no line end
    std::exception_ptr failure;     // of the last batch, after its lines
  };
  // Batches the thread may fill ahead; two more are the reader's and the
  // one being filled.
  static constexpr std::size_t BATCHES_AHEAD = 16;
  static constexpr std::size_t BATCHES = BATCHES_AHEAD + 2;
  // The bytes of the batches filled ahead beyond which the thread waits
  // too: long lines fill few batches.
  static constexpr std::size_t BYTES_AHEAD = std::size_t{16} << 20;

  bool take_batch();
  void split_lines(std::string name);
  // Copies `line` to the end of `batch`, of `size` bytes so far; the line
  // fits, or is its first.
  static void add_line(Batch& batch, std::size_t& size, std::string_view line);
  // Hands the batch at `filling`, of `bytes`, to the reader and moves on
  // to the next; false when the reader has gone.
  bool hand_over(std::size_t& filling, std::size_t bytes);

  ByteSource& m_source;
  std::array<Batch, BATCHES> m_batches; // in turn
  std::mutex m_mutex;
  std::condition_variable m_changed;
  std::size_t m_ready = 0;       // batches filled that the reader has not taken
  std::size_t m_bytes_ready = 0; // the bytes of their lines
  bool m_reader_gone = false;
  // The reader's: the batch it takes lines from, the next line of it.
  Batch m_no_lines;
  alignas(CACHE_LINE) Batch* m_batch = &m_no_lines;
  std::size_t m_taken = BATCHES - 1; // the index of m_batch
  std::size_t m_next = 0;
  std::int64_t m_line_number = 0;
  std::thread m_thread;
};

} // namespace tubnet
