// tonegrid delta-e A B: the difference of two colours as given, before any
// gamut mapping, by CIEDE2000 (the default), CIE76 or the OKLab distance.
#include <array>
#include <cstdio>
#include <string>
#include "cli/commandio.h"
#include "cli/derive.h"
#include "cli/commands.h"
#include "cli/convert.h"
#include "cli/report.h"
#include "cli/translate.h"
#include "colour/colourtext.h"
#include "colour/spaces.h"

namespace cli {

namespace {

//: A command's --help; keep the option names, the words in capitals and the columns.
constexpr const char* Help = QT_TRANSLATE_NOOP(
    "tonegrid", "Usage: tonegrid delta-e [--method 2000|76|ok] [--json] [COLOUR COLOUR]\n"
                "Prints the difference of the two colours as given, before any gamut\n"
                "mapping: CIEDE2000 (the default) or CIE76 in CIELAB under D50, or the\n"
                "Euclidean distance in OKLab (ok). Without colours, each line of\n"
                "standard input is a pair: two colours separated by white space or a comma.\n"
                "\n"
                "Options:\n"
                "  --method M        2000, 76 or ok\n"
                "  --json            one JSON object: a, b, method, delta_e\n"
                "  -h, --help        this text\n"
                "\n"
                "Exit status: 0 all pairs read, 1 some were not colours, 2 usage error.\n");

// Ties a difference function to the space its arguments must be in; coordinates of another space
// would give a number without meaning.
struct Method {
    std::string_view name;
    tonegrid::spaces::Space space;  // where the difference is measured
    double (*difference)(const tonegrid::spaces::Coords&, const tonegrid::spaces::Coords&);
};

// RunDeltaE takes the first row when no --method is given, so the order matters. A new name also
// has to go into the help text and the error message.
constexpr std::array<Method, 3> Methods{{
    {"2000", tonegrid::spaces::Space::Lab, tonegrid::spaces::DeltaE2000},
    {"76", tonegrid::spaces::Space::Lab, tonegrid::spaces::DeltaE76},
    {"ok", tonegrid::spaces::Space::Oklab, tonegrid::spaces::DeltaEOK},
}};

constexpr std::string_view Name = "delta-e";
// Tells the argument reader which options come with a value; a further option of that sort must be
// added here before read.Value() is asked for it.
constexpr std::array<std::string_view, 1> ValueOptions{"--method"};

// One pair's difference into `output`, or its first text that is not a colour.
void ReportDifference(std::string_view a, std::string_view b, const Method& method, OutputFormat format,
                      CommandOutput& output)
{
    const std::array<std::string_view, 2> texts{a, b};
    std::array<tonegrid::spaces::Coords, 2> points;
    // A bad first text returns before the second is parsed, so a pair gives at most one error.
    for (std::size_t i = 0; i < 2; ++i) {
        const tonegrid::colourtext::ParseResult result = tonegrid::colourtext::ParseColour(texts[i]);
        if (!result) {
            output.NotAColour(texts[i], result);
            return;
        }
        // The parsed source coordinates are converted, not the colour's 8-bit form, so a colour
        // outside sRGB is measured where it really lies.
        points[i] = tonegrid::spaces::Convert(result.source, method.space);
    }
    const double difference = method.difference(points[0], points[1]);
    // This is the output's own text, appended to in place. Both colours have been read by now, so
    // a bad pair cannot leave half a line behind.
    std::string& line = output.Text();
    if (format == OutputFormat::Json) {
        line.append("{\"a\":");
        AppendJsonString(line, texts[0]);
        line.append(",\"b\":");
        AppendJsonString(line, texts[1]);
        line.append(",\"method\":\"").append(method.name).append("\",\"delta_e\":");
        AppendShortest(line, difference);
        line.append("}\n");
    } else {
        AppendShortest(line, difference);
        line.push_back('\n');
    }
    // Reached only with a whole line appended; the error path above returns without it.
    output.Done();
}

}  // namespace

int RunDeltaE(std::span<const char* const> arguments, std::FILE* in, std::FILE* out, std::FILE* err)
{
    const CommandArguments read = ReadCommandArguments(arguments, ValueOptions);
    // A bad argument wins over --help, and both end the run before any colour is read.
    if (!read.error.empty()) return UsageError(err, Name, read.error);
    if (read.help) return PrintHelp(out, Help);
    // Kept only when --method is absent. A given name clears it first, so an unknown one ends as
    // null and becomes a usage error, and the pointer is valid from there on.
    const Method* method = &Methods[0];
    if (const std::optional<std::string_view> name = read.Value("--method")) {
        method = nullptr;
        for (const Method& m : Methods)
            if (m.name == *name) method = &m;
        if (!method)
            return UsageError(
                err, Name,
                Format(Translate("tonegrid", "option '--method': '%1' is not 2000, 76 or ok"), {*name}));
    }
    // No operands is valid and makes ForEachColourPair read pairs from the input. One or three
    // operands must stop here, since that function would take them as a request to read the input
    // too.
    if (read.operands.size() != 0 && read.operands.size() != 2)
        return UsageError(
            err, Name,
            Translate("tonegrid", "needs two colours, %n given", nullptr, int(read.operands.size())));

    CommandOutput output(out, err);
    // The callback holds references to locals, which is fine as it is used only during this call.
    ForEachColourPair(read.operands, in, output, [&](std::string_view a, std::string_view b) {
        ReportDifference(a, b, *method, read.format, output);
    });
    // A bad pair does not end the run, so the exit status is settled once, after the last pair.
    output.Flush();
    return output.Failed() ? ExitNotAColour : ExitOk;
}

}  // namespace cli
