#pragma once

#include <filesystem>
#include <ostream>
#include <string>

#include "cfp/cfp_options.h"

namespace tubnet {

// Reads `folder`/INPUT.DAT, builds its network in memory, checks it as CFP
// will, and writes TUBNET.CFP into `folder`. Returns the exit status: 0 when
// the file is written; 1 after an inconsistency of the input or a problem
// CFP would stop at (the message goes to `console`) and after a failure of
// reading, writing or memory (reported as tubnet reports it); 2 when a fixed
// head names a node the network does not have. With the model of the
// command's sources (a name file or DIS file) the network is also checked
// against the model's grid as CFP checks it, and, for a name file, `out` is
// told what the name file needs for the model to read TUBNET.CFP (and
// TUBNET.CRCH, TUBNET.COC when they are written), or with
// `add_to_name_file` the lines are added to it, its older file kept as its
// backup. With its node list and lines, the pipes and nodes take the values
// they give (one line on `out` for each line), the others those of the
// options. Writes no file but after 0.
// Without a model, node list, lines or origin given, takes them from the
// record that tubnet-input wrote beside INPUT.DAT, and says so on `out`.
int run_cfp(const CfpCommand& command, std::ostream& out, std::ostream& console);

} // namespace tubnet
