#pragma once

#include <filesystem>
#include <random>
#include <string>

// Moves the fuzzer into a fresh folder of its own under the system's
// temporary folder, so that the files its runs write meet no others.
inline void work_in_scratch_folder(const std::string& prefix) {
  std::random_device random;
  const auto folder = std::filesystem::temp_directory_path() / (prefix + std::to_string(random()));
  std::filesystem::create_directories(folder);
  std::filesystem::current_path(folder);
}
