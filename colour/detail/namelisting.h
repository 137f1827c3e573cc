#pragma once
// Names as a refusal lists them, "a, b, c or d" (not part of the public
// interface).
#include <span>
#include <string>
#include <string_view>

namespace tonegrid::detail {

inline std::string ListedWithOr(std::span<const std::string_view> names)
{
    std::string text;
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (i > 0) text.append(i + 1 == names.size() ? " or " : ", ");
        text.append(names[i]);
    }
    return text;
}

}  // namespace tonegrid::detail
