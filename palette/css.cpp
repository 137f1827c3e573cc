// CSS custom properties: a palette written as
//   :root {
//     --bright-red: #ff0000;
//   }
// each colour's name made a valid CSS identifier: ASCII letters lower-cased;
// letters, digits, '-', '_' and non-ASCII characters kept; any other run of
// characters one '-'; no '-' at either end. CSS lets a custom property's name
// start with a digit (--2nd is valid), so a leading digit stays. An empty
// name becomes "colour-N" (N its place, from 1), and a name already taken
// gets "-2", "-3", ... Hex digits are written in lower case, as style sheets
// mostly have them.
// Read back: every declaration "--name: VALUE;" in any block (or none),
// comments skipped; VALUE is any colour text the colour parser reads (after
// dropping "!important"), and a value that is none stops the read with its
// line. Other declarations and selectors are skipped.
#include <set>
#include "colour/colourtext.h"
#include "palette/formatdetail.h"

namespace palette::detail {

namespace {

bool IdentifierChar(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '_' ||
           static_cast<unsigned char>(c) >= 0x80;
}

std::string Identifier(std::string_view name)
{
    std::string out;
    for (char c : ValidUtf8(name)) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        if (!IdentifierChar(c)) c = '-';
        if (c == '-' && (out.empty() || out.back() == '-')) continue;
        out.push_back(c);
    }
    while (!out.empty() && out.back() == '-') out.pop_back();
    return out;
}

// The text with each comment replaced by spaces (line breaks kept, so that
// lines still count right).
std::string WithoutComments(std::string_view text)
{
    std::string out(text);
    std::size_t line = 1;
    for (std::size_t i = 0; i < out.size(); ++i) {
        if (out[i] == '\n') ++line;
        if (out.compare(i, 2, "/*") != 0) continue;
        const std::size_t end = out.find("*/", i + 2);
        if (end == std::string::npos) FailAtLine(line, "a comment is not closed");
        for (std::size_t j = i; j < end + 2; ++j) {
            if (out[j] == '\n')
                ++line;
            else
                out[j] = ' ';
        }
        i = end + 1;
    }
    return out;
}

}  // namespace

std::vector<Palette> ReadCss(std::string_view bytes, std::string_view fallbackName)
{
    Palette palette;
    palette.name = fallbackName;
    const std::string text = WithoutComments(WithoutBom(bytes));
    // Declarations lie between '{', ';' and '}'.
    std::size_t line = 1, start = 0, startLine = 1;
    for (std::size_t i = 0; i <= text.size(); ++i) {
        const char c = i < text.size() ? text[i] : ';';
        if (c != '{' && c != '}' && c != ';') {
            if (c == '\n') ++line;
            continue;
        }
        std::string_view piece = std::string_view(text).substr(start, i - start);
        // The declaration's line: that of its first non-blank character.
        std::size_t pieceLine = startLine;
        for (const char p : piece.substr(0, piece.find_first_not_of(" \t\r\n")))
            if (p == '\n') ++pieceLine;
        piece = Trimmed(piece);
        start = i + 1, startLine = line;
        if (!piece.starts_with("--")) continue;
        const std::size_t colon = piece.find(':');
        if (colon == std::string_view::npos)
            FailAtLine(pieceLine, "expected ':' after " + std::string(piece));
        const std::string_view name = Trimmed(piece.substr(2, colon - 2));
        std::string_view value = Trimmed(piece.substr(colon + 1));
        if (value.ends_with("!important")) value = Trimmed(value.substr(0, value.size() - 10));
        const tonegrid::colourtext::ParseResult parsed = tonegrid::colourtext::ParseColour(value);
        if (!parsed)
            FailAtLine(pieceLine, "--" + std::string(name) + " is not a colour: " + parsed.Message());
        palette.colours.push_back({ValidUtf8(OneLine(name)), parsed.color});
    }
    return {std::move(palette)};
}

std::string WriteCss(std::span<const Palette> palettes)
{
    std::string out = ":root {\n";
    std::set<std::string> taken;
    std::size_t place = 0;
    for (const Colour& colour : AllColours(palettes)) {
        ++place;
        std::string name = Identifier(colour.name);
        if (name.empty()) name = "colour-" + std::to_string(place);
        std::string unique = name;
        for (int n = 2; taken.contains(unique); ++n) unique = name + "-" + std::to_string(n);
        taken.insert(unique);
        std::string hex = tonegrid::colourtext::FormatHex(colour.rgb);
        for (char& c : hex)
            if (c >= 'A' && c <= 'F') c = static_cast<char>(c - 'A' + 'a');
        out.append("  --").append(unique).append(": ").append(hex).append(";\n");
    }
    out.append("}\n");
    return out;
}

}  // namespace palette::detail
