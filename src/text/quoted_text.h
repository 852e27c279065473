#pragma once

#include <string>
#include <string_view>

namespace tubnet {

// An offending text of an input as a console report shows it: in quotation
// marks, control characters spelled out, a long text cut.
std::string quote_text(std::string_view text);

// A text of an input as a message shows it, whole: control characters (a
// line break, a zero byte) spelled out as \xHH, so that the message stays
// one line.
std::string spelled_out(std::string_view text);

} // namespace tubnet
