// Plain text palettes: one colour a line, as any colour text the colour
// parser reads ("#3366cc", "rgb(51 102 204)", "rebeccapurple", ...),
// optionally followed by a tab and the colour's name. Blank lines are
// skipped, and so are comment lines: those whose first non-blank characters
// are "//", or '#' followed by white space or nothing ("#fff" is a colour).
// Written as "#RRGGBB", a tab and the name when there is one.
#include "colour/colourtext.h"
#include "palette/formatdetail.h"

namespace palette::detail {

namespace {

bool Comment(std::string_view line)
{
    return line.starts_with("//") || line == "#" || line.starts_with("# ") || line.starts_with("#\t");
}

}  // namespace

std::vector<Palette> ReadText(std::string_view bytes, std::string_view fallbackName)
{
    Palette palette;
    palette.name = fallbackName;
    ForEachLine(WithoutBom(bytes), [&](std::size_t line, std::string_view text) {
        const std::string_view content = Trimmed(text);
        if (content.empty() || Comment(content)) return;
        const std::size_t tab = content.find('\t');
        const std::string_view colourText = content.substr(0, tab);
        const tonegrid::colourtext::ParseResult parsed = tonegrid::colourtext::ParseColour(colourText);
        if (!parsed) FailAtLine(line, "not a colour: " + parsed.Message());
        Colour colour;
        colour.rgb = parsed.color;
        if (tab != std::string_view::npos) colour.name = ValidUtf8(OneLine(content.substr(tab + 1)));
        palette.colours.push_back(std::move(colour));
    });
    return {std::move(palette)};
}

std::string WriteText(std::span<const Palette> palettes)
{
    std::string out;
    for (const Colour& colour : AllColours(palettes)) {
        tonegrid::colourtext::AppendHex(out, colour.rgb);
        if (const std::string name = OneLine(colour.name); !name.empty()) out.append("\t").append(name);
        out.push_back('\n');
    }
    return out;
}

}  // namespace palette::detail
