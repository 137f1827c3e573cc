/*
 * Holds the steps that commands share: checking option values, splitting and reading colour
 * operands, and writing colours as text or JSON. The option readers return nullopt and put the
 * reason in the caller's string, while the operand readers report through CommandOutput, so a bad
 * colour or line need not end a run. Splitting yields views into the given text rather than
 * copies, so that text must outlive the parts.
 */
#include "cli/derive.h"

#include <array>
#include <cmath>
#include "base/realtext.h"
#include "cli/commandio.h"
#include "cli/report.h"
#include "cli/translate.h"
#include "colour/spaces.h"

namespace cli {

namespace {

constexpr std::array<std::string_view, 4> HueMethods{"shorter", "longer", "increasing", "decreasing"};

}  // namespace

// Sets only what the options ask for; otherwise the defaults of Written stand. The error string is
// touched only on failure.
std::optional<Written> ReadWritten(const CommandArguments& read, std::string& error)
{
    Written written;
    if (read.format == OutputFormat::Json) written.format = OutputFormat::Json;
    if (const std::optional<std::string_view> to = read.Value(ToOption)) {
        const std::optional<tonegrid::colourtext::TextForm> form = tonegrid::colourtext::FindTextForm(*to);
        if (!form) {
            error = Format(Translate("tonegrid", "option '--to': '%1' is not a colour form"), {*to});
            return std::nullopt;
        }
        written.form = *form;
    }
    return written;
}

// Checks the space and hue one by one for precise messages, then joins them into a CSS phrase for
// FindMixMethod to parse. "--in oklch" with "--hue longer" becomes "in oklch longer hue"; with
// neither option it is "in oklab".
std::optional<MixWay> ReadMixMethod(const CommandArguments& read, std::string& error)
{
    const std::string_view space = read.Value("--in").value_or("oklab");
    const tonegrid::spaces::CssName* found = nullptr;
    for (const tonegrid::spaces::CssName& css : tonegrid::spaces::CssNames())
        if (css.name == space) found = &css;
    if (!found) {
        error = Format(Translate("tonegrid", "option '--in': '%1' is not %2"),
                       {space, tonegrid::spaces::InterpolationNames()});
        return std::nullopt;
    }
    std::string method = "in " + std::string(space);
    if (const std::optional<std::string_view> hue = read.Value("--hue")) {
        bool known = false;
        for (const std::string_view m : HueMethods) known |= m == *hue;
        if (!known) {
            error = Format(Translate("tonegrid",
                                     "option '--hue': '%1' is not shorter, longer, increasing or decreasing"),
                           {*hue});
            return std::nullopt;
        }
        // A negative hueIndex marks a space without a hue coordinate, where a hue direction would
        // mean nothing.
        if (tonegrid::spaces::Info(found->space).hueIndex < 0) {
            error = Translate("tonegrid",
                              "option '--hue' needs a space with a hue (--in hsl, hwb, lch or oklch)");
            return std::nullopt;
        }
        method.append(" ").append(*hue).append(" hue");
    }
    const std::optional<tonegrid::colourtext::MixMethod> mixMethod =
        tonegrid::colourtext::FindMixMethod(method);
    if (!mixMethod) {  // the tables above name only color-mix()'s own spaces and methods
        error = Format(Translate("tonegrid", "'%1' is no color-mix() method"), {method});
        return std::nullopt;
    }
    // The phrase is kept beside its parsed form; it has the shape MixText puts after "color-mix(".
    return MixWay{method, *mixMethod};
}

std::optional<double> ReadPercent(std::string_view text)
{
    if (!text.empty() && text.back() == '%') text.remove_suffix(1);
    const std::optional<double> value = realtext::ReadReal(text);
    if (!value || *value < 0 || *value > 100) return std::nullopt;
    return value;
}

// The percentage belongs to the second colour and CSS gives the first the remainder: "in oklab",
// red, blue and 25 make "color-mix(in oklab, red, blue 25%)".
std::string MixText(std::string_view method, std::string_view a, std::string_view b, double percentB)
{
    std::string text("color-mix(");
    text.append(method).append(", ").append(a).append(", ").append(b).push_back(' ');
    AppendShortest(text, percentB);
    text.append("%)");
    return text;
}

void AppendWritten(std::string& out, const tonegrid::colourtext::ParseResult& colour,
                   tonegrid::colourtext::TextForm form)
{
    // Hex is tested first because it takes the 8-bit colour whatever the source space; the other
    // forms use that colour only for an sRGB source in range, and the source coordinates
    // otherwise.
    if (form == tonegrid::colourtext::TextForm::Hex)  // the shown bytes are the gamut mapping already
        tonegrid::colourtext::AppendHex(out, colour.color);
    else if (colour.source.space == tonegrid::spaces::Space::Srgb && colour.inSrgb)
        tonegrid::colourtext::AppendFormat(out, colour.color, form);
    else
        out.append(tonegrid::colourtext::FormatColour(colour.source, form));
}

// Appends bare members without braces or a leading comma, so the caller opens and closes the
// object and separates it from other members.
void AppendJsonColour(std::string& out, const tonegrid::colourtext::ParseResult& colour)
{
    out.append("\"hex\":\"");
    tonegrid::colourtext::AppendHex(out, colour.color);
    out.append("\",\"space\":\"")
        .append(tonegrid::spaces::Info(colour.source.space).name)
        .append("\",\"coords\":[");
    for (std::size_t i = 0; i < colour.source.coords.size(); ++i) {
        if (i) out.push_back(',');
        AppendShortest(out, colour.source.coords[i]);
    }
    out.append("],\"in_srgb\":").append(colour.inSrgb ? "true" : "false");
}

std::vector<std::string_view> SplitColours(std::string_view line)
{
    std::vector<std::string_view> parts;
    SplitColours(line, parts);
    return parts;
}

void ForEachColourPair(std::span<const std::string_view> operands, std::FILE* in, CommandOutput& output,
                       const std::function<void(std::string_view, std::string_view)>& pair)
{
    // Any other count, not just none, falls through to reading the input, so callers must refuse
    // one or three operands beforehand.
    if (operands.size() == 2) {
        pair(operands[0], operands[1]);
        return;
    }
    // One vector serves all lines, and its views point into the current line, so the callback must
    // copy whatever it keeps.
    std::vector<std::string_view> parts;
    ForEachInputLine(in, [&](std::string_view line) {
        SplitColours(line, parts);
        if (parts.size() == 2)
            pair(parts[0], parts[1]);
        else
            output.Error(Format(Translate("tonegrid", "not a colour pair: %1: expected two colours, found %n",
                                          nullptr, int(parts.size())),
                                {line}));
    });
}

// Cuts at commas, spaces and tabs outside parentheses. In "rgb(1, 2, 3), red" the inner separators
// sit at depth 1 and are passed over; the comma at index 12 ends "rgb(1, 2, 3)", the space after
// it yields an empty piece, and the end of the line yields "red".
void SplitColours(std::string_view line, std::vector<std::string_view>& parts)
{
    parts.clear();
    int depth = 0;
    std::size_t start = 0;
    const auto cut = [&](std::size_t end) {
        // Dropping empty pieces makes a run of separators count as one, so ", " does not add a
        // part.
        if (end > start) parts.push_back(line.substr(start, end - start));
        start = end + 1;
    };
    for (std::size_t i = 0; i < line.size(); ++i) {
        switch (line[i]) {
        case '(': ++depth; break;
        case ')':
            // A stray ')' must not take the depth below zero, or later separators would no longer
            // match depth 0 and the rest would stay in one piece.
            if (depth > 0) --depth;
            break;
        case ',':
        case ' ':
        case '\t':
            if (depth == 0) cut(i);
            break;
        default: break;
        }
    }
    // The last part has no separator after it; an unclosed '(' also ends here, with everything
    // since the last cut as one part.
    cut(line.size());
}

// On nullopt the error has already been reported, so the caller has only to stop or move on.
std::optional<tonegrid::colourtext::ParseResult> ReadColourOperand(std::string_view text,
                                                                   CommandOutput& output)
{
    text = TrimmedText(text);
    tonegrid::colourtext::ParseResult result = tonegrid::colourtext::ParseColour(text);
    if (!result) {
        output.NotAColour(text, result);
        return std::nullopt;
    }
    return result;
}

}  // namespace cli
