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
#include "text/commit_lock.h"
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

std::vector<std::string> TextFileWriter::commit() {
  return commit_files({this});
}

namespace {

// An older file of a name that a commit replaces or takes away, and where it
// is kept meanwhile: under a second name linked to it, while it stays where
// it is until the new file replaces it in one step; or, where the file
// system has no links, moved there.
struct OlderCopy {
  std::string name;
  std::string kept_as;
  bool linked = false;
  bool backup = false; // kept for good
};

// Whether an older file of `name` is there to be kept: a file, not a
// folder that stands in the way.
bool older_file_at(const std::string& name) {
  std::error_code error;
  const std::filesystem::file_status status = std::filesystem::symlink_status(path_of(name), error);
  return std::filesystem::is_regular_file(status) || std::filesystem::is_symlink(status);
}

// Whether the older file `name` is marked read-only: its owner may not
// write it. Windows refuses to replace such a file, and a modeller who marks
// a file so means to keep it, on every system.
bool read_only(const std::string& name) {
  std::error_code error;
  const std::filesystem::file_status status = std::filesystem::status(path_of(name), error);
  return !error && (status.permissions() & std::filesystem::perms::owner_write) ==
                       std::filesystem::perms::none;
}

// Keeps the older file `name` under `kept_as`, which must be free: linked,
// or moved where links fail for a reason other than a name taken. False
// when the name is taken.
bool keep_older(OlderCopy& older, bool move) {
  std::error_code error;
  if (!move) {
    std::filesystem::create_hard_link(path_of(older.name), path_of(older.kept_as), error);
    if (!error) {
      older.linked = true;
      return true;
    }
    if (std::filesystem::exists(path_of(older.kept_as))) {
      return false;
    }
    error.clear();
  }
  if (move_without_replacing(older.name, older.kept_as, error)) {
    return true;
  }
  if (error == std::errc::file_exists || std::filesystem::exists(path_of(older.kept_as))) {
    return false;
  }
  throw Failure(older.kept_as + ": cannot keep the older file of " + older.name + " there (" +
                error.message() + ")");
}

// Keeps the older file `name` aside under a name of this run, or as a
// backup under the first free name of NAME.bak, NAME.2.bak, ...: an older
// backup is never overwritten. A file that goes (`move`) is moved aside.
OlderCopy keep_older(const std::string& name, bool as_backup, bool move) {
  if (!as_backup) {
    OlderCopy older{name, unique_name(name, ".OLD")};
    if (!keep_older(older, move)) {
      throw Failure(name + ": cannot set the older file aside: " + older.kept_as + " exists");
    }
    return older;
  }
  constexpr int MOST_BACKUPS = 1000;
  for (int n = 1; n <= MOST_BACKUPS; ++n) {
    OlderCopy older{name, name};
    if (n > 1) {
      older.kept_as += '.';
      older.kept_as += std::to_string(n);
    }
    older.kept_as += ".bak";
    older.backup = true;
    if (keep_older(older, move)) {
      return older;
    }
  }
  throw Failure(name + ": cannot keep the older file: " + std::to_string(MOST_BACKUPS) +
                " backups of it exist already");
}

// Puts back an older file after a failed commit, and says where it is left
// when that fails too.
std::string put_back(const OlderCopy& older, bool replaced) {
  std::error_code error;
  if (older.linked && !replaced) {
    std::filesystem::remove(path_of(older.kept_as), error); // the file never left its name
  } else if (older.linked) {
    // In one step, as the new file replaced it.
    std::filesystem::rename(path_of(older.kept_as), path_of(older.name), error);
  } else {
    move_without_replacing(older.kept_as, older.name, error);
  }
  return error ? "; the older file of " + older.name +
                     (older.linked && !replaced ? " is also left as " : " is left as ") +
                     older.kept_as + " (" + error.message() + ")"
               : std::string();
}

} // namespace

std::string unique_name(const std::string& name, const char* extension) {
  static std::atomic<unsigned> count{0};
  return name + "." + std::to_string(process_number()) + "-" + std::to_string(++count) + extension;
}

std::vector<std::string> commit_files(std::initializer_list<TextFileWriter*> files,
                                      std::initializer_list<std::string> removed) {
  for (TextFileWriter* file : files) {
    file->finish();
  }
  const CommitLock lock(
      files.size() > 0 ? name_of(path_of((*files.begin())->m_name).parent_path()) : "");
  const CommitInProgress in_progress;
  for (TextFileWriter* file : files) {
    if (file->m_older == OlderFile::refused && older_file_at(file->m_name)) {
      throw FileExists(file->m_name + ": the file exists");
    }
  }
  // The older file of each file of `files`, in their order, and then of
  // each name of `removed` that holds one.
  std::vector<std::optional<OlderCopy>> older;
  std::size_t placed = 0; // files put in place, from the first
  try {
    for (TextFileWriter* file : files) {
      if (older_file_at(file->m_name) && read_only(file->m_name)) {
        throw Failure(file->m_name + ": cannot replace the file: it is marked read-only");
      }
    }
    for (TextFileWriter* file : files) {
      older.push_back(older_file_at(file->m_name)
                          ? std::optional(keep_older(file->m_name,
                                                     file->m_older == OlderFile::kept_as_backup,
                                                     false))
                          : std::nullopt);
    }
    for (const std::string& name : removed) {
      if (older_file_at(name)) {
        older.push_back(keep_older(name, false, true));
      }
    }
    for (TextFileWriter* file : files) {
      std::error_code error;
      std::filesystem::rename(path_of(file->m_temporary_name), path_of(file->m_name), error);
      if (error) {
        throw Failure(file->m_name + ": cannot replace the file (" + error.message() + ")");
      }
      ++placed;
    }
  } catch (const Failure& failure) {
    // Back as it was: each new file back to its temporary name, which its
    // writer removes, or replaced by its older file in one step; and the
    // older files of the names taken away back to their names.
    std::string left;
    std::size_t i = 0;
    for (TextFileWriter* file : files) {
      const bool replaced = i < placed;
      if (replaced && !(i < older.size() && older[i] && older[i]->linked)) {
        std::error_code ignored;
        std::filesystem::rename(path_of(file->m_name), path_of(file->m_temporary_name), ignored);
      }
      if (i < older.size() && older[i]) {
        left += put_back(*older[i], replaced);
      }
      ++i;
    }
    for (; i < older.size(); ++i) {
      left += put_back(*older[i], true);
    }
    for (TextFileWriter* file : files) {
      file->remove_temporary();
    }
    throw Failure(failure.what() + left);
  }
  for (TextFileWriter* file : files) {
    file->m_temporary_exists = false;
    file->m_noted.forget();
  }
  // The new files are in place: what cannot be cleared away now is told,
  // but the commit stands.
  std::vector<std::string> warnings;
  std::size_t i = 0;
  for (TextFileWriter* file : files) {
    if (older[i] && older[i]->backup) {
      file->m_backup_name = older[i]->kept_as;
    }
    ++i;
  }
  for (const std::optional<OlderCopy>& copy : older) {
    std::error_code error;
    if (copy && !copy->backup && !std::filesystem::remove(path_of(copy->kept_as), error) && error) {
      warnings.push_back(copy->name + ": warning: the older file is left as " + copy->kept_as +
                         " (" + error.message() + ")");
    }
  }
  return warnings;
}

} // namespace tubnet
