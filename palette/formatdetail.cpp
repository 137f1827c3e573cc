/*
 * Helpers the palette formats share to fail with a line or byte number, cut text without copying
 * it, and flatten palettes into one list. The cut views point into the caller's bytes, so those
 * must outlive them.
 */
#include "palette/formatdetail.h"

namespace palette::detail {

void FailAtLine(std::size_t line, std::string_view what)
{
    throw FormatError("line " + std::to_string(line) + ": " + std::string(what));
}

void FailAtByte(std::size_t byte, std::string_view what)
{
    throw FormatError("byte " + std::to_string(byte) + ": " + std::string(what));
}

std::string_view WithoutBom(std::string_view bytes)
{
    if (bytes.starts_with("\xEF\xBB\xBF")) bytes.remove_prefix(3);
    return bytes;
}

std::string_view Trimmed(std::string_view text)
{
    constexpr std::string_view Blank = " \t\r\n";
    const std::size_t first = text.find_first_not_of(Blank);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(Blank) - first + 1);
}

// Each CR or LF inside the name becomes its own space, so a CR LF pair leaves two.
std::string OneLine(std::string_view name)
{
    std::string line(Trimmed(name));
    for (char& c : line)
        if (c == '\n' || c == '\r') c = ' ';
    return std::string(Trimmed(line));
}

std::vector<Colour> AllColours(std::span<const Palette> palettes)
{
    std::vector<Colour> colours;
    for (const Palette& palette : palettes)
        colours.insert(colours.end(), palette.colours.begin(), palette.colours.end());
    return colours;
}

}  // namespace palette::detail
