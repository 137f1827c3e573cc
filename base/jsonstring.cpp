/*
 * Builds the quoted string in one pass: each round looks at the front byte, appends its escaped,
 * copied or replaced form, and drops the bytes it used. ValidSequenceLength decides what may be
 * copied, so the appended text is valid UTF-8 whatever the input.
 */
#include "base/jsonstring.h"

#include <array>
#include "base/utf8.h"

namespace base {

void AppendJsonString(std::string& out, std::string_view text)
{
    constexpr char HexDigits[] = "0123456789ABCDEF";
    out.push_back('"');
    while (!text.empty()) {
        const auto c = static_cast<unsigned char>(text.front());
        std::size_t used = 1;
        if (c == '"' || c == '\\') {
            out.push_back('\\');
            out.push_back(static_cast<char>(c));
        } else if (c < 0x20) {
            // clang-format off
            static constexpr std::array<char, 0x20> Short{
                0, 0, 0, 0, 0, 0, 0, 0, 'b', 't', 'n', 0, 'f', 'r', 0, 0,
                0, 0, 0, 0, 0, 0, 0, 0, 0,   0,   0,   0, 0,   0,   0, 0};
            // clang-format on
            out.push_back('\\');
            if (Short[c]) {
                out.push_back(Short[c]);
            } else {
                out.append("u00");
                out.push_back(HexDigits[c >> 4]);
                out.push_back(HexDigits[c & 0xF]);
            }
        } else if (const std::size_t length = ValidSequenceLength(text)) {
            // Plain ASCII lands here too, with length 1.
            out.append(text.substr(0, length));
            used = length;
        } else {
            AppendUtf8(out, 0xFFFD);
        }
        text.remove_prefix(used);
    }
    out.push_back('"');
}

}  // namespace base
