// tonegrid steps A B N: a gradient of N colours from A to B, ends included,
// each the color-mix() of the two at an even step, mixed as tonegrid mix
// mixes.
#include <array>
#include <cmath>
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
    "tonegrid", "Usage: tonegrid steps [--in SPACE] [--hue METHOD] [--to FORM] [--json] [A B N]\n"
                "Prints a gradient of N colours (2 to 10000) from A to B, ends included,\n"
                "one a line: step i is color-mix(in SPACE, A, B P%) with P = 100 i / (N - 1).\n"
                "With no operands, each line of standard input is 'A B N'.\n"
                "\n"
                "Options:\n"
                "  --in SPACE        the space to mix in, as tonegrid mix takes it (oklab by\n"
                "                    default)\n"
                "  --hue METHOD      shorter (the default), longer, increasing or decreasing\n"
                "  --to FORM         the form of each colour (hex by default)\n"
                "  --json            one JSON object a colour, coordinates unrounded\n"
                "  -h, --help        this text\n"
                "\n"
                "Exit status: 0 all read, 1 some were not colours, 2 usage error.\n");

// Only the options that take a value are listed; --json and --help take none.
constexpr std::array<std::string_view, 3> ValueOptions{"--in", "--hue", ToOption};
constexpr long MaxSteps = 10000;

// The limits are tested on the double before the cast, so the cast only ever gets a whole number
// from 2 to 10000. Infinity fails the upper limit, and NaN fails the comparison with its own
// floor. The lower limit also keeps count - 1 in ReportSteps from being 0.
std::optional<long> ReadCount(std::string_view text)
{
    const std::optional<double> value = realtext::ReadReal(text);
    if (!value || *value < 2 || *value > MaxSteps || *value != std::floor(*value)) return std::nullopt;
    return static_cast<long>(*value);
}

// Writes one gradient; count must be at least 2, as ReadCount ensures. MixColours reads both texts
// again at each step, but whether it refuses them does not depend on the amount, so a refusal
// comes at step 0, before any colour of this gradient is written.
void ReportSteps(std::string_view aText, std::string_view bText, long count, const MixWay& way,
                 const Written& written, CommandOutput& output)
{
    aText = TrimmedText(aText);
    bText = TrimmedText(bText);
    for (long i = 0; i < count; ++i) {
        // This is B's percentage; MixColours gives A none, so A takes what is left of 100. With
        // count 5 the amounts are 0, 25, 50, 75 and 100, and at 25 A has 75. Multiplying before
        // dividing makes the last amount exactly 100.
        const double amount = 100.0 * static_cast<double>(i) / static_cast<double>(count - 1);
        const tonegrid::colourtext::MixOutcome mixed =
            tonegrid::colourtext::MixColours(way.method, aText, bText, amount);
        if (mixed.refused) {
            output.NotAColour(mixed.refused == 1 ? aText : bText, mixed.result);  // said of the colour
            return;
        }
        // The callback adds the members particular to a gradient. The amount is written unrounded,
        // and css is built from the same trimmed texts and amount that were mixed, so the two have
        // to change together.
        AppendMadeColour(output.Text(), written, mixed.result, [&](std::string& out) {
            out.append("\"step\":").append(std::to_string(i)).append(",\"amount\":");
            AppendShortest(out, amount);
            out.append(",\"css\":");
            AppendJsonString(out, MixText(way.text, aText, bText, amount));
        });
        output.Done();
    }
}

}  // namespace

int RunSteps(std::span<const char* const> arguments, std::FILE* in, std::FILE* out, std::FILE* err)
{
    const CommandArguments read = ReadCommandArguments(arguments, ValueOptions);
    if (!read.error.empty()) return UsageError(err, "steps", read.error);
    // Help is answered before the option values are read, so a bad --in or --to value found below
    // does not hide it.
    if (read.help) return PrintHelp(out, Help);
    std::string error;
    const std::optional<MixWay> way = ReadMixMethod(read, error);
    if (!way) return UsageError(err, "steps", error);
    const std::optional<Written> written = ReadWritten(read, error);
    if (!written) return UsageError(err, "steps", error);
    // No operands means standard input, so one or two operands are an error rather than a reason
    // to start reading.
    if (read.operands.size() != 0 && read.operands.size() != 3)
        return UsageError(err, "steps", Translate("tonegrid", "steps takes two colours and a count, A B N"));
    CommandOutput output(out, err);
    // Handles one input line. A bad count here is reported and the reading goes on, unlike a bad N
    // operand, which ends the command with a usage error.
    const auto one = [&](std::string_view a, std::string_view b, std::string_view n) {
        const std::optional<long> count = ReadCount(n);
        if (!count) {
            output.Error(
                Format(Translate("tonegrid", "not a count: %1: expected a whole number 2 to 10000"), {n}));
            return;
        }
        ReportSteps(a, b, *count, *way, *written, output);
    };
    if (read.operands.size() == 3) {
        const std::optional<long> count = ReadCount(read.operands[2]);
        if (!count)
            return UsageError(err, "steps",
                              Format(Translate("tonegrid", "N: '%1' is not a whole number 2 to 10000"),
                                     {read.operands[2]}));
        ReportSteps(read.operands[0], read.operands[1], *count, *way, *written, output);
    } else {
        ForEachInputLine(in, [&](std::string_view line) {
            // Translate puts the number of parts in for %n before Format inserts the line for %1,
            // so a "%n" typed in the line itself is shown as it stands.
            const std::vector<std::string_view> parts = SplitColours(line);
            if (parts.size() == 3)
                one(parts[0], parts[1], parts[2]);
            else
                output.Error(Format(
                    Translate("tonegrid", "not 'A B N': %1: expected two colours and a count, found %n parts",
                              nullptr, int(parts.size())),
                    {line}));
        });
    }
    output.Flush();
    return output.Failed() ? ExitNotAColour : ExitOk;
}

}  // namespace cli
