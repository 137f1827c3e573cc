#pragma once
// What the commands that make colours (mix, steps, adjust, textcolor) share:
// their --in/--hue/--to options, a colour written as --to writes it, a
// colour in JSON, and a line of standard input split into colours.
#include <cstdio>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>
#include "cli/commandio.h"
#include "colour/colourtext.h"

namespace cli {

// The value options every colour-making command takes.
inline constexpr std::string_view ToOption = "--to";

// How a made colour is written: a readable or --to text line, or JSON.
struct Written {
    OutputFormat format = OutputFormat::Text;
    tonegrid::colourtext::TextForm form = tonegrid::colourtext::TextForm::Hex;
};
// --to FORM (hex when not given) and --json; an error text for a form not known.
std::optional<Written> ReadWritten(const CommandArguments& read, std::string& error);

// color-mix()'s interpolation method from --in SPACE (oklab when not given)
// and --hue METHOD: its text, "in oklch longer hue", and the same read for
// MixColours. An error text for a space or method not known, or a hue
// method with a space without hue.
struct MixWay {
    std::string text;
    tonegrid::colourtext::MixMethod method;
};
std::optional<MixWay> ReadMixMethod(const CommandArguments& read, std::string& error);

// A percentage 0..100 given as "30", "30%" or "30.5%".
std::optional<double> ReadPercent(std::string_view text);

// The colour as --to writes it: a colour inside sRGB with the fewest digits
// that read back, one outside in its own coordinates.
void AppendWritten(std::string& out, const tonegrid::colourtext::ParseResult& colour,
                   tonegrid::colourtext::TextForm form);
// color-mix(METHOD, A, B P%): the CSS text of a mix (for JSON's "css").
std::string MixText(std::string_view method, std::string_view a, std::string_view b, double percentB);

// "\"hex\":\"#RRGGBB\",\"space\":\"oklab\",\"coords\":[l,a,b],\"in_srgb\":true"
// with the coordinates unrounded.
void AppendJsonColour(std::string& out, const tonegrid::colourtext::ParseResult& colour);

// One made colour as a line of output: --to's text, or with --json the object
// {<members>,<the colour>} whose leading members `members` writes; it is
// called only for JSON.
template <typename Members>
void AppendMadeColour(std::string& out, const Written& written,
                      const tonegrid::colourtext::ParseResult& colour, Members members)
{
    if (written.format == OutputFormat::Json) {
        out.push_back('{');
        members(out);
        out.push_back(',');
        AppendJsonColour(out, colour);
        out.append("}\n");
    } else {
        AppendWritten(out, colour, written.form);
        out.push_back('\n');
    }
}

// The colours of one input line: split at white space or commas outside
// parentheses, so that "rgb(0 0 0) white" is two colours.
std::vector<std::string_view> SplitColours(std::string_view line);
// The same into `parts` (cleared first), for loops that keep one vector.
void SplitColours(std::string_view line, std::vector<std::string_view>& parts);

// The pair given as two operands, or each line of `in` split into a pair
// (SplitColours): `pair` gets the two texts; a line that is no pair is
// reported on `output` ("not a colour pair: ..."). `operands` hold 0 or 2.
void ForEachColourPair(std::span<const std::string_view> operands, std::FILE* in, CommandOutput& output,
                       const std::function<void(std::string_view, std::string_view)>& pair);

// A colour text read; on a refusal "not a colour: TEXT: REASON" goes to
// `output` and nothing comes back.
std::optional<tonegrid::colourtext::ParseResult> ReadColourOperand(std::string_view text,
                                                                   CommandOutput& output);

}  // namespace cli
