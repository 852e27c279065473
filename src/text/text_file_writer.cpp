#include "text/text_file_writer.h"

#include <atomic>
#include <cerrno>
#include <charconv>
#include <cstring>
#include <filesystem>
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
    : m_name(std::move(name)), m_older(older), m_temporary_name(unique_name(m_name, ".TMP")),
      m_buffer(std::make_unique_for_overwrite<char[]>(BUFFER_BYTES)) {
  errno = 0;
  m_file = open_file(m_temporary_name, "wb");
  if (m_file == nullptr) {
    fail("cannot create", errno);
  }
  m_temporary_exists = true;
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
  constexpr std::size_t LONGEST = 24; // a float's shortest text is at most 15 characters
  if (m_limit - m_pos < static_cast<std::ptrdiff_t>(LONGEST)) {
    flush();
  }
  m_pos = std::to_chars(m_pos, m_limit, value).ptr;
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

void TextFileWriter::commit() {
  commit_files({this});
}

namespace {

// A file moved by a commit: from where, to where, and whether it stays there.
struct Move {
  std::string from;
  std::string to;
  bool kept = false;
};

// Whether an older file of `name` is there to be set aside: a file, not a
// folder that stands in the way.
bool older_file_at(const std::string& name) {
  std::error_code error;
  const std::filesystem::file_status status = std::filesystem::symlink_status(path_of(name), error);
  return std::filesystem::is_regular_file(status) || std::filesystem::is_symlink(status);
}

// Sets the older file `name` aside under a name of this run, or as a backup
// under the first free name of NAME.bak, NAME.2.bak, ...: an older backup is
// never overwritten.
Move set_aside(const std::string& name, bool as_backup) {
  std::error_code error;
  if (!as_backup) {
    Move move{name, unique_name(name, ".OLD"), false};
    std::filesystem::rename(path_of(move.from), path_of(move.to), error);
    if (error) {
      throw Failure(name + ": cannot set the older file aside (" + error.message() + ")");
    }
    return move;
  }
  constexpr int MOST_BACKUPS = 1000;
  for (int n = 1; n <= MOST_BACKUPS; ++n) {
    std::string backup = name;
    if (n > 1) {
      backup += '.';
      backup += std::to_string(n);
    }
    backup += ".bak";
    Move move{name, backup, true};
    error.clear();
    if (move_without_replacing(move.from, move.to, error)) {
      return move;
    }
    if (error != std::errc::file_exists) {
      throw Failure(move.to + ": cannot keep the older file there (" + error.message() + ")");
    }
  }
  throw Failure(name + ": cannot keep the older file: " + std::to_string(MOST_BACKUPS) +
                " backups of it exist already");
}

} // namespace

std::string unique_name(const std::string& name, const char* extension) {
  static std::atomic<unsigned> count{0};
  return name + "." + std::to_string(process_number()) + "-" + std::to_string(++count) + extension;
}

void commit_files(std::initializer_list<TextFileWriter*> files,
                  std::initializer_list<std::string> removed) {
  for (TextFileWriter* file : files) {
    file->finish();
  }
  std::vector<Move> aside;  // older files
  std::vector<Move> placed; // new files
  try {
    for (TextFileWriter* file : files) {
      if (older_file_at(file->m_name)) {
        aside.push_back(set_aside(file->m_name, file->m_older == OlderFile::kept_as_backup));
      }
    }
    for (const std::string& name : removed) {
      if (older_file_at(name)) {
        aside.push_back(set_aside(name, false));
      }
    }
    for (TextFileWriter* file : files) {
      std::error_code error;
      std::filesystem::rename(path_of(file->m_temporary_name), path_of(file->m_name), error);
      if (error) {
        throw Failure(file->m_name + ": cannot replace the file (" + error.message() + ")");
      }
      placed.push_back(Move{file->m_temporary_name, file->m_name});
    }
  } catch (const Failure&) {
    // Back as it was: the new files to their temporary names, which the
    // writers remove, and the older files to theirs.
    std::error_code ignored;
    for (auto move = placed.rbegin(); move != placed.rend(); ++move) {
      std::filesystem::rename(path_of(move->to), path_of(move->from), ignored);
    }
    for (auto move = aside.rbegin(); move != aside.rend(); ++move) {
      std::filesystem::rename(path_of(move->to), path_of(move->from), ignored);
    }
    for (TextFileWriter* file : files) {
      file->remove_temporary();
    }
    throw;
  }
  for (TextFileWriter* file : files) {
    file->m_temporary_exists = false;
  }
  for (const Move& move : aside) {
    if (move.kept) {
      for (TextFileWriter* file : files) {
        if (file->m_name == move.from) {
          file->m_backup_name = move.to;
        }
      }
      continue;
    }
    std::error_code error;
    if (!std::filesystem::remove(path_of(move.to), error) && error) {
      throw Failure(move.from + ": the older file is left as " + move.to + " (" +
                    error.message() + ")");
    }
  }
}

} // namespace tubnet
