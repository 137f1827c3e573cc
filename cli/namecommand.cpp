// tonegrid name: the nearest named colour among the CSS names and among the
// larger list (color-name-list), by ΔEOK.
#include <cstdio>
#include <string>
#include "cli/commandio.h"
#include "cli/commands.h"
#include "cli/convert.h"
#include "cli/report.h"
#include "cli/translate.h"
#include "colour/colourtext.h"
#include "colour/names.h"

namespace cli {

namespace {

//: A command's --help; keep the option names, the words in capitals and the columns.
constexpr const char* Help = QT_TRANSLATE_NOOP(
    "tonegrid", "Usage: tonegrid name [--json] [COLOUR...]\n"
                "Prints the nearest named colour to each colour: among the 148 CSS names,\n"
                "and among the color-name-list package's selection of about 5000 names\n"
                "(MIT licence). Nearest is the smallest ΔEOK (distance in OKLab); a name\n"
                "of the very colour is marked exact. With no colour, colours are read from\n"
                "standard input, one a line.\n"
                "\n"
                "Options:\n"
                "  --json            one JSON object a line, ΔEOK unrounded\n"
                "  -h, --help        this text\n"
                "\n"
                "Exit status: 0 all colours read, 1 some were not colours, 2 usage error.\n");

// Writes one object on one line. The lists come from names::Lists and each supplies its own key,
// so another entry there appears here without a change.
void AppendJson(std::string& out, std::string_view input, tonegrid::TColorRGB color)
{
    out.append("{\"input\":");
    AppendJsonString(out, input);
    out.append(",\"hex\":\"");
    tonegrid::colourtext::AppendHex(out, color);
    out.push_back('"');
    for (const tonegrid::names::ListInfo& list : tonegrid::names::Lists) {
        const tonegrid::names::NameMatch match = tonegrid::names::Nearest(color, list.list);
        // The leading comma is right even for the first list, because "input" and "hex" have
        // already been written.
        out.append(",\"").append(list.key).append("\":{\"name\":");
        AppendJsonString(out, match.named.name);
        out.append(",\"hex\":\"");
        tonegrid::colourtext::AppendHex(out, match.named.color);
        out.append("\",\"delta_e_ok\":");
        AppendShortest(out, match.deltaEOK);
        // Closes the list's object as well as giving the flag, so both branches must end in a
        // brace.
        out.append(match.exact ? ",\"exact\":true}" : ",\"exact\":false}");
    }
    out.append("}\n");
}

// Gives the same matches as AppendJson for a reader: one labelled line a list, with the distance
// rounded and an empty line to end the block.
void AppendBlock(std::string& out, std::string_view input, tonegrid::TColorRGB color)
{
    AppendLabel(out, "Input:");
    out.append(input).push_back('\n');
    AppendLabel(out, "HTML hex:");
    tonegrid::colourtext::AppendHex(out, color);
    out.push_back('\n');
    for (const tonegrid::names::ListInfo& list : tonegrid::names::Lists) {
        const tonegrid::names::NameMatch match = tonegrid::names::Nearest(color, list.list);
        AppendLabel(out, std::string(list.label) + ":");
        out.append(match.named.name).append(" (");
        tonegrid::colourtext::AppendHex(out, match.named.color);
        // An exact match shows the word in place of a distance. The flag decides, not the printed
        // figure: a distance of 0.00003 that is not marked exact appears as 0.0000.
        if (match.exact) {
            out.append(", exact)\n");
        } else {
            // A distance of 0.01234 gives ", ΔEOK 0.0123)" and a line end, 16 bytes with the
            // two-byte Δ, so 32 leaves room. A longer format needs a larger buffer.
            char distance[32];
            std::snprintf(distance, sizeof distance, ", ΔEOK %.4f)\n", match.deltaEOK);
            out.append(distance);
        }
    }
    out.push_back('\n');
}

}  // namespace

// No option here takes a value, hence the empty list. Any number of operands is accepted, and with
// none the colours come from the input stream.
int RunName(std::span<const char* const> arguments, std::FILE* in, std::FILE* out, std::FILE* err)
{
    const CommandArguments read = ReadCommandArguments(arguments, {});
    if (!read.error.empty()) return UsageError(err, "name", read.error);
    if (read.help) return PrintHelp(out, Help);
    CommandOutput output(out, err);
    // Each colour read is appended in the chosen form. Whatever is not JSON becomes a block.
    ForEachColour(read.operands, in, output, [&](std::string_view text, tonegrid::TColorRGB color) {
        if (read.format == OutputFormat::Json)
            AppendJson(output.Text(), text, color);
        else
            AppendBlock(output.Text(), text, color);
    });
    // Sends on the text still gathered in output.Text() before the exit status is decided.
    output.Flush();
    return output.Failed() ? ExitNotAColour : ExitOk;
}

}  // namespace cli
