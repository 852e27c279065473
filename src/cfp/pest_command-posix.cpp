/*
 * Starts the script through sh, so it needs no execute permission.
 */
#include "cfp/pest_command.h"

namespace tubnet {

const char* pest_model_command() {
  return "sh tubnet-run.sh";
}

} // namespace tubnet
