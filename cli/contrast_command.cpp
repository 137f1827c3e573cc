// tonegrid contrast FOREGROUND BACKGROUND: WCAG 2.2's contrast ratio and
// pass marks, and APCA's Lc of the foreground as text on the background.
#include <array>
#include <cstdio>
#include <string>
#include <vector>
#include "cli/command_line.h"
#include "cli/commands.h"
#include "cli/convert.h"
#include "cli/report.h"
#include "colour/colourtext.h"
#include "colour/contrast.h"

namespace cli {

namespace {

constexpr std::string_view Help =
    "Usage: tonegrid contrast [--json] FOREGROUND BACKGROUND\n"
    "Prints the WCAG 2.2 contrast ratio of the two colours, whether it passes\n"
    "each mark (AA and AAA for normal and large text, 3:1 for non-text), and\n"
    "APCA-W3 0.1.9's lightness contrast Lc of the foreground as text on the\n"
    "background (positive for dark on light, negative for light on dark).\n"
    "The ratio is compared unrounded and shown cut to two decimals, so that\n"
    "4.478 reads 4.47:1 and fails 4.5:1. With no colour, each line of\n"
    "standard input is a pair: two colours separated by white space or a comma.\n"
    "\n"
    "Options:\n"
    "  --json            one JSON object a line, numbers unrounded\n"
    "  -h, --help        this text\n"
    "\n"
    "Exit status: 0 all pairs read, 1 some were not colours, 2 usage error.\n";

struct MarkRow {
    contrast::Mark mark;
    std::string_view key;  // JSON
    std::string_view label;  // readable block
};
// Both output forms walk this table, so its order is the order of the JSON members and of the
// readable rows. The labels must stay under 17 characters to keep the value column: "AAA normal
// text:" has 16.
constexpr std::array<MarkRow, 5> MarkRows{{
    {contrast::Mark::AaNormalText, "aa_normal", "AA normal text:"},
    {contrast::Mark::AaLargeText, "aa_large", "AA large text:"},
    {contrast::Mark::AaaNormalText, "aaa_normal", "AAA normal text:"},
    {contrast::Mark::AaaLargeText, "aaa_large", "AAA large text:"},
    {contrast::Mark::NonText, "non_text", "Non-text:"},
}};

// Finds the figure for the block's "(at least 4.5:1)" in contrast::PassMarks, so that it is not
// written a second time here.
double Minimum(contrast::Mark mark)
{
    for (const contrast::PassMark& p : contrast::PassMarks)
        if (p.mark == mark) return p.minimum;
    // A mark without an entry in PassMarks would show as "at least 0:1".
    return 0;
}

// `text` is a view of what the user typed, so the operand or input line behind it must last until
// the pair is reported.
struct Side {
    std::string_view text;
    tonegrid::TColorRGB color;
};

// Appends one object closed by a newline, so that a run over many pairs gives one JSON value a
// line. The two texts go through AppendJsonString, with no quotes written around them here; the
// hex forms, the ratio text and the version are quoted in place.
void AppendJson(std::string& out, const Side& foreground, const Side& background)
{
    const double ratio = contrast::ContrastRatio(foreground.color, background.color);
    out.append("{\"foreground\":");
    AppendJsonString(out, foreground.text);
    out.append(",\"background\":");
    AppendJsonString(out, background.text);
    out.append(",\"foreground_hex\":\"");
    colourtext::AppendHex(out, foreground.color);
    out.append("\",\"background_hex\":\"");
    colourtext::AppendHex(out, background.color);
    out.append("\",\"ratio\":");
    AppendShortest(out, ratio);
    out.append(",\"ratio_text\":\"").append(contrast::RatioText(ratio)).append("\"");
    // The key follows an opening quote and the chosen literal closes it: ,"aa_normal":true
    for (const MarkRow& row : MarkRows)
        out.append(",\"").append(row.key).append(contrast::Passes(ratio, row.mark) ? "\":true" : "\":false");
    out.append(",\"apca_lc\":");
    AppendShortest(out, contrast::ApcaLc(foreground.color, background.color));
    out.append(",\"apca_version\":\"").append(contrast::ApcaVersion).append("\"}\n");
}

// Appends the readable block, ended by an empty line that sets it apart from the next pair's.
void AppendBlock(std::string& out, const Side& foreground, const Side& background)
{
    const double ratio = contrast::ContrastRatio(foreground.color, background.color);
    for (const auto& [label, side] :
         {std::pair{"Foreground:", &foreground}, std::pair{"Background:", &background}}) {
        AppendLabel(out, label);
        out.append(side->text).append(" (");
        colourtext::AppendHex(out, side->color);
        out.append(")\n");
    }
    AppendLabel(out, "Contrast ratio:");
    out.append(contrast::RatioText(ratio)).push_back('\n');
    for (const MarkRow& row : MarkRows) {
        AppendLabel(out, row.label);
        out.append(contrast::Passes(ratio, row.mark) ? "pass" : "fail").append(" (at least ");
        AppendShortest(out, Minimum(row.mark));
        out.append(":1)\n");
    }
    char lc[32];
    std::snprintf(lc, sizeof lc, "%.1f", contrast::ApcaLc(foreground.color, background.color));
    AppendLabel(out, "APCA Lc:");
    // A small negative Lc such as -0.04 is printed by %.1f as "-0.0"; the sign is dropped there.
    out.append(std::string_view(lc) == "-0.0" ? "0.0" : lc)
        .append(" (")
        .append(contrast::ApcaVersion)
        .append(")\n\n");
}

// One pair into `output`: reported, or its first text that is not a colour.
void ReportPair(std::string_view foreground, std::string_view background, OutputFormat format,
                CommandOutput& output)
{
    std::array<Side, 2> sides{{{TrimmedText(foreground), {}}, {TrimmedText(background), {}}}};
    // Both texts are parsed before anything is appended, so a bad pair leaves no half result, and
    // only its first bad text gets an error line.
    for (Side& side : sides) {
        const colourtext::ParseResult result = colourtext::ParseColour(side.text);
        if (!result) {
            output.NotAColour(side.text, result);
            return;
        }
        side.color = result.color;
    }
    if (format == OutputFormat::Json)
        AppendJson(output.Text(), sides[0], sides[1]);
    else
        AppendBlock(output.Text(), sides[0], sides[1]);
    output.Done();
}

}  // namespace

// The order of the checks matters: usage errors win over --help, and --help over a wrong number of
// colours. Two operands are one pair; with none, the pairs come from the input.
int RunContrast(std::span<const char* const> arguments, std::FILE* in, std::FILE* out, std::FILE* err)
{
    const CommandArguments read = ReadCommandArguments(arguments, {});
    if (!read.error.empty()) return UsageError(err, "contrast", read.error);
    if (read.help) return PrintHelp(out, Help);
    if (read.operands.size() != 0 && read.operands.size() != 2)
        return UsageError(err, "contrast", "contrast takes two colours, FOREGROUND and BACKGROUND");
    CommandOutput output(out, err);
    if (read.operands.size() == 2) {
        ReportPair(read.operands[0], read.operands[1], read.format, output);
    } else {
        ForEachInputLine(in, [&](std::string_view line) {
            // A line that does not split in two is reported with the number of parts found (three
            // parts give "found 3"), and reading goes on with the next line.
            const std::vector<std::string_view> parts = SplitPair(line);
            if (parts.size() == 2)
                ReportPair(parts[0], parts[1], read.format, output);
            else
                output.Error("not a colour pair: " + std::string(line) + ": expected two colours, found " +
                             std::to_string(parts.size()));
        });
    }
    output.Flush();
    // One bad pair is enough for this status, however many others were reported.
    return output.Failed() ? ExitNotAColour : ExitOk;
}

}  // namespace cli
