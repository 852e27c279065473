#pragma once

// What the programs that read back written files share.

#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

namespace tubnet::testing {

// The lines of a file, each without its CR LF or LF.
inline std::vector<std::string> lines_of(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  std::vector<std::string> lines;
  for (std::string line; std::getline(file, line);) {
    if (!line.empty() && line.back() == '\r') {
      line.pop_back();
    }
    lines.push_back(line);
  }
  return lines;
}

// The whole of a file, as its bytes.
inline std::string text_of(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  std::stringstream text;
  text << file.rdbuf();
  return text.str();
}

// The words of a line, split at blanks.
inline std::vector<std::string> words_of(const std::string& line) {
  std::istringstream stream(line);
  std::vector<std::string> words;
  for (std::string word; stream >> word;) {
    words.push_back(word);
  }
  return words;
}

// Counts a failed check and shows the first twenty.
class Checks {
public:
  void expect(bool condition, const std::string& what) {
    if (!condition && ++m_failures <= 20) {
      std::cerr << what << '\n';
    }
  }
  int exit_status() const { return m_failures == 0 ? 0 : 1; }

private:
  int m_failures = 0;
};

} // namespace tubnet::testing
