#pragma once

#include <bit>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "text/fields.h"
#include "text/float_texts.h"
#include "text/interrupt_cleanup.h"

namespace tubnet {

// What becomes of the older file of a name when a new one is put in place.
enum class OlderFile {
  replaced,       // it goes
  kept_as_backup, // it is kept as NAME.bak, or the next free name
  refused,        // it stays, and the commit fails with FileExists
};

// Writes one text file of the program: lines ending in CR LF, through one
// fixed buffer, into a temporary file of its own beside the named one (two
// runs at once in one folder write two). finish() writes out the rest and
// closes the temporary file, checking every step; only commit_files()
// (text/commit_files.h) then
// puts it in place, replacing any older file whole. A writer destroyed
// before that removes its temporary file and leaves the older file as it was.
// Every failure throws Failure naming the file, and removes the temporary file.
class TextFileWriter {
public:
  explicit TextFileWriter(std::string name, OlderFile older = OlderFile::replaced);
  ~TextFileWriter();
  TextFileWriter(const TextFileWriter&) = delete;
  TextFileWriter& operator=(const TextFileWriter&) = delete;

  void put_text(std::string_view text);
  // Grids repeat their values (-999 cells, 0 node numbers, flat surfaces), so
  // the text of the last field of each kind is kept and reused, and a run of
  // `count` equal fields is copied in blocks.
  void put_int(std::int64_t value, int width, std::size_t count = 1) {
    if (value != m_last_int || width != m_last_int_width) {
      m_last_int = value;
      m_last_int_width = width;
      put_int_field(m_last_int_text, value, width);
    }
    put_fields(m_last_int_text, width, count);
  }
  void put_fixed(float value, int width, int decimals, std::size_t count = 1) {
    const std::uint32_t bits = std::bit_cast<std::uint32_t>(value);
    if (bits != m_last_fixed_bits || width != m_last_fixed_width ||
        decimals != m_last_fixed_decimals) {
      m_last_fixed_bits = bits;
      m_last_fixed_width = width;
      m_last_fixed_decimals = decimals;
      put_fixed_field(m_last_fixed_text, value, width, decimals);
    }
    put_fields(m_last_fixed_text, width, count);
  }
  // The shortest text that reads back as `value` (see shortest_text).
  void put_shortest(float value);
  void end_line() {
    reserve_field();
    *m_pos++ = '\r';
    *m_pos++ = '\n';
  }
  // A whole line: the text and the line end.
  void put_line(std::string_view text) {
    put_text(text);
    end_line();
  }

  // Writes out what the buffer holds and closes the temporary file: the file
  // is then complete on its disk, or a Failure says why it is not.
  void finish();
  // The temporary file, to read back what was written before it replaces
  // the named one.
  const std::string& temporary_name() const { return m_temporary_name; }
  const std::string& name() const { return m_name; }
  // Where the older file was kept, once put in place; empty when there was none.
  const std::string& backup_name() const { return m_backup_name; }
  OlderFile older() const { return m_older; }

  // For commit_files: the finished file is in place under its name now,
  // and the older file kept as `backup_name` (or not kept, "").
  void placed(std::string backup_name);
  // For commit_files: the finished file goes, as the commit failed.
  void discard() { remove_temporary(); }

private:
  // Removes the temporary file, if there is one.
  void remove_temporary();
  // `count` copies of the field of `width` characters at `field`, which has
  // MAX_FIELD_WIDTH bytes.
  void put_fields(const char* field, int width, std::size_t count) {
    if (count > RUN_FIELDS) {
      put_field_run(field, width, count);
      return;
    }
    for (; count > 0; --count) {
      reserve_field();
      std::memcpy(m_pos, field, MAX_FIELD_WIDTH);
      m_pos += width;
    }
  }
  // Fewer equal fields than this are copied one by one.
  static constexpr std::size_t RUN_FIELDS = 8;
  void put_field_run(const char* field, int width, std::size_t count);
  void reserve_field() {
    if (m_limit - m_pos < MAX_FIELD_WIDTH) {
      flush();
    }
  }
  void flush();
  // Closes and removes the temporary file, then throws.
  [[noreturn]] void fail(std::string_view what, int error);

  std::string m_name;
  OlderFile m_older;
  std::string m_temporary_name;
  std::string m_backup_name;
  std::FILE* m_file = nullptr; // open until finished
  bool m_temporary_exists = false;
  NotedTemporaryFile m_noted;       // while the temporary file exists
  std::unique_ptr<char[]> m_buffer; // BUFFER_BYTES, written before it is read
  char* m_pos = nullptr;
  char* m_limit = nullptr;
  std::uint64_t m_written = 0;         // bytes handed to the file
  std::uint64_t m_writeback_start = 0; // the first of them not yet sent to the disk

  std::int64_t m_last_int = 0;
  int m_last_int_width = 0; // no field yet
  char m_last_int_text[MAX_FIELD_WIDTH] = {};
  std::uint32_t m_last_fixed_bits = 0;
  int m_last_fixed_width = 0; // no field yet
  int m_last_fixed_decimals = 0;
  char m_last_fixed_text[MAX_FIELD_WIDTH] = {};
  // The field of the last run, repeated to fill most of the block.
  std::string m_run_block;
  std::unique_ptr<FloatTexts> m_float_texts; // made at the first float
};

// `name` with a part of this run's own and `extension`, such as
// "TUBNET_CONTROL.LST.4711-1.TMP": a name no other run uses.
std::string unique_name(const std::string& name, const char* extension);

} // namespace tubnet
