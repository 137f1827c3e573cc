// A real as the window writes it. printf's %.15Lg has the window's rule
// (15 significant digits, trailing zeros dropped, scientific form for decimal
// exponents below -4 or above 14), and std::to_chars writes that form without
// the C locale: only the separator and the exponent are laid out again
// ("5e-05" -> "5E-5", "1.5e+15" -> "1.5E15").
#include "base/realtext.h"

#include <charconv>
#include <cmath>

namespace realtext {

void AppendRealText(std::string& out, long double value, std::string_view decimalSeparator)
{
    if (std::isnan(value)) {
        out.append("NAN");
        return;
    }
    if (std::isinf(value)) {
        out.append(value < 0 ? "-INF" : "INF");
        return;
    }
    if (value == 0) {
        out.push_back('0');
        return;
    }
    char buffer[48];
    const char* const end =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 15).ptr;
    const char* p = buffer;
    for (; p != end && *p != 'e'; ++p) {
        if (*p == '.')
            out.append(decimalSeparator);
        else
            out.push_back(*p);
    }
    if (p == end) return;
    out.push_back('E');
    ++p;
    if (*p == '-') out.push_back('-');
    if (*p == '-' || *p == '+') ++p;
    while (p + 1 < end && *p == '0') ++p;
    out.append(p, end);
}

std::string RealText(long double value, std::string_view decimalSeparator)
{
    std::string text;
    AppendRealText(text, value, decimalSeparator);
    return text;
}

std::optional<double> ReadReal(std::string_view text)
{
    double value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (text.empty() || error != std::errc{} || stop != end || !std::isfinite(value)) return std::nullopt;
    return value;
}

}  // namespace realtext
