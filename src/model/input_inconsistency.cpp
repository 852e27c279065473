/*
 * Turns an inconsistency into one line of text by trimming the blanks around its message and
 * adding the numbers its layout calls for.
 */
#include "model/input_inconsistency.h"

namespace tubnet {

std::string describe_inconsistency(const InputInconsistency& inconsistency) {
  std::string text = inconsistency.message;
  // A message of blanks alone is emptied by the first erase, and the second then removes nothing.
  const std::size_t end = text.find_last_not_of(' ');
  text.erase(end == std::string::npos ? 0 : end + 1);
  const std::size_t start = text.find_first_not_of(' ');
  text.erase(0, start == std::string::npos ? text.size() : start);
  switch (inconsistency.layout) {
  case LAYOUT_MESSAGE:
    break;
  case LAYOUT_NODE:
    text += " NODE " + std::to_string(inconsistency.value1);
    break;
  case LAYOUT_CELL:
    // The plane is widened to 64 bits before 1 is taken off, so even the smallest 32-bit value
    // cannot overflow.
    text += ": ROW " + std::to_string(inconsistency.value1) + ", COL " +
            std::to_string(inconsistency.value2) + ", UPPER PLANE " +
            std::to_string(inconsistency.value3) + ", LOWER PLANE " +
            std::to_string(static_cast<std::int64_t>(inconsistency.value3) - 1);
    break;
  }
  return text;
}

} // namespace tubnet
