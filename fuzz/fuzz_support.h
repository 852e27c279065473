#pragma once

// What the fuzzers share.

#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>
#include <string_view>

#include "text/failure.h"

// Moves the fuzzer into a fresh folder of its own under the system's
// temporary folder, so that the files its runs write meet no others.
inline void work_in_scratch_folder(const std::string& prefix) {
  std::random_device random;
  const auto folder = std::filesystem::temp_directory_path() / (prefix + std::to_string(random()));
  std::filesystem::create_directories(folder);
  std::filesystem::current_path(folder);
}

// Stops the fuzzer unless `failure` says what went wrong in one line that
// starts with `file`, the name of the file read.
inline void expect_one_line(const tubnet::Failure& failure, std::string_view file) {
  const std::string_view message = failure.what();
  if (message.empty() || !message.starts_with(file) ||
      message.find('\n') != std::string_view::npos) {
    std::abort();
  }
}
