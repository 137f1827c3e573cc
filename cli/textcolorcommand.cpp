// tonegrid textcolor BACKGROUND: black or white, whichever has the higher
// WCAG 2.2 contrast ratio on the background, and that ratio.
#include <array>
#include <cstdio>
#include <string>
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
    "tonegrid", "Usage: tonegrid textcolor [--to FORM] [--json] [BACKGROUND...]\n"
                "Prints, for each background, the text colour of the two, black or white,\n"
                "with the higher WCAG 2.2 contrast ratio on it (black when they tie), and\n"
                "that ratio: '#000000 8.59:1'. With no colour, colours are read from\n"
                "standard input, one a line.\n"
                "\n"
                "Options:\n"
                "  --to FORM         the form of the text colour (hex by default)\n"
                "  --json            one JSON object a line, the ratio unrounded\n"
                "  -h, --help        this text\n"
                "\n"
                "Exit status: 0 all colours read, 1 some were not colours, 2 usage error.\n");

// --to is the only option here that takes a value.
constexpr std::array<std::string_view, 1> ValueOptions{ToOption};
// Black and White are both the candidates measured against the background and the colours printed.
constexpr tonegrid::TColorRGB Black{0, 0, 0};
constexpr tonegrid::TColorRGB White{255, 255, 255};

}  // namespace

// All usage errors return before ForEachColour runs, so a bad option leaves standard input unread.
// The callback then handles one background at a time, and the exit status is settled once, after
// the last of them.
int RunTextColor(std::span<const char* const> arguments, std::FILE* in, std::FILE* out, std::FILE* err)
{
    const CommandArguments read = ReadCommandArguments(arguments, ValueOptions);
    if (!read.error.empty()) return UsageError(err, "textcolor", read.error);
    if (read.help) return PrintHelp(out, Help);
    std::string error;
    const std::optional<Written> written = ReadWritten(read, error);
    if (!written) return UsageError(err, "textcolor", error);
    CommandOutput output(out, err);
    ForEachColour(read.operands, in, output, [&](std::string_view text, tonegrid::TColorRGB background) {
        // By the WCAG formula the two ratios multiply to 21, so the higher one is at least the
        // square root of 21, about 4.58. A background that gives black 8.59 gives white about
        // 2.44, and black is chosen.
        const double onBlack = tonegrid::contrast::ContrastRatio(Black, background);
        const double onWhite = tonegrid::contrast::ContrastRatio(White, background);
        // The >= settles a tie in favour of black, as the help text promises.
        const bool black = onBlack >= onWhite;
        const tonegrid::TColorRGB colour = black ? Black : White;
        const double ratio = black ? onBlack : onWhite;
        std::string& o = output.Text();
        // In JSON both colours are written as hex, and written->form plays no part. The background
        // is given twice: as the user typed it and as the colour it was read as.
        if (written->format == OutputFormat::Json) {
            o.append("{\"background\":");
            // The typed text can hold quotes or backslashes, so it needs JSON quoting; AppendHex
            // writes only '#' and hex digits, which can go between plain quotes.
            AppendJsonString(o, text);
            o.append(",\"background_hex\":\"");
            tonegrid::colourtext::AppendHex(o, background);
            o.append("\",\"text\":\"");
            tonegrid::colourtext::AppendHex(o, colour);
            o.append("\",\"ratio\":");
            // The number keeps the full ratio for further calculation, while ratio_text carries
            // the same form as the plain output.
            AppendShortest(o, ratio);
            o.append(",\"ratio_text\":\"").append(tonegrid::contrast::RatioText(ratio)).append("\"}\n");
        } else {
            // Only this branch follows --to; the ratio comes after the colour, separated by one
            // space.
            tonegrid::colourtext::AppendFormat(o, colour, written->form);
            o.append(" ").append(tonegrid::contrast::RatioText(ratio)).push_back('\n');
        }
    });
    output.Flush();
    return output.Failed() ? ExitNotAColour : ExitOk;
}

}  // namespace cli
