/*
 * Gathers from a model's name file the DIS path, the units in use and the lines of a few chosen
 * types. A line's word count and unit number are checked before its type matters, so a malformed
 * line of an unused type also stops the read.
 */
#include "modflow/name_file.h"

#include <string_view>
#include <vector>

#include "modflow/model_text_file.h"
#include "text/failure.h"
#include "text/letter_case.h"
#include "text/number_text.h"
#include "text/quoted_text.h"
#include "text/words.h"

namespace tubnet {

NameFile read_name_file(const std::string& path) {
  ModelTextFile file(path);
  NameFile names;
  bool has_dis = false;
  std::string_view line;
  while (file.next_data_line(line)) {
    const std::vector<std::string> words = split_record_words(line);
    if (words.empty()) {
      continue;
    }
    const std::string type = upper_case(words[0]);
    std::int32_t unit = 0;
    if (words.size() < 3) {
      throw Failure(file.where() + "a line of the name file needs a file type, a unit number "
                                   "and a file name");
    }
    if (parse_integer(words[1], unit) != NumberStatus::ok) {
      throw Failure(file.where() + quote_text(words[1]) + " is not a unit number");
    }
    // Types that are not kept below still count here, so the set covers the whole file.
    names.units.insert(unit);
    if (type == "CFP" || type == "CRCH" || type == "COC" || type == "BAS6" || type == "LIST") {
      // A later line of the same type replaces the earlier one.
      names.packages[type] = PackageLine{unit, words[2]};
    }
    if (type == "DIS") {
      names.dis_unit = unit;
      names.dis_path = words[2];
      has_dis = true;
    } else if (type == "DATA" || type == "DATA(BINARY)") {
      names.data_units[unit] = UnitFile{words[2], type == "DATA(BINARY)"};
    }
  }
  // Checked after the loop because the DIS line may stand anywhere in the file.
  if (!has_dis) {
    throw Failure(path + ": no DIS line names the model's discretization file (a line such as "
                         "DIS 2 model.dis)");
  }
  return names;
}

} // namespace tubnet
