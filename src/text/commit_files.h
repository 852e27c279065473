#pragma once

#include <initializer_list>
#include <string>
#include <vector>

#include "text/failure.h"
#include "text/text_file_writer.h"

namespace tubnet {

// The failure of a commit that finds an older file it may not replace
// (OlderFile::refused).
class FileExists : public Failure {
public:
  using Failure::Failure;
};

// Puts `files`, all of one folder, in place together, and takes the files
// named in `removed` away with them (a file of an earlier run that would
// pass for one of this run's): every file is finished; then, while no other
// run commits in the folder and an interrupt waits, every older file is kept
// aside (linked
// under a second name, so that it stays where it is until a new file
// replaces it in one step), and only then is each put in place. When any
// step fails, every file put in place goes and every older file is put
// back, so that the folder holds what it held; a Failure says what failed,
// and where an older file is left if it cannot be put back. The older files
// kept aside go at the end, but for those kept as a backup; one that cannot
// be removed then is told in the warnings returned, one line each, and the
// new files stand.
[[nodiscard]] std::vector<std::string> commit_files(const std::vector<TextFileWriter*>& files,
                                                    const std::vector<std::string>& removed);
[[nodiscard]] inline std::vector<std::string>
commit_files(std::initializer_list<TextFileWriter*> files,
             std::initializer_list<std::string> removed = {}) {
  return commit_files(std::vector<TextFileWriter*>(files), std::vector<std::string>(removed));
}

} // namespace tubnet
