// GIMP palettes (.gpl) as GIMP 2.10 reads and writes them:
//   GIMP Palette
//   Name: Warm
//   Columns: 0
//   #
//   255   0   0	Bright red
// The first line is "GIMP Palette"; "Name:" and "Columns:" lines are
// optional; lines starting with '#' and blank lines are skipped; a colour is
// three whole numbers 0..255 (red, green, blue) separated by white space,
// then, after white space, its name (spaces allowed, may be missing).
// Written as GIMP writes it: numbers right-aligned in three columns, a tab
// before the name.
#include <charconv>
#include <cstdio>
#include "palette/formatdetail.h"

namespace palette::detail {

namespace {

constexpr std::string_view Magic = "GIMP Palette";

bool Blank(char c) { return c == ' ' || c == '\t'; }

std::string_view SkipBlanks(std::string_view text)
{
    while (!text.empty() && Blank(text.front())) text.remove_prefix(1);
    return text;
}

// Reads a channel 0..255 off the front of `text`.
std::uint8_t Channel(std::size_t line, std::string_view& text, const char* which)
{
    text = SkipBlanks(text);
    unsigned value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    const std::size_t length = static_cast<std::size_t>(end - text.data());
    if (length == 0 || (length < text.size() && !Blank(text[length])))
        FailAtLine(line, std::string("expected the ") + which +
                             " value, a whole number 0..255 (a colour is \"red green blue name\")");
    if (error != std::errc() || value > 255)
        FailAtLine(line, std::string("the ") + which + " value " + std::string(text.substr(0, length)) +
                             " is not in 0..255");
    text.remove_prefix(length);
    return static_cast<std::uint8_t>(value);
}

}  // namespace

std::vector<Palette> ReadGpl(std::string_view bytes, std::string_view fallbackName)
{
    if (Trimmed(WithoutBom(bytes)).empty())
        FailAtLine(1, "not a GIMP palette (the first line is not \"GIMP Palette\")");
    Palette palette;
    palette.name = fallbackName;
    ForEachLine(WithoutBom(bytes), [&](std::size_t line, std::string_view text) {
        if (line == 1) {
            if (Trimmed(text) != Magic)
                FailAtLine(1, "not a GIMP palette (the first line is not \"GIMP Palette\")");
            return;
        }
        const std::string_view content = SkipBlanks(text);
        if (Trimmed(content).empty() || content.front() == '#') return;
        if (content.starts_with("Name:")) {
            // An empty name leaves the palette named by the file.
            if (std::string name = ValidUtf8(OneLine(content.substr(5))); !name.empty()) palette.name = name;
            return;
        }
        if (content.starts_with("Columns:")) return;  // how GIMP lays the swatches out; not kept
        std::string_view rest = content;
        Colour colour;
        colour.rgb.red = Channel(line, rest, "red");
        colour.rgb.green = Channel(line, rest, "green");
        colour.rgb.blue = Channel(line, rest, "blue");
        colour.name = ValidUtf8(OneLine(rest));
        palette.colours.push_back(std::move(colour));
    });
    return {std::move(palette)};
}

std::string WriteGpl(std::span<const Palette> palettes)
{
    std::string out(Magic);
    out.push_back('\n');
    // The first palette's name; an unnamed palette leaves the line out.
    if (const std::string name = palettes.empty() ? std::string() : OneLine(palettes.front().name);
        !name.empty())
        out.append("Name: ").append(name).push_back('\n');
    out.append("Columns: 0\n#\n");
    for (const Colour& colour : AllColours(palettes)) {
        char numbers[16];
        std::snprintf(numbers, sizeof numbers, "%3d %3d %3d", colour.rgb.red, colour.rgb.green,
                      colour.rgb.blue);
        out.append(numbers);
        const std::string name = OneLine(colour.name);
        if (!name.empty()) out.append("\t").append(name);
        out.push_back('\n');
    }
    return out;
}

}  // namespace palette::detail
