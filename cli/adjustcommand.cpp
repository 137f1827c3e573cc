// tonegrid adjust COLOUR: lighter, darker, more or less saturated or its hue
// turned, in OKLCh (or HSL), written as the CSS relative colour that does
// the same and read by the colour-text reader (which gamut-maps the result).
#include <array>
#include <cstdio>
#include <string>
#include "base/realtext.h"
#include "cli/commandio.h"
#include "cli/commands.h"
#include "cli/convert.h"
#include "cli/derive.h"
#include "cli/report.h"
#include "cli/translate.h"
#include "colour/colourtext.h"

namespace cli {

namespace {

//: A command's --help; keep the option names, the words in capitals and the columns.
constexpr const char* Help = QT_TRANSLATE_NOOP(
    "tonegrid", "Usage: tonegrid adjust [--lighten D] [--darken D] [--saturate D] [--desaturate D]\n"
                "                       [--rotate DEG] [--in oklch|hsl] [--to FORM] [--json] [COLOUR...]\n"
                "Prints each colour adjusted: lightness raised or lowered by D percentage\n"
                "points, chroma (saturation in HSL) by D percent of its CSS scale, the hue\n"
                "turned by DEG degrees. In OKLCh (the default) 100% lightness is L 1 and\n"
                "100% chroma is C 0.4; in HSL they are l and s as hsl() writes them. The\n"
                "result outside sRGB is gamut-mapped for its hex code. With no colour,\n"
                "colours are read from standard input, one a line.\n"
                "\n"
                "Options:\n"
                "  --lighten D, --darken D        lightness up or down by D (e.g. 10 or 10%)\n"
                "  --saturate D, --desaturate D   chroma or saturation up or down by D\n"
                "  --rotate DEG                   the hue turned by DEG degrees\n"
                "  --in oklch|hsl                 the space to adjust in (oklch by default)\n"
                "  --to FORM                      the form of the result (hex by default)\n"
                "  --json                         one JSON object a line, coordinates unrounded\n"
                "  -h, --help                     this text\n"
                "\n"
                "Exit status: 0 all colours read, 1 some were not colours, 2 usage error.\n");

// The options that take a value. A new one must be listed here, and an amount also in Names in
// RunAdjust.
constexpr std::array<std::string_view, 7> ValueOptions{"--lighten", "--darken", "--saturate", "--desaturate",
                                                       "--rotate",  "--in",     ToOption};

// The net change asked for, with signs: negative lightness darkens and negative chroma
// desaturates. All zeros leave the coordinates as they are.
struct Change {
    double lightness = 0;  // percentage points
    double chroma = 0;  // percent of the scale
    double hue = 0;  // degrees
    bool hsl = false;
};

void AppendNumber(std::string& out, double value) { AppendShortest(out, value); }

// The relative colour that makes the change.
std::string AdjustText(std::string_view colour, const Change& change)
{
    std::string text;
    // Saturation and lightness are held within 0 to 100, while the hue may pass a full turn
    // because it is an angle. A negative amount is written as "s + -30", which calc() accepts.
    if (change.hsl) {
        text.append("hsl(from ").append(colour).append(" calc(h + ");
        AppendNumber(text, change.hue);
        text.append(") clamp(0, s + ");
        AppendNumber(text, change.chroma);
        text.append(", 100) clamp(0, l + ");
        AppendNumber(text, change.lightness);
        text.append(", 100))");
        return text;
    }
    text.append("oklch(from ").append(colour).append(" calc(l + ");
    // OKLCh lightness runs from 0 to 1, so 10 percentage points become 0.1.
    AppendNumber(text, change.lightness / 100);
    text.append(") calc(c + ");
    // 100 percent of chroma is 0.4, so 20 percent adds 0.08. The amount is added to the colour's
    // chroma, not multiplied with it.
    AppendNumber(text, change.chroma / 100 * 0.4);
    text.append(") calc(h + ");
    AppendNumber(text, change.hue);
    text.append("))");
    return text;
}

// An option that was not given counts as 0, so the caller needs no separate case for it. Empty is
// returned only for text that is not a number, and then error holds the message.
std::optional<double> ReadAmount(const CommandArguments& read, std::string_view name, std::string& error)
{
    const std::optional<std::string_view> text = read.Value(name);
    if (!text) return 0.0;
    std::string_view number = *text;
    // One percent sign is allowed after an amount, so "10%" and "10" both give 10. Degrees take
    // none. The error message quotes the text as it was typed, sign included.
    if (name != "--rotate" && !number.empty() && number.back() == '%') number.remove_suffix(1);
    const std::optional<double> value = realtext::ReadReal(number);
    if (!value) error = Format(Translate("tonegrid", "option '%1': '%2' is not a number"), {name, *text});
    return value;
}

}  // namespace

// Checks every option before it reads a colour or creates the output, so a usage error leaves no
// partial results behind. After that, a bad colour affects only its own line and the exit status.
int RunAdjust(std::span<const char* const> arguments, std::FILE* in, std::FILE* out, std::FILE* err)
{
    const CommandArguments read = ReadCommandArguments(arguments, ValueOptions);
    if (!read.error.empty()) return UsageError(err, "adjust", read.error);
    if (read.help) return PrintHelp(out, Help);
    std::string error;
    const std::optional<Written> written = ReadWritten(read, error);
    if (!written) return UsageError(err, "adjust", error);
    std::array<double, 5> amounts{};
    // The order is fixed: the sums below pick the amounts by index.
    constexpr std::array<std::string_view, 5> Names{"--lighten", "--darken", "--saturate", "--desaturate",
                                                    "--rotate"};
    for (std::size_t i = 0; i < Names.size(); ++i) {
        const std::optional<double> value = ReadAmount(read, Names[i], error);
        if (!value) return UsageError(err, "adjust", error);
        amounts[i] = *value;
    }
    // Opposite options are combined rather than refused: --lighten 10 with --darken 4 raises the
    // lightness by 6.
    Change change{amounts[0] - amounts[1], amounts[2] - amounts[3], amounts[4], false};
    const std::string_view space = read.Value("--in").value_or("oklch");
    if (space != "oklch" && space != "hsl")
        return UsageError(err, "adjust",
                          Format(Translate("tonegrid", "option '--in': '%1' is not oklch or hsl"), {space}));
    change.hsl = space == "hsl";
    CommandOutput output(out, err);
    // Handles one colour, from an operand or an input line alike. Leaving early skips only that
    // colour, and the run goes on with the next.
    const auto one = [&](std::string_view text) {
        text = TrimmedText(text);
        // The text is checked as a colour by itself before it is placed inside the relative
        // colour, so a mistake is found in what the user typed and not in the generated CSS.
        if (!ReadColourOperand(text, output)) return;
        const std::string css = AdjustText(text, change);
        const tonegrid::colourtext::ParseResult adjusted = tonegrid::colourtext::ParseColour(css);
        // The generated text is parsed separately and can fail even though its source colour was
        // read; the report then names the generated text.
        if (!adjusted) {
            output.NotAColour(css, adjusted);
            return;
        }
        std::string& o = output.Text();
        if (written->format == OutputFormat::Json) {
            o.append("{\"input\":");
            AppendJsonString(o, text);
            o.append(",\"css\":");
            AppendJsonString(o, css);
            // The object is left open here: AppendJsonColour adds its members after this comma,
            // and the closing brace follows.
            o.push_back(',');
            AppendJsonColour(o, adjusted);
            o.append("}\n");
        } else {
            AppendWritten(o, adjusted, written->form);
            o.push_back('\n');
        }
        output.Done();
    };
    // Standard input is read only when no colour was given as an operand; the two are never mixed.
    if (read.operands.empty())
        ForEachInputLine(in, one);
    else
        for (const std::string_view operand : read.operands) one(operand);
    output.Flush();
    // Failed() is asked after all colours are done, so one bad colour among many still gives exit
    // status 1 while the good ones are printed.
    return output.Failed() ? ExitNotAColour : ExitOk;
}

}  // namespace cli
