/*
 * Puts the node list and then the tube list through one helper, so both keep the same layout.
 */
#include "cfp/write_coc_file.h"

#include <string>

namespace tubnet {

void write_coc_file(TextFileWriter& file, const std::vector<std::int32_t>& nodes,
                    const std::vector<std::int32_t>& tubes) {
  const auto put_list = [&file](const char* heading, const std::vector<std::int32_t>& numbers) {
    file.put_line(heading);
    file.put_line(std::to_string(numbers.size()));
    for (const std::int32_t number : numbers) {
      file.put_line(std::to_string(number));
    }
    file.put_line("1");
  };
  put_list("# TUBNET.COC: nodes whose values the model writes: count, nodes, every n time steps",
           nodes);
  put_list("# tubes whose values the model writes: count, tubes, every n time steps", tubes);
}

} // namespace tubnet
