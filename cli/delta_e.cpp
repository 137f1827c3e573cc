/*
 * Turns two colour texts from the command line into one number, the distance between them, as
 * plain text or a JSON object. Arguments are read first and usage errors end the run there. Both
 * colours are then parsed and converted to the space that the chosen method measures in, before
 * that method's function is called. Output is written last, so a failed run leaves the output
 * stream untouched.
 */
#include "cli/delta_e.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "cli/convert.h"
#include "cli/report.h"
#include "colour/colourtext.h"
#include "colour/spaces.h"

namespace cli {
namespace {

struct Method {
    std::string_view name;
    spaces::Space space;  // where the difference is measured
    double (*difference)(const spaces::Coords&, const spaces::Coords&);
};

// RunDeltaE starts from the first row, so moving another row to the front changes the default. The
// names are repeated in the usage message for an unknown method.
constexpr std::array<Method, 3> Methods{{
    {"2000", spaces::Space::Lab, spaces::DeltaE2000},
    {"76", spaces::Space::Lab, spaces::DeltaE76},
    {"ok", spaces::Space::Oklab, spaces::DeltaEOK},
}};

int Usage(std::FILE* err, const std::string& message)
{
    std::fprintf(err, "tonegrid: delta-e: %s (see tonegrid --help)\n", message.c_str());
    return ExitUsage;
}

}  // namespace

int RunDeltaE(int argc, const char* const* argv, std::FILE* out, std::FILE* err)
{
    const Method* method = &Methods[0];
    bool json = false;
    bool onlyColours = false;
    std::vector<std::string_view> colours;
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        // Empty text and a lone "-" count as colours here and reach the parser. After "--" even
        // "--json" is a colour.
        if (onlyColours || argument.empty() || argument.front() != '-' || argument == "-") {
            colours.push_back(argument);
        } else if (argument == "--") {
            onlyColours = true;
        } else if (argument == "--json") {
            json = true;
        } else if (argument == "--method" || argument.starts_with("--method=")) {
            std::string_view name;
            if (argument != "--method") {
                // 9 is the length of "--method=": "--method=76" leaves "76", and "--method="
                // leaves an empty name, which matches no row.
                name = argument.substr(9);
            } else if (i + 1 < argc) {
                name = argv[++i];
            } else {
                return Usage(err, "option '--method' needs a value");
            }
            // Clearing the default lets an unknown name show up as null after the search.
            method = nullptr;
            for (const Method& m : Methods)
                if (m.name == name) method = &m;
            if (!method) return Usage(err, "option '--method': '" + std::string(name) + "' is not 2000, 76 or ok");
        } else {
            return Usage(err, "unknown option '" + std::string(argument) + "'");
        }
    }
    if (colours.size() != 2) return Usage(err, "needs two colours, " + std::to_string(colours.size()) + " given");

    std::array<spaces::Coords, 2> points;
    // Colours are read left to right and the first bad one ends the run, so at most one is
    // reported.
    for (std::size_t i = 0; i < 2; ++i) {
        const colourtext::ParseResult result = colourtext::ParseColour(colours[i]);
        if (!result) {
            std::fprintf(err, "tonegrid: not a colour: %.*s: %s\n", static_cast<int>(colours[i].size()),
                         colours[i].data(), result.Message().c_str());
            return ExitNotAColour;
        }
        points[i] = spaces::Convert(result.source, method->space);
    }
    const double difference = method->difference(points[0], points[1]);
    std::string line;
    if (json) {
        line.append("{\"a\":");
        AppendJsonString(line, colours[0]);
        line.append(",\"b\":");
        AppendJsonString(line, colours[1]);
        line.append(",\"method\":\"").append(method->name).append("\",\"delta_e\":");
        AppendShortest(line, difference);
        line.append("}\n");
    } else {
        AppendShortest(line, difference);
        line.push_back('\n');
    }
    std::fwrite(line.data(), 1, line.size(), out);
    return ExitOk;
}

}  // namespace cli
