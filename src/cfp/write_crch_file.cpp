/*
 * Writes one block per stress period, with the full table of nodes in the first block alone.
 */
#include "cfp/write_crch_file.h"

namespace tubnet {

void write_crch_file(TextFileWriter& file, const ModelState& model,
                     const std::map<std::int32_t, std::string>& shares, std::int32_t periods) {
  for (std::int32_t period = 1; period <= periods; ++period) {
    file.put_line("# TUBNET.CRCH: conduit recharge, stress period " + std::to_string(period) +
                  ": node, share of its cell's recharge");
    // Later periods end here, after two lines.
    if (period > 1) {
      file.put_line("-1");
      continue;
    }
    file.put_line("1");
    for (std::int32_t n = 1; n <= model.node_count; ++n) {
      // A node without a share still needs its row, with 0.0.
      const auto share = shares.find(n);
      file.put_line(std::to_string(n) + " " + (share == shares.end() ? "0.0" : share->second));
    }
  }
}

} // namespace tubnet
