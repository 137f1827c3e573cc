// tonegrid simulate: colours as people with a colour-vision deficiency see
// them (Machado et al. 2009 in linear sRGB; achromatopsia as luminance).
#include <array>
#include <cstdio>
#include <string>
#include "base/realtext.h"
#include "cli/commandio.h"
#include "cli/commands.h"
#include "cli/convert.h"
#include "cli/report.h"
#include "cli/translate.h"
#include "colour/colourtext.h"
#include "colour/vision.h"

namespace cli {

namespace {

//: A command's --help; keep the option names, the words in capitals and the columns.
constexpr const char* Help = QT_TRANSLATE_NOOP(
    "tonegrid", "Usage: tonegrid simulate [--json] --deficiency KIND [--severity S] [COLOUR...]\n"
                "Prints each colour as it looks with a colour-vision deficiency, simulated\n"
                "in linear sRGB with the matrices of Machado, Oliveira and Fernandes (2009);\n"
                "achroma keeps only the luminance. With no colour, colours are read from\n"
                "standard input, one a line.\n"
                "\n"
                "Options:\n"
                "  --deficiency KIND protan (red), deutan (green), tritan (blue) or\n"
                "                    achroma (no colour vision); needed\n"
                "  --severity S      0 (normal vision) to 1 (the dichromat; default 1),\n"
                "                    between the published tenths interpolated\n"
                "  --json            one JSON object a line, the simulated colour as #RRGGBB\n"
                "  -h, --help        this text\n"
                "\n"
                "Exit status: 0 all colours read, 1 some were not colours, 2 usage error.\n");

// The options that take a value, which RunSimulate fetches with read.Value under these same
// spellings. A new option with a value has to be added here as well as read there.
constexpr std::array<std::string_view, 2> ValueOptions{"--deficiency", "--severity"};

// Overloads the three-parameter AppendJson of cli/report.h; the argument list picks this one. Only
// `input` goes through AppendJsonString, as it is the user's text; the deficiency name goes
// between the quotes as it is, so it must stay free of quotes and backslashes.
void AppendJson(std::string& out, std::string_view input, tonegrid::TColorRGB color,
                tonegrid::vision::Deficiency deficiency, double severity)
{
    out.append("{\"input\":");
    AppendJsonString(out, input);
    out.append(",\"hex\":\"");
    tonegrid::colourtext::AppendHex(out, color);
    out.append("\",\"deficiency\":\"")
        .append(tonegrid::vision::Info(deficiency).name)
        .append("\",\"severity\":");
    // Written as a bare JSON number that reads back to the same double: 1 gives "1", 0.5 gives
    // "0.5".
    AppendShortest(out, severity);
    out.append(",\"simulated\":\"");
    tonegrid::colourtext::AppendHex(out, tonegrid::vision::Simulate(color, deficiency, severity));
    out.append("\"}\n");
}

// The readable counterpart of AppendJson, with the same values. The empty line at the end
// separates one colour's block from the next.
void AppendBlock(std::string& out, std::string_view input, tonegrid::TColorRGB color,
                 tonegrid::vision::Deficiency deficiency, double severity)
{
    AppendLabel(out, "Input:");
    out.append(input).push_back('\n');
    AppendLabel(out, "HTML hex:");
    tonegrid::colourtext::AppendHex(out, color);
    out.push_back('\n');
    AppendLabel(out, "Simulated:");
    tonegrid::colourtext::AppendHex(out, tonegrid::vision::Simulate(color, deficiency, severity));
    out.append(" (").append(tonegrid::vision::Info(deficiency).name).append(", severity ");
    AppendShortest(out, severity);
    out.append(")\n\n");
}

}  // namespace

// Every option is checked before the first colour is read, so a usage error comes with no partial
// results.
int RunSimulate(std::span<const char* const> arguments, std::FILE* in, std::FILE* out, std::FILE* err)
{
    const CommandArguments read = ReadCommandArguments(arguments, ValueOptions);
    if (!read.error.empty()) return UsageError(err, "simulate", read.error);
    // Tested before --deficiency is required, so --help works alone; an error in reading the
    // arguments still comes first.
    if (read.help) return PrintHelp(out, Help);
    const std::optional<std::string_view> kind = read.Value("--deficiency");
    if (!kind) return UsageError(err, "simulate", Translate("tonegrid", "option '--deficiency' is needed"));
    const std::optional<tonegrid::vision::Deficiency> deficiency = tonegrid::vision::FindDeficiency(*kind);
    if (!deficiency)
        return UsageError(
            err, "simulate",
            Format(
                Translate("tonegrid", "option '--deficiency': '%1' is not protan, deutan, tritan or achroma"),
                {*kind}));
    // Stays 1, the full deficiency, when --severity is not given.
    double severity = 1;
    if (const std::optional<std::string_view> text = read.Value("--severity")) {
        const std::optional<double> value = realtext::ReadReal(*text);
        // Both ends are allowed: "0" and "1" pass, "1.5" is refused and quoted in the message.
        // `!value` has to come first, since the comparisons dereference the optional.
        if (!value || *value < 0 || *value > 1)
            return UsageError(
                err, "simulate",
                Format(Translate("tonegrid", "option '--severity': '%1' is not a number 0 to 1"), {*text}));
        severity = *value;
    }
    CommandOutput output(out, err);
    // The callback runs for a colour already parsed, with `text` as its source for the report. It
    // captures by reference, so it must not outlive this call.
    ForEachColour(read.operands, in, output, [&](std::string_view text, tonegrid::TColorRGB color) {
        if (read.format == OutputFormat::Json)
            AppendJson(output.Text(), text, color, *deficiency, severity);
        else
            AppendBlock(output.Text(), text, color, *deficiency, severity);
    });
    // Comes after the last colour, so that text still held in `output` is written before the
    // command returns.
    output.Flush();
    return output.Failed() ? ExitNotAColour : ExitOk;
}

}  // namespace cli
