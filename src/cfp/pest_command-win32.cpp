/*
 * Names the batch file alone, since Windows runs it without a named interpreter.
 */
#include "cfp/pest_command.h"

namespace tubnet {

const char* pest_model_command() {
  return "tubnet-run.bat";
}

} // namespace tubnet
