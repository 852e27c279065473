#include "text/text_file_writer.h"

#include <atomic>
#include <cerrno>
#include <charconv>
#include <cstring>
#include <filesystem>
#include <optional>
#include <system_error>
#include <utility>
#include <vector>

#include "text/failure.h"
#include "text/file_path.h"
#include "text/start_writeback.h"

namespace tubnet {

namespace {
constexpr std::size_t BUFFER_BYTES = 1 << 20;
// Bytes written between two requests to start writing them to the disk.
constexpr std::uint64_t WRITEBACK_BYTES = std::uint64_t{2} << 20;
} // namespace

TextFileWriter::TextFileWriter(std::string name, OlderFile older)
    : m_name(std::move(name)), m_older(older),
      m_buffer(std::make_unique_for_overwrite<char[]>(BUFFER_BYTES)) {
  // A name of this run's own is free but for a file that another run, on
  // another machine or in another container with the same process number,
  // made: then the next.
  constexpr int MOST_TRIES = 100;
  for (int tries = 1;; ++tries) {
    m_temporary_name = unique_name(m_name, ".TMP");
    errno = 0;
    m_file = create_new_file(m_temporary_name);
    if (m_file != nullptr || errno != EEXIST || tries == MOST_TRIES) {
      break;
    }
  }
  if (m_file == nullptr) {
    fail("cannot create", errno);
  }
  m_temporary_exists = true;
  m_noted.note(m_temporary_name);
  // The stream keeps no buffer of its own: every write of this one reaches the
  // file at once, so that a failure shows in its result and no bytes wait
  // where a later step could lose them without a word.
  if (std::setvbuf(m_file, nullptr, _IONBF, 0) != 0) {
    fail("cannot create", errno);
  }
  m_pos = m_buffer.get();
  m_limit = m_buffer.get() + BUFFER_BYTES;
}

TextFileWriter::~TextFileWriter() {
  if (m_file != nullptr) {
    std::fclose(m_file);
  }
  remove_temporary();
}

void TextFileWriter::remove_temporary() {
  if (m_temporary_exists) {
    std::error_code ignored;
    std::filesystem::remove(path_of(m_temporary_name), ignored);
    m_temporary_exists = false;
    m_noted.forget();
  }
}

void TextFileWriter::fail(std::string_view what, int error) {
  if (m_file != nullptr) {
    std::fclose(std::exchange(m_file, nullptr));
  }
  remove_temporary();
  std::string message = m_name;
  message += ": ";
  message += what;
  message += " (";
  message += error != 0 ? std::strerror(error) : "write error";
  message += ")";
  throw Failure(message);
}

void TextFileWriter::put_text(std::string_view text) {
  while (static_cast<std::size_t>(m_limit - m_pos) < text.size()) {
    const std::size_t room = static_cast<std::size_t>(m_limit - m_pos);
    std::memcpy(m_pos, text.data(), room);
    m_pos += room;
    text.remove_prefix(room);
    flush();
  }
  std::memcpy(m_pos, text.data(), text.size());
  m_pos += text.size();
}

void TextFileWriter::put_shortest(float value) {
  if (m_limit - m_pos < static_cast<std::ptrdiff_t>(FloatTexts::ROOM)) {
    flush();
  }
  if (!m_float_texts) {
    m_float_texts = std::make_unique<FloatTexts>();
  }
  m_pos = m_float_texts->put(m_pos, value);
}

void TextFileWriter::put_field_run(const char* field, int width, std::size_t count) {
  constexpr std::size_t BLOCK_BYTES = 512;
  const auto field_bytes = static_cast<std::size_t>(width);
  const std::size_t per_block = BLOCK_BYTES / field_bytes;
  const std::string_view text(field, field_bytes);
  if (m_run_block.size() != per_block * field_bytes ||
      std::string_view(m_run_block).substr(0, field_bytes) != text) {
    m_run_block.clear();
    for (std::size_t i = 0; i < per_block; ++i) {
      m_run_block += text;
    }
  }
  for (; count > per_block; count -= per_block) {
    put_text(m_run_block);
  }
  put_text(std::string_view(m_run_block).substr(0, count * field_bytes));
}

void TextFileWriter::flush() {
  const std::size_t size = static_cast<std::size_t>(m_pos - m_buffer.get());
  errno = 0;
  if (size > 0 && std::fwrite(m_buffer.get(), 1, size, m_file) != size) {
    fail("cannot write", errno);
  }
  m_pos = m_buffer.get();
  m_written += size;
  if (m_written - m_writeback_start >= WRITEBACK_BYTES) {
    if (const int error = start_writeback(m_file, m_writeback_start, m_written - m_writeback_start);
        error != 0) {
      fail("cannot write", error);
    }
    m_writeback_start = m_written;
  }
}

void TextFileWriter::finish() {
  if (m_file == nullptr) {
    return; // finished already
  }
  flush();
  errno = 0;
  if (std::fflush(m_file) != 0 || std::ferror(m_file) != 0) {
    fail("cannot write", errno);
  }
  errno = 0;
  if (std::fclose(std::exchange(m_file, nullptr)) != 0) {
    fail("cannot write", errno);
  }
}

std::string unique_name(const std::string& name, const char* extension) {
  static std::atomic<unsigned> count{0};
  return name + "." + std::to_string(process_number()) + "-" + std::to_string(++count) + extension;
}

void TextFileWriter::placed(std::string backup_name) {
  m_temporary_exists = false;
  m_noted.forget();
  m_backup_name = std::move(backup_name);
}

} // namespace tubnet
