// tonegrid mix A B: the colour CSS's color-mix() makes of the two, mixed by
// the colour-text library's own color-mix() code (MixColours) without
// writing and reading the text, so that the command and the CSS agree by
// construction.
#include <array>
#include <cstdio>
#include <optional>
#include <string>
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
    "tonegrid", "Usage: tonegrid mix [--in SPACE] [--hue METHOD] [--amount P] [--to FORM] [--json] [A B]\n"
                "Prints the mix of the colours A and B as CSS's color-mix() makes it:\n"
                "'tonegrid mix A B --in SPACE --amount P' is color-mix(in SPACE, A, B P%).\n"
                "A colour outside sRGB is written in its own coordinates by --to, and\n"
                "gamut-mapped for its hex code. With no colour, each line of standard\n"
                "input is a pair: two colours separated by white space or a comma.\n"
                "\n"
                "Options:\n"
                "  --in SPACE        srgb, srgb-linear, display-p3, a98-rgb, prophoto-rgb,\n"
                "                    rec2020, lab, oklab (the default), xyz, xyz-d50,\n"
                "                    xyz-d65, hsl, hwb, lch or oklch\n"
                "  --hue METHOD      shorter (the default), longer, increasing or\n"
                "                    decreasing: the way around the hue circle (hsl, hwb,\n"
                "                    lch and oklch only)\n"
                "  --amount P        B's share, 0 to 100 (percent; default 50)\n"
                "  --to FORM         the form of the result: hex (the default), rgb, hsl,\n"
                "                    hwb, lab, lch, oklab, oklch or a color() space\n"
                "  --json            one JSON object a line, coordinates unrounded\n"
                "  -h, --help        this text\n"
                "\n"
                "Exit status: 0 all pairs read, 1 some were not colours, 2 usage error.\n");

// The reader must know which options take the next word as their value, so an option looked up
// later with Value() belongs in this list. ToOption is the spelling shared through derive.h.
constexpr std::array<std::string_view, 4> ValueOptions{"--in", "--hue", "--amount", ToOption};

// What stays the same for each pair of a run. RunMix fills it once, after the options have passed
// their checks.
struct Mix {
    MixWay way;
    double amount;  // B's share in percent
    Written written;
};

// Handles one pair, from the command line or from a line of input. A refused pair is reported and
// leaves no text behind, so the pairs after it still get their output.
void ReportPair(std::string_view aText, std::string_view bText, const Mix& mix, CommandOutput& output)
{
    // Trimmed before anything else uses them, so the refusal message, the JSON members and the css
    // text show the colours without the white space around them.
    aText = TrimmedText(aText);
    bText = TrimmedText(bText);
    const tonegrid::colourtext::MixOutcome mixed =
        tonegrid::colourtext::MixColours(mix.way.method, aText, bText, mix.amount);
    // Zero means that both texts were read. A 1 blames A and any other value blames B, and the
    // result is then passed on as the account of the refusal.
    if (mixed.refused) {
        output.NotAColour(mixed.refused == 1 ? aText : bText, mixed.result);
        return;
    }
    // The members for "red", "blue" and 30 begin "a":"red","b":"blue","amount":30. They must not
    // end in a comma, because AppendMadeColour adds the one before the colour.
    AppendMadeColour(output.Text(), mix.written, mixed.result, [&](std::string& out) {
        out.append("\"a\":");
        AppendJsonString(out, aText);
        out.append(",\"b\":");
        AppendJsonString(out, bText);
        out.append(",\"amount\":");
        AppendShortest(out, mix.amount);
        out.append(",\"css\":");
        AppendJsonString(out, MixText(mix.way.text, aText, bText, mix.amount));
    });
    output.Done();
}

}  // namespace

// Options are checked before the first pair is read, so a usage error produces no partial output
// and consumes no input.
int RunMix(std::span<const char* const> arguments, std::FILE* in, std::FILE* out, std::FILE* err)
{
    const CommandArguments read = ReadCommandArguments(arguments, ValueOptions);
    if (!read.error.empty()) return UsageError(err, "mix", read.error);
    if (read.help) return PrintHelp(out, Help);
    std::string error;
    const std::optional<MixWay> way = ReadMixMethod(read, error);
    if (!way) return UsageError(err, "mix", error);
    const std::optional<Written> written = ReadWritten(read, error);
    if (!written) return UsageError(err, "mix", error);
    double amount = 50;
    // Without the option the share stays 50, an even mix. "30" and "30%" both give 30.
    if (const std::optional<std::string_view> text = read.Value("--amount")) {
        const std::optional<double> value = ReadPercent(*text);
        if (!value)
            return UsageError(
                err, "mix",
                Format(Translate("tonegrid", "option '--amount': '%1' is not a percentage 0 to 100"),
                       {*text}));
        amount = *value;
    }
    // ForEachColourPair accepts 0 or 2 operands, and this check keeps that promise: none means
    // standard input, two are the pair itself.
    if (read.operands.size() != 0 && read.operands.size() != 2)
        return UsageError(err, "mix", Translate("tonegrid", "mix takes two colours, A and B"));
    const Mix mix{*way, amount, *written};
    CommandOutput output(out, err);
    ForEachColourPair(read.operands, in, output,
                      [&](std::string_view a, std::string_view b) { ReportPair(a, b, mix, output); });
    // The mixes gather in output.Text(), so what is left there has to be flushed before the
    // command returns.
    output.Flush();
    return output.Failed() ? ExitNotAColour : ExitOk;
}

}  // namespace cli
