#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>

namespace tubnet {

// A file that the name file gives a unit number.
struct UnitFile {
  std::string path; // as written in the name file
  bool binary = false;
};

// A line of the name file for a package that tubnet writes the file of.
struct PackageLine {
  std::int32_t unit = 0;
  std::string path; // as written in the name file
};

// What tubnet needs of a model's name file: its DIS line, its DATA lines,
// its lines of the conduit-flow process (CFP, CRCH, COC) and the units it
// uses.
struct NameFile {
  std::int32_t dis_unit = 0;
  std::string dis_path;
  std::map<std::int32_t, UnitFile> data_units; // DATA and DATA(BINARY) lines
  std::set<std::int32_t> units;                // of every line
  std::map<std::string, PackageLine> packages; // by file type in capitals: "CFP"
};

// Reads the name file `path`: lines of a file type, a unit number and a
// path, the type in any case; blank lines and lines starting with # are
// skipped. Throws Failure for a line the model would not read and for a name
// file without a DIS line.
NameFile read_name_file(const std::string& path);

} // namespace tubnet
