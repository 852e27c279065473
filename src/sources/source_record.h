#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "sources/read_sources.h"
#include "text/text_file_writer.h"

namespace tubnet {

// The record that tubnet-input writes beside INPUT.DAT of the sources it
// read, so that tubnet-view and tubnet-cfp take the same without being told
// again: INPUT.SOURCES beside INPUT.DAT (the input's name with the extension
// .SOURCES).
std::string record_name_for(const std::string& input_file);

// A file as the record keeps it: its size and a checksum of its bytes
// (64-bit FNV-1a), enough to see that it has changed. Throws Failure naming
// the file when it cannot be read.
struct FileStamp {
  std::uint64_t size = 0;
  std::uint64_t checksum = 0;
  bool operator==(const FileStamp&) const = default;
};
FileStamp stamp_of(const std::string& path);

// Writes the record of `sources` into `record` (to be put in place as
// `record_name`): the input file `input_file` as `input` stamps it (the
// bytes written), the model's files read (`model_files`: the name file and
// the DIS file, or the DIS file alone), the origin given, with `origin_text` for the reader, the
// node list and the files of lines. Paths are kept relative to the record's folder where they can
// be.
void write_source_record(TextFileWriter& record, const std::string& record_name,
                         const std::string& input_file, const FileStamp& input,
                         const NetworkSources& sources, const std::vector<std::string>& model_files,
                         const std::string& origin_text);

// `path` as seen from `folder`: relative to it where it can be.
std::string path_from(const std::filesystem::path& folder, const std::string& path);

// Whether a path can stand in a record: a line of its own holds it.
bool recordable(const std::string& path);

// The sources that the record beside `folder`/INPUT.DAT names; nullopt
// where there is no record. Throws Failure for a record that INPUT.DAT no
// longer matches, and for a source that has changed since, or is not there.
struct RecordedSources {
  NetworkSources sources;
};
std::optional<RecordedSources> recorded_sources(const std::filesystem::path& folder);

// Takes the sources that `given` lacks (its model, origin, node list or
// lines) from the record beside `folder`/INPUT.DAT, when the record is of
// the model given, or none is; returns the line that tells what it took for
// `program`'s console, empty when it took nothing. With no source given,
// a record that its files no longer match stops the program (Failure);
// with some given, it is passed over with a note on `notes`.
std::string take_recorded_sources(const std::filesystem::path& folder, NetworkSources& given,
                                  const std::string& program, std::string& notes);

} // namespace tubnet
