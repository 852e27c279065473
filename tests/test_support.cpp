/*
 * Gives the tests their common ground: a working folder of their own, files, texts of an
 * INPUT.DAT, models made from such texts, and a check of messages against the user guide. The
 * model helpers build on each other: a text from input_text or wide_repeats_model goes through
 * read_model, and build_network runs the network stage on the result. The column helpers then pick
 * a node's neighbours or tubes out of the finished table.
 */
#include "test_support.h"

#include <algorithm>
#include <fstream>
#include <random>
#include <regex>
#include <sstream>

#include "input/read_input.h"
#include "network/build_network.h"
#include "text/byte_source.h"

namespace tubnet::testing {

namespace fs = std::filesystem;

ScopedWorkFolder::ScopedWorkFolder() : m_previous(fs::current_path()) {
  // Test processes run side by side: each folder gets a random name.
  std::random_device random;
  m_folder = fs::temp_directory_path() /
             ("tubnet-test-" + std::to_string(random()) + std::to_string(random()));
  fs::remove_all(m_folder);
  fs::create_directories(m_folder);
  fs::current_path(m_folder);
}

ScopedWorkFolder::~ScopedWorkFolder() {
  // A destructor that throws would end the test program, so errors are dropped here. The working
  // folder is set back first, because some systems refuse to remove a folder that a process is
  // working in.
  std::error_code ignored;
  fs::current_path(m_previous, ignored);
  fs::remove_all(m_folder, ignored);
}

std::string read_file(const std::string& name) {
  // Binary mode keeps CR LF as it stands in the file, so that tests can compare line ends on every
  // platform.
  std::ifstream file(name, std::ios::binary);
  if (!file) {
    return "<missing>";
  }
  std::ostringstream content;
  content << file.rdbuf();
  return content.str();
}

void write_file(const std::string& name, std::string_view content) {
  std::ofstream file(name, std::ios::binary);
  file << content;
}

bool guide_documents(std::string_view message) {
  // The patterns are built once, at the first call, and kept for the rest of the process. If the
  // guide cannot be opened the list stays empty, and no message counts as documented.
  static const std::vector<std::regex> patterns = [] {
    std::vector<std::regex> found;
    std::ifstream file(std::string(TUBNET_SOURCE_DIR) + "/docs/user-guide.md", std::ios::binary);
    std::stringstream content;
    content << file.rdbuf();
    const std::string guide = content.str();
    const std::regex quoted("`([^`\n]+)`");
    const std::regex placeholder("<[A-Z]+>");
    const std::regex special(R"([.^$|()\[\]{}*+?\\])");
    for (auto it = std::sregex_iterator(guide.begin(), guide.end(), quoted);
         it != std::sregex_iterator(); ++it) {
      std::string pattern;
      std::string literal = (*it)[1].str();
      std::size_t literal_length = 0;
      // Literal parts escaped, placeholders as any text.
      std::smatch part;
      while (std::regex_search(literal, part, placeholder)) {
        literal_length += static_cast<std::size_t>(part.prefix().length());
        // Texts and reasons may be anything; every other placeholder is a number.
        const std::string name = part.str();
        const bool any_text = name == "<TEXT>" || name == "<REASON>" || name == "<GRID>" ||
                              name == "<OPTION>" || name == "<FILE>" || name == "<ARRAY>" ||
                              name == "<NAME>" || name == "<PROBLEM>" || name == "<FORMAT>";
        pattern += std::regex_replace(part.prefix().str(), special, R"(\$&)") +
                   (any_text ? ".+" : "[-+.0-9eE]+");
        // The match points into literal, so its prefix and name must be used before this
        // assignment replaces the text.
        literal = part.suffix().str();
      }
      // As an example, <FILE>, line <N>: row becomes .+, line [-+.0-9eE]+: row. Its literal parts
      // are 7 and 5 characters long, 12 together, which is just enough to be kept.
      literal_length += literal.size();
      pattern += std::regex_replace(literal, special, R"(\$&)");
      // A quoted placeholder alone, such as `<TEXT>`, documents no message.
      if (literal_length >= 12) {
        found.emplace_back(pattern);
      }
    }
    return found;
  }();
  const std::string text(message);
  return std::any_of(patterns.begin(), patterns.end(),
                     [&](const std::regex& pattern) { return std::regex_match(text, pattern); });
}

std::string crlf_lines(std::initializer_list<std::string_view> lines) {
  std::string text;
  for (const std::string_view line : lines) {
    text += line;
    text += "\r\n";
  }
  return text;
}

std::string spelled_out(std::string_view input_text) {
  static const std::regex repeat(R"(\b([0-9]+)\*([^ \t\r\n,/]+))");
  const std::string text(input_text);
  std::string out;
  auto last = text.cbegin();
  // Text between the repeats is copied unchanged, so 1 2*C80 -999 becomes 1 C80 C80 -999. A count
  // of 0 leaves nothing in its place.
  for (std::sregex_iterator it(text.begin(), text.end(), repeat), end; it != end; ++it) {
    const std::smatch& match = *it;
    out.append(last, match[0].first);
    const long copies = std::stol(match[1].str());
    for (long copy = 0; copy < copies; ++copy) {
      if (copy > 0) {
        out += ' ';
      }
      out += match[2].str();
    }
    last = match[0].second;
  }
  out.append(last, text.cend());
  return out;
}

// The counts of each row must add up to COLUMNS. Row 2 of MIDDLE, for one, has 8000 + 2 + 290 =
// 8292 values.
std::string wide_repeats_model(bool upside_down) {
  constexpr int COLUMNS = 8292; // two stretches of 4096 and 100 more
  std::ostringstream text;
  const auto copies = [](int count, const char* word) {
    return std::to_string(count) + "*" + word;
  };
  text << "2 " << COLUMNS << "\n-2 2\n";
  text << "TOP\n"
       << copies(COLUMNS, "100") << "\n90 " << (upside_down ? "45 " : "95 ")
       << copies(COLUMNS - 2, "100") << "\n";
  text << "MIDDLE\n"
       << copies(4096, "50") << " " << copies(COLUMNS - 4096, "60") << "\n"
       << copies(8000, "50") << " 55 56 " << copies(COLUMNS - 8002, "55") << "\n";
  // From column 4200 on, a bottom of 70 lies above the middle of 60, which turns layer 2 over. In
  // row 2, column 2, the top of 45 does the same to layer 1 over a middle of 50.
  text << "BOTTOM\n"
       << copies(4199, "0") << " " << copies(COLUMNS - 4199, upside_down ? "70" : "0") << "\n3 "
       << copies(5000, "0") << " " << copies(COLUMNS - 5001, "1") << "\n";
  // The mark C80 falls in column 5 + 2 + 4094 + 1 = 4102, and C30 of the second plane follows 4101
  // nulls into that same column. Moving one without the other would part the two ends of the tube.
  text << "P1\n"
       << copies(5, "-999") << " 80 80 " << copies(4094, "-999") << " C80 80 "
       << copies(COLUMNS - 4103, "-999") << "\n"
       << copies(8100, "-999") << " " << copies(3, "77") << " " << copies(COLUMNS - 8103, "-999")
       << "\n";
  text << "P2\n"
       << copies(4101, "-999") << " C30 " << copies(COLUMNS - 4102, "-999") << "\n"
       << copies(COLUMNS, "-999") << "\n";
  return text.str();
}

ModelArray constant(double value) {
  ModelArray array;
  array.make_constant(value);
  return array;
}

// There is one more surface than there are layers, so three elevations give 2 layers, and the
// vector must not be empty. Elevations are written with six significant digits: 1234.567 becomes
// 1234.57.
std::string input_text(int rows, int columns, std::vector<float> surfaces,
                       std::vector<std::vector<std::string>> planes) {
  std::ostringstream text;
  text << rows << " " << columns << "\n" << surfaces.size() - 1 << " " << planes.size() << "\n";
  for (std::size_t k = 0; k < surfaces.size(); ++k) {
    text << "SURFACE" << k + 1 << "\n" << surfaces[k] << "\n";
  }
  for (std::size_t p = 0; p < planes.size(); ++p) {
    text << "PLANE" << p + 1 << "\n";
    for (const std::string& row : planes[p]) {
      text << row << "\n";
    }
  }
  return text.str();
}

ModelState read_model(std::string_view input_text) {
  ModelState model;
  MemorySource input(input_text);
  read_input(model, input);
  return model;
}

ModelState build_network(std::string_view input_text) {
  ModelState model = read_model(input_text);
  // The qualified name means the program's own stage, not this helper of the same name.
  tubnet::build_network(model);
  return model;
}

// The node is the index of its row in the table, counted from 0. The copy relies on the six
// columns from NB1 on lying side by side, as tube_columns does from TB1 on.
std::array<std::int32_t, 6> neighbour_columns(const ModelState& model, std::int32_t node) {
  std::array<std::int32_t, 6> columns{};
  std::copy_n(model.node_table[static_cast<std::size_t>(node)].begin() + NB1, 6, columns.begin());
  return columns;
}

std::array<std::int32_t, 6> tube_columns(const ModelState& model, std::int32_t node) {
  std::array<std::int32_t, 6> columns{};
  std::copy_n(model.node_table[static_cast<std::size_t>(node)].begin() + TB1, 6, columns.begin());
  return columns;
}

} // namespace tubnet::testing

// GoogleTest finds this printer through the namespace of its argument's type, so it belongs to
// tubnet and not to tubnet::testing.
void tubnet::PrintTo(const InputInconsistency& inconsistency, std::ostream* out) {
  *out << '"' << inconsistency.message << "\" layout " << inconsistency.layout << " values "
       << inconsistency.value1 << ", " << inconsistency.value2 << ", " << inconsistency.value3;
}
