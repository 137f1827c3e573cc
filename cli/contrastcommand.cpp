// tonegrid contrast FOREGROUND BACKGROUND: WCAG 2.2's contrast ratio and
// pass marks, and APCA's Lc of the foreground as text on the background;
// with a requirement (--min, --level, --apca) a failing pair makes the exit
// status 1, for checks in scripts.
#include <array>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>
#include "base/realtext.h"
#include "cli/commandio.h"
#include "cli/commands.h"
#include "cli/convert.h"
#include "cli/derive.h"
#include "cli/report.h"
#include "cli/translate.h"
#include "colour/colourtext.h"
#include "colour/contrast.h"

namespace cli {

namespace {

//: A command's --help; keep the option names, the words in capitals and the columns.
constexpr const char* Help = QT_TRANSLATE_NOOP(
    "tonegrid", "Usage: tonegrid contrast [--json] [--min RATIO | --level AA|AAA [--large] | --apca LC]\n"
                "                         FOREGROUND BACKGROUND\n"
                "Prints the WCAG 2.2 contrast ratio of the two colours, whether it passes\n"
                "each mark (AA and AAA for normal and large text, 3:1 for non-text), and\n"
                "APCA-W3 0.1.9's lightness contrast Lc of the foreground as text on the\n"
                "background (positive for dark on light, negative for light on dark).\n"
                "The ratio is compared unrounded and shown cut to two decimals, so that\n"
                "4.478 reads 4.47:1 and fails 4.5:1. With no colour, each line of\n"
                "standard input is a pair: two colours separated by white space or a comma.\n"
                "\n"
                "Options:\n"
                "  --min RATIO       require a ratio of at least RATIO (e.g. 4.5)\n"
                "  --level AA|AAA    require WCAG's AA (4.5:1) or AAA (7:1) mark for text;\n"
                "  --large           with --level: for large text (3:1 and 4.5:1)\n"
                "  --apca LC         require an APCA Lc of at least LC in size (e.g. 60)\n"
                "  --json            one JSON object a line, numbers unrounded\n"
                "  -h, --help        this text\n"
                "\n"
                "Exit status: 0 all pairs read (and, with a requirement, all pass), 1 some\n"
                "were not colours or some failed the requirement, 2 usage error.\n");

// --large is not listed: it takes no value, and RunContrast removes it before the arguments are
// read with these.
constexpr std::array<std::string_view, 3> ValueOptions{"--min", "--level", "--apca"};

// What a pair must reach: each part given is required.
struct Requirement {
    // Unset when --min was not given; ReadRequirement lets in 1 to 21, the range a WCAG ratio can
    // have.
    std::optional<double> minimum;  // ratio
    std::optional<tonegrid::contrast::Mark> mark;
    std::optional<double> apca;  // |Lc|
    // Built by ReadRequirement in the session's language and shown in both output forms; Met does
    // not look at it.
    std::string text;  // for people: "AA (large text)", "ratio 4.5:1", "APCA Lc 60"

    bool Any() const { return minimum || mark || apca; }
    // With no part set nothing can fail and the result is true, so a run without a requirement is
    // not counted as failed.
    bool Met(tonegrid::TColorRGB foreground, tonegrid::TColorRGB background) const
    {
        const double ratio = tonegrid::contrast::ContrastRatio(foreground, background);
        // The ratio is taken unrounded: 4.478 meets --min 4.47 but not 4.48. The negated >= makes
        // a comparison with NaN count as not met.
        if (minimum && !(ratio >= *minimum)) return false;
        if (mark && !tonegrid::contrast::Passes(ratio, *mark)) return false;
        // Light text on a dark background has a negative Lc, so its size is compared: -75 meets
        // --apca 60, -45 does not.
        if (apca && !(std::fabs(tonegrid::contrast::ApcaLc(foreground, background)) >= *apca)) return false;
        return true;
    }
};

struct MarkRow {
    tonegrid::contrast::Mark mark;
    std::string_view key;  // JSON
    std::string_view label;  // readable block
};
// The keys are the member names in the JSON, which scripts may rely on, and the order of the rows
// is the order in both outputs. A new row needs an entry in PassMarks as well, from which Minimum
// takes its figure.
constexpr std::array<MarkRow, 5> MarkRows{{
    {tonegrid::contrast::Mark::AaNormalText, "aa_normal", "AA normal text:"},
    {tonegrid::contrast::Mark::AaLargeText, "aa_large", "AA large text:"},
    {tonegrid::contrast::Mark::AaaNormalText, "aaa_normal", "AAA normal text:"},
    {tonegrid::contrast::Mark::AaaLargeText, "aaa_large", "AAA large text:"},
    {tonegrid::contrast::Mark::NonText, "non_text", "Non-text:"},
}};

double Minimum(tonegrid::contrast::Mark mark)
{
    for (const tonegrid::contrast::PassMark& p : tonegrid::contrast::PassMarks)
        if (p.mark == mark) return p.minimum;
    return 0;
}

struct Side {
    std::string_view text;
    tonegrid::TColorRGB color;
};

// Writes one object and its newline. The marks in MarkRows are judged for each pair whatever was
// required; "required" and "pass" are further members, present only when a requirement was given.
void AppendJson(std::string& out, const Side& foreground, const Side& background, const Requirement& required)
{
    const double ratio = tonegrid::contrast::ContrastRatio(foreground.color, background.color);
    out.append("{\"foreground\":");
    AppendJsonString(out, foreground.text);
    out.append(",\"background\":");
    AppendJsonString(out, background.text);
    out.append(",\"foreground_hex\":\"");
    tonegrid::colourtext::AppendHex(out, foreground.color);
    out.append("\",\"background_hex\":\"");
    tonegrid::colourtext::AppendHex(out, background.color);
    out.append("\",\"ratio\":");
    AppendShortest(out, ratio);
    out.append(",\"ratio_text\":\"").append(tonegrid::contrast::RatioText(ratio)).append("\"");
    for (const MarkRow& row : MarkRows)
        out.append(",\"").append(row.key).append(tonegrid::contrast::Passes(ratio, row.mark) ? "\":true"
                                                                                             : "\":false");
    out.append(",\"apca_lc\":");
    AppendShortest(out, tonegrid::contrast::ApcaLc(foreground.color, background.color));
    out.append(",\"apca_version\":\"").append(tonegrid::contrast::ApcaVersion).append("\"");
    // For --level AA and a ratio of 4.478, an English session gets "required":"AA for normal
    // text","pass":false after the version.
    if (required.Any()) {
        out.append(",\"required\":");
        AppendJsonString(out, required.text);
        out.append(required.Met(foreground.color, background.color) ? ",\"pass\":true" : ",\"pass\":false");
    }
    out.append("}\n");
}

void AppendBlock(std::string& out, const Side& foreground, const Side& background,
                 const Requirement& required)
{
    const double ratio = tonegrid::contrast::ContrastRatio(foreground.color, background.color);
    for (const auto& [label, side] :
         {std::pair{"Foreground:", &foreground}, std::pair{"Background:", &background}}) {
        AppendLabel(out, label);
        out.append(side->text).append(" (");
        tonegrid::colourtext::AppendHex(out, side->color);
        out.append(")\n");
    }
    AppendLabel(out, "Contrast ratio:");
    out.append(tonegrid::contrast::RatioText(ratio)).push_back('\n');
    for (const MarkRow& row : MarkRows) {
        AppendLabel(out, row.label);
        out.append(tonegrid::contrast::Passes(ratio, row.mark) ? "pass" : "fail").append(" (at least ");
        AppendShortest(out, Minimum(row.mark));
        out.append(":1)\n");
    }
    char lc[32];
    std::snprintf(lc, sizeof lc, "%.1f", tonegrid::contrast::ApcaLc(foreground.color, background.color));
    AppendLabel(out, "APCA Lc:");
    // %.1f turns -0.04 into "-0.0", which is shown without its sign.
    out.append(std::string_view(lc) == "-0.0" ? "0.0" : lc)
        .append(" (")
        .append(tonegrid::contrast::ApcaVersion)
        .append(")\n");
    if (required.Any()) {
        AppendLabel(out, "Required:");
        out.append(required.text)
            .append(required.Met(foreground.color, background.color) ? ": pass\n" : ": fail\n");
    }
    // The empty line parts the blocks and so comes after the optional "Required:" row.
    out.push_back('\n');
}

// One pair into `output`: reported, or its first text that is not a colour.
void ReportPair(std::string_view foreground, std::string_view background, OutputFormat format,
                const Requirement& required, bool& failed, CommandOutput& output)
{
    // The sides start with a default colour that is overwritten before use: the loop returns at
    // the first text that does not parse.
    std::array<Side, 2> sides{{{TrimmedText(foreground), {}}, {TrimmedText(background), {}}}};
    for (Side& side : sides) {
        const tonegrid::colourtext::ParseResult result = tonegrid::colourtext::ParseColour(side.text);
        if (!result) {
            output.NotAColour(side.text, result);
            return;
        }
        side.color = result.color;
    }
    if (format == OutputFormat::Json)
        AppendJson(output.Text(), sides[0], sides[1], required);
    else
        AppendBlock(output.Text(), sides[0], sides[1], required);
    // Only ever set here, not cleared, so one failing pair marks the whole run. A pair with a text
    // that is not a colour has returned above and counts through output.Failed() instead.
    if (!required.Met(sides[0].color, sides[1].color)) failed = true;
    output.Done();
}

// The requirement of --min, --level (with --large) and --apca, or an error.
std::optional<Requirement> ReadRequirement(const CommandArguments& read, bool large, std::string& error)
{
    // Parts are added in the order --min, --level, --apca, each checked before it is described.
    // Nothing given leaves all parts unset, which is a valid result; nullopt is kept for errors.
    Requirement required;
    if (const auto text = read.Value("--min")) {
        required.minimum = realtext::ReadReal(*text);
        // The empty result of ReadReal is tested first, as the comparisons read the value. Both
        // ends are allowed: 1 and 21 pass, 0.9 and 21.5 are refused.
        if (!required.minimum || *required.minimum < 1 || *required.minimum > 21) {
            error = Format(Translate("tonegrid", "option '--min': '%1' is not a ratio 1 to 21"), {*text});
            return std::nullopt;
        }
        //: A requirement, in "Required: ...": the ratio given with --min.
        required.text = Format(Translate("tonegrid", "ratio at least %1:1"), {*text});
    }
    if (const auto text = read.Value("--level")) {
        // The spelling is exact: "aa" is refused.
        if (*text != "AA" && *text != "AAA") {
            error = Format(Translate("tonegrid", "option '--level': '%1' is not AA or AAA"), {*text});
            return std::nullopt;
        }
        const bool aa = *text == "AA";
        // --level AAA with --large gives AaaLargeText (4.5:1), without it AaaNormalText (7:1).
        required.mark =
            aa ? (large ? tonegrid::contrast::Mark::AaLargeText : tonegrid::contrast::Mark::AaNormalText)
               : (large ? tonegrid::contrast::Mark::AaaLargeText : tonegrid::contrast::Mark::AaaNormalText);
        // The separator is needed only after an earlier part: --min 3 --level AA reads "ratio at
        // least 3:1, AA for normal text".
        if (!required.text.empty()) required.text.append(", ");
        required.text.append(Format(large ? Translate("tonegrid", "%1 for large text")
                                          : Translate("tonegrid", "%1 for normal text"),
                                    {*text}));
    } else if (large) {
        // --large only chooses between the marks of a level, so without one it would require
        // nothing.
        error = Translate("tonegrid", "option '--large' goes with --level");
        return std::nullopt;
    }
    if (const auto text = read.Value("--apca")) {
        required.apca = realtext::ReadReal(*text);
        // A negative limit is refused; Met compares the size of Lc, which is at least 0, so such a
        // limit would require nothing.
        if (!required.apca || *required.apca < 0 || *required.apca > 110) {
            error = Format(Translate("tonegrid", "option '--apca': '%1' is not an Lc 0 to 110"), {*text});
            return std::nullopt;
        }
        if (!required.text.empty()) required.text.append(", ");
        required.text.append(Format(Translate("tonegrid", "APCA Lc at least %1"), {*text}));
    }
    return required;
}

}  // namespace

// Reads the arguments, then the requirement, then the pairs, so that a wrong option stops the run
// before any colour is read or printed.
int RunContrast(std::span<const char* const> arguments, std::FILE* in, std::FILE* out, std::FILE* err)
{
    // --large is the one flag of its own: taken out before the rest is read.
    std::vector<const char*> rest;
    bool large = false;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        // Position 0 is the command's name, which ReadCommandArguments skips, so it has to stay in
        // `rest`.
        const bool flag = i > 0 && std::string_view(arguments[i]) == "--large";
        large |= flag;
        // Only the pointers are copied, so the views in `read` lead to the caller's strings and
        // not into `rest`.
        if (!flag) rest.push_back(arguments[i]);
    }
    const CommandArguments read = ReadCommandArguments(rest, ValueOptions);
    if (!read.error.empty()) return UsageError(err, "contrast", read.error);
    // Comes before the requirement is checked, so --help works beside --min 99 as well.
    if (read.help) return PrintHelp(out, Help);
    std::string error;
    const std::optional<Requirement> required = ReadRequirement(read, large, error);
    if (!required) return UsageError(err, "contrast", error);
    bool failed = false;
    if (read.operands.size() != 0 && read.operands.size() != 2)
        return UsageError(err, "contrast",
                          Translate("tonegrid", "contrast takes two colours, FOREGROUND and BACKGROUND"));
    CommandOutput output(out, err);
    // The callback gets the two texts still unparsed; `failed` is shared by reference across the
    // pairs.
    ForEachColourPair(read.operands, in, output, [&](std::string_view a, std::string_view b) {
        ReportPair(a, b, read.format, *required, failed, output);
    });
    output.Flush();
    // A text that is no colour and a missed requirement give the same status; the usage errors
    // above return theirs through UsageError.
    return output.Failed() || failed ? ExitNotAColour : ExitOk;
}

}  // namespace cli
