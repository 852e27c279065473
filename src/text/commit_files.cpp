#include "text/commit_files.h"

#include <filesystem>
#include <optional>
#include <system_error>
#include <utility>

#include "text/commit_lock.h"
#include "text/failure.h"
#include "text/file_path.h"
#include "text/interrupt_cleanup.h"
#include "text/message_text.h"

namespace tubnet {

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

// Whether something of the name `name` exists; a name that cannot be asked
// of (too long, say) counts as free, and its move then fails with a reason.
bool taken(const std::string& name) {
  std::error_code error;
  return std::filesystem::exists(path_of(name), error);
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
    if (taken(older.kept_as)) {
      return false;
    }
    error.clear();
  }
  if (move_without_replacing(older.name, older.kept_as, error)) {
    return true;
  }
  if (error == std::errc::file_exists || taken(older.kept_as)) {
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

std::vector<std::string> commit_files(const std::vector<TextFileWriter*>& files,
                                      const std::vector<std::string>& removed) {
  for (TextFileWriter* file : files) {
    file->finish();
  }
  const CommitLock lock(files.size() > 0 ? name_of(path_of(files.front()->name()).parent_path())
                                         : "");
  const CommitInProgress in_progress;
  for (TextFileWriter* file : files) {
    if (file->older() == OlderFile::refused && older_file_at(file->name())) {
      for (TextFileWriter* each : files) {
        each->discard();
      }
      throw FileExists(file->name() + ": the file exists");
    }
  }
  // The older file of each file of `files`, in their order, and then of
  // each name of `removed` that holds one.
  std::vector<std::optional<OlderCopy>> older;
  std::vector<std::string> left_in_place; // files of `removed` that could not go
  std::size_t placed = 0;                 // files put in place, from the first
  try {
    for (TextFileWriter* file : files) {
      if (older_file_at(file->name()) && read_only(file->name())) {
        throw Failure(file->name() + ": cannot replace the file: it is marked read-only");
      }
    }
    for (TextFileWriter* file : files) {
      older.push_back(older_file_at(file->name())
                          ? std::optional(keep_older(
                                file->name(), file->older() == OlderFile::kept_as_backup, false))
                          : std::nullopt);
    }
    // A file to take away that cannot be moved (one open in a program that
    // locks it, such as a spreadsheet on Windows) stays, and is told: the
    // new files go in place all the same.
    for (const std::string& name : removed) {
      if (older_file_at(name)) {
        try {
          older.push_back(keep_older(name, false, true));
        } catch (const Failure& failure) {
          left_in_place.push_back(warning_of_file(name) +
                                  "the older file stays, as it cannot be taken away, and is "
                                  "not of this run: " +
                                  failure.what());
        }
      }
    }
    for (TextFileWriter* file : files) {
      std::error_code error;
      std::filesystem::rename(path_of(file->temporary_name()), path_of(file->name()), error);
      if (error) {
        throw Failure(file->name() + ": cannot replace the file (" + error.message() + ")");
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
        std::filesystem::rename(path_of(file->name()), path_of(file->temporary_name()), ignored);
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
      file->discard();
    }
    throw Failure(failure.what() + left);
  }
  // The new files are in place: what cannot be cleared away now is told,
  // but the commit stands.
  std::size_t i = 0;
  for (TextFileWriter* file : files) {
    file->placed(older[i] && older[i]->backup ? older[i]->kept_as : std::string());
    ++i;
  }
  std::vector<std::string> warnings = std::move(left_in_place);
  for (const std::optional<OlderCopy>& copy : older) {
    std::error_code error;
    if (copy && !copy->backup && !std::filesystem::remove(path_of(copy->kept_as), error) && error) {
      warnings.push_back(warning_of_file(copy->name) + "the older file is left as " +
                         copy->kept_as + " (" + error.message() + ")");
    }
  }
  return warnings;
}

} // namespace tubnet
