#pragma once
// A JSON string written one way for every part (tonegrid's --json, the
// palette files): '"' and '\\' escaped, the control characters as \b \t \n
// \f \r or \u00XX (upper-case hex digits), everything else as it is, each
// byte that is not valid UTF-8 (base/utf8.h) written as U+FFFD. No Qt.
#include <string>
#include <string_view>

namespace base {

// Appends `text` to `out` as a quoted JSON string.
void AppendJsonString(std::string& out, std::string_view text);

}  // namespace base
