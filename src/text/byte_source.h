#pragma once

#include <cstddef>
#include <cstdio>
#include <string>
#include <string_view>

namespace tubnet {

// Where the bytes of a text come from: a file, or memory in tests.
class ByteSource {
public:
  virtual ~ByteSource() = default;
  // Copies up to `size` bytes into `buffer` and returns how many; 0 at the end.
  // Throws Failure when the bytes cannot be read.
  virtual std::size_t read(char* buffer, std::size_t size) = 0;
};

// A file opened for reading in binary mode; line ends are handled by LineSource.
class FileSource final : public ByteSource {
public:
  // Throws Failure naming the file when it cannot be opened.
  explicit FileSource(std::string name);
  ~FileSource() override;
  FileSource(const FileSource&) = delete;
  FileSource& operator=(const FileSource&) = delete;

  std::size_t read(char* buffer, std::size_t size) override;

private:
  std::string m_name;
  std::FILE* m_file = nullptr;
};

// The name of the file that a FileSource opened last, "" before the first:
// what the program was reading, for the report of a memory failure.
const std::string& file_read_last();

class MemorySource final : public ByteSource {
public:
  explicit MemorySource(std::string_view bytes) : m_rest(bytes) {}
  std::size_t read(char* buffer, std::size_t size) override;

private:
  std::string_view m_rest;
};

} // namespace tubnet
