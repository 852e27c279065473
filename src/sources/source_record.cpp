/*
 * Writes and reads back a text record that ties an input file to the files it was made from. Each
 * file is a line of kind, size, checksum and path; reading resolves the paths against the record's
 * folder and compares the stamps, so that a changed file ends in a Failure. On top of this,
 * take_recorded_sources fills the gaps in the sources given and words what it took. The writer and
 * the parser must agree on the kinds and on the order of the fields.
 */
#include "sources/source_record.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdio>
#include <string_view>
#include <system_error>

#include "model/input_file.h"
#include "text/byte_source.h"
#include "text/failure.h"
#include "text/file_path.h"
#include "text/line_source.h"
#include "text/message_text.h"
#include "text/number_text.h"
#include "text/shortest_text.h"

namespace tubnet {

namespace {

constexpr const char* RECORD_EXTENSION = ".SOURCES";

// Sixteen lower-case digits with leading zeros, so 255 gives 00000000000000ff. The parser in
// recorded_sources refuses any other length and upper-case digits. The array has one place more
// for the closing zero.
std::string hex_text(std::uint64_t value) {
  std::array<char, 17> text{};
  std::snprintf(text.data(), text.size(), "%016llx", static_cast<unsigned long long>(value));
  return text.data();
}

// A line of a record: its kind, then its fields.
struct RecordLine {
  std::string kind;
  FileStamp stamp;
  std::string path;
};

} // namespace

// Compares the paths as text, without following symbolic links: from folder /a/b, the file
// /a/c/x.nam becomes ../c/x.nam. Where no relative path exists, as between two drives on Windows,
// the absolute one is returned.
std::string path_from(const std::filesystem::path& folder, const std::string& path) {
  std::error_code error;
  const std::filesystem::path absolute = std::filesystem::absolute(path_of(path), error);
  const std::filesystem::path base = std::filesystem::absolute(folder, error);
  if (error) {
    return path;
  }
  const std::filesystem::path relative =
      absolute.lexically_normal().lexically_proximate(base.lexically_normal());
  return name_of(relative.empty() ? absolute : relative);
}

// The extension is replaced, not added, so two inputs in one folder that differ in their extension
// alone share one record.
std::string record_name_for(const std::string& input_file) {
  return name_of(path_of(input_file).replace_extension(RECORD_EXTENSION));
}

// Reads the whole file at each call, in blocks of 64 KiB, so that the memory needed does not grow
// with the file.
FileStamp stamp_of(const std::string& path) {
  FileSource source(path);
  FileStamp stamp;
  // The offset basis of FNV-1a; an empty file keeps it as its checksum, with size 0.
  stamp.checksum = 0xcbf29ce484222325u;
  std::vector<char> buffer(std::size_t{1} << 16);
  for (std::size_t count = 0; (count = source.read(buffer.data(), buffer.size())) > 0;) {
    stamp.size += count;
    for (std::size_t i = 0; i < count; ++i) {
      // The byte is mixed in before the multiplication, which wraps at 64 bits. Without the cast,
      // a byte above 127 would be sign-extended where char is signed and change the upper bits
      // too.
      stamp.checksum = (stamp.checksum ^ static_cast<unsigned char>(buffer[i])) * 0x100000001b3u;
    }
  }
  return stamp;
}

// A line break would split the path's line in two. Spaces do no harm, since the path is the last
// field.
bool recordable(const std::string& path) {
  return path.find_first_of("\r\n") == std::string::npos;
}

void write_source_record(TextFileWriter& record, const std::string& record_name,
                         const std::string& input_file, const FileStamp& input,
                         const NetworkSources& sources, const std::vector<std::string>& model_files,
                         const std::string& origin_text) {
  const std::filesystem::path folder = path_of(record_name).parent_path();
  const auto file_line = [&](const char* kind, const FileStamp& stamp, const std::string& path) {
    record.put_line(std::string(kind) + " " + std::to_string(stamp.size) + " " +
                    hex_text(stamp.checksum) + " " + path_from(folder, path));
  };
  record.put_line("# The sources of " + name_of(path_of(input_file).filename()) +
                  ", as tubnet-input read them; tubnet-view and tubnet-cfp take them from here.");
  record.put_line("# A file: its kind, its size in bytes, a checksum of its bytes (FNV-1a), its "
                  "path.");
  file_line("input", input, input_file);
  // The model as named (its name file, which tubnet-cfp may add lines to),
  // and the DIS file that gives the grid, which must stay as it is.
  file_line("model", stamp_of(model_files.front()), model_files.front());
  // With the DIS file alone, front and back are the same element, and the model and grid lines
  // name one file. `model_files` must not be empty.
  file_line("grid", stamp_of(model_files.back()), model_files.back());
  // This line is for people only; the parser skips it and takes the origin from the line below,
  // written only when one was given.
  record.put_line("# The grid's origin: " + origin_text);
  if (sources.origin) {
    record.put_line("origin " + shortest_text(sources.origin->first) + " " +
                    shortest_text(sources.origin->second));
  }
  if (!sources.node_list.empty()) {
    file_line("nodes", stamp_of(sources.node_list), sources.node_list);
  }
  for (const std::string& traces : sources.traces) {
    file_line("traces", stamp_of(traces), traces);
  }
}

std::optional<RecordedSources> recorded_sources(const std::filesystem::path& folder) {
  // Named as messages name them: "INPUT.SOURCES" in the working folder.
  const std::filesystem::path input_path = (folder / INPUT_FILE_NAME).lexically_normal();
  const std::string record_name = record_name_for(name_of(input_path));
  std::error_code error;
  if (!std::filesystem::exists(path_of(record_name), error)) {
    return std::nullopt;
  }
  FileSource source(record_name);
  LineSource lines(source, record_name);
  std::vector<RecordLine> files;
  RecordedSources recorded;
  std::string_view line;
  while (lines.next_line(line)) {
    if (line.empty() || line.front() == '#') {
      continue;
    }
    const auto fail = [&] {
      throw Failure(record_name, lines.line_number(),
                    "not a line of a record of sources; write " + std::string(INPUT_FILE_NAME) +
                        " again with tubnet-input");
    };
    // KIND FIELD FIELD REST: the rest a path, which may hold spaces.
    std::vector<std::string_view> fields;
    std::string_view rest = line;
    // Takes up to three fields off the front and leaves the remainder untouched: "nodes 12 SUM my
    // list.txt" leaves "my list.txt". At the last field find gives npos, which min turns into the
    // length, so an origin line ends with `rest` empty.
    for (int k = 0; k < 3 && !rest.empty(); ++k) {
      const std::size_t space = std::min(rest.find(' '), rest.size());
      fields.push_back(rest.substr(0, space));
      rest.remove_prefix(std::min(space + 1, rest.size()));
    }
    if (fields.size() < 3) {
      fail();
    }
    if (fields[0] == "origin") {
      double x = 0.0;
      double y = 0.0;
      if (!parse_double(fields[1], x) || !parse_double(fields[2], y) || !rest.empty()) {
        fail();
      }
      recorded.sources.origin = std::pair(x, y);
      continue;
    }
    RecordLine file{std::string(fields[0]), {}, std::string(rest)};
    const auto [end, status] =
        std::from_chars(fields[1].data(), fields[1].data() + fields[1].size(), file.stamp.size);
    // For "12x" the conversion succeeds but stops at the x, which the test of `end` catches; a
    // size beyond 64 bits shows in `status`.
    if (status != std::errc() || end != fields[1].data() + fields[1].size() ||
        fields[2].size() != 16 || rest.empty()) {
      fail();
    }
    for (const char c : fields[2]) {
      const int digit = c >= '0' && c <= '9' ? c - '0' : c >= 'a' && c <= 'f' ? c - 'a' + 10 : -1;
      if (digit < 0) {
        fail();
      }
      // Each digit moves the sum up by four bits: "1f" gives 1 * 16 + 15 = 31. The sixteen digits
      // required above fill the 64 bits exactly.
      file.stamp.checksum = file.stamp.checksum * 16 + static_cast<std::uint64_t>(digit);
    }
    if (file.kind != "input" && file.kind != "model" && file.kind != "grid" &&
        file.kind != "nodes" && file.kind != "traces") {
      fail();
    }
    // Files are only collected here and checked after the loop, so a malformed line is reported
    // before any changed file.
    files.push_back(file);
  }
  // The paths as this run reaches them: beside the record.
  const auto reached = [&](const std::string& path) {
    const std::filesystem::path given = path_of(path);
    return name_of(given.is_absolute()
                       ? given
                       : (path_of(record_name).parent_path() / given).lexically_normal());
  };
  bool model_named = false;
  for (const RecordLine& file : files) {
    const std::string path = reached(file.path);
    if (file.kind == "input") {
      // Existence is tested first because stamp_of would throw its own Failure for a file that is
      // not there, without the advice given here.
      if (!std::filesystem::exists(path_of(path), error) || stamp_of(path) != file.stamp) {
        throw Failure(record_name + ": " + name_of(input_path) +
                      " has changed since tubnet-input wrote it from the sources recorded here: "
                      "write it again with tubnet-input, or name the sources by options (--model "
                      "and the others), or remove " +
                      record_name);
      }
      continue;
    }
    if (!std::filesystem::exists(path_of(path), error)) {
      throw Failure(record_name + ": " + path + ", which " + std::string(INPUT_FILE_NAME) +
                    " was written from, is not there; name the sources by options, or write " +
                    INPUT_FILE_NAME + " again with tubnet-input");
    }
    // The model's line is exempt because its name file may gain lines. When the DIS file is itself
    // the model, its grid line still catches a change.
    if (file.kind != "model" && stamp_of(path) != file.stamp) {
      throw Failure(record_name + ": " + path + " has changed since " + INPUT_FILE_NAME +
                    " was written from it: write " + INPUT_FILE_NAME + " again with tubnet-input");
    }
    // Input and grid lines serve the checks alone and are not kept. A second model or nodes line
    // would replace the first, while traces add up in their order.
    if (file.kind == "model") {
      recorded.sources.model = path;
      model_named = true;
    } else if (file.kind == "nodes") {
      recorded.sources.node_list = path;
    } else if (file.kind == "traces") {
      recorded.sources.traces.push_back(path);
    }
  }
  if (!model_named) {
    throw Failure(record_name + ": the record names no model; write " +
                  std::string(INPUT_FILE_NAME) + " again with tubnet-input");
  }
  return recorded;
}

std::string take_recorded_sources(const std::filesystem::path& folder, NetworkSources& given,
                                  const std::string& program, std::string& notes) {
  // Taken before `given` is filled below, since both the handling of a failure and the closing
  // message depend on what the caller brought.
  const bool none_given = given.empty() && !given.origin;
  // Nothing is lacking, so the record is not even opened, and an outdated one raises no note.
  if (!given.model.empty() && !given.node_list.empty() && !given.traces.empty() && given.origin) {
    return {};
  }
  std::optional<RecordedSources> recorded;
  try {
    recorded = recorded_sources(folder);
  } catch (const Failure& failure) {
    if (none_given) {
      throw;
    }
    notes = program + ": note: the record of the sources is passed over: " + failure.what();
    return {};
  }
  if (!recorded) {
    return {};
  }
  // A record of another model than the one given says nothing of it.
  const NetworkSources& kept = recorded->sources;
  std::error_code error;
  // Equal names settle it without asking the file system; otherwise equivalent recognises two
  // spellings of one file, such as m.nam and ./m.nam. It gives false on an error, and the record
  // is then left unused.
  if (!given.model.empty() && given.model != kept.model &&
      !std::filesystem::equivalent(path_of(given.model), path_of(kept.model), error)) {
    return {};
  }
  std::string taken;
  const auto take = [&](const std::string& what) { taken += (taken.empty() ? "" : ", ") + what; };
  if (given.model.empty()) {
    given.model = kept.model;
    take("the model " + kept.model);
  }
  if (given.node_list.empty() && !kept.node_list.empty()) {
    given.node_list = kept.node_list;
    take("the node list " + kept.node_list);
  }
  // The files of lines are taken all together or not at all: a single one given keeps out those of
  // the record.
  if (given.traces.empty() && !kept.traces.empty()) {
    given.traces = kept.traces;
    std::string lines;
    for (const std::string& path : kept.traces) {
      lines += (lines.empty() ? "" : ", ") + path;
    }
    take("the lines " + lines);
  }
  if (!given.origin && kept.origin) {
    given.origin = kept.origin;
    take("the origin " + shortest_text(kept.origin->first) + " " +
         shortest_text(kept.origin->second));
  }
  // Reached, for example, when the model is given and the record holds nothing beyond it.
  if (taken.empty()) {
    return {};
  }
  const std::string record =
      record_name_for(name_of((folder / INPUT_FILE_NAME).lexically_normal()));
  return program + ": " +
         (none_given ? "the sources are" : "the sources not named by options are") +
         " those that " + INPUT_FILE_NAME + " was written from (" + record + "): " + taken;
}

} // namespace tubnet
