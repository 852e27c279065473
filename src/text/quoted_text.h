#pragma once

#include <string>
#include <string_view>

namespace tubnet {

// An offending text of an input as a console report shows it: in quotation
// marks, control characters spelled out, a long text cut.
std::string quote_text(std::string_view text);

} // namespace tubnet
