// The colour-making commands (mix, steps, adjust, textcolor) and contrast's
// requirements: their exit statuses, mix against the CSS text of the same
// mix, and colours read from standard input.
#include <gtest/gtest.h>

#include <cctype>
#include <cstdio>
#include <set>
#include <string>
#include <string_view>
#include <vector>
#include "cli/commands.h"
#include "cli/convert.h"
#include "cli/options.h"
#include "cli/derive.h"
#include "colour/colourtext.h"
#include "colour/contrast.h"
#include "command_run.h"
#include "stream_files.h"

namespace {

using clitest::Lines;
using clitest::Outcome;
using clitest::RunCommand;

// EXPECT_TRUE is used because ASSERT_TRUE can only return from a void function; a failed parse is
// recorded and the function still goes on to format r.color.
std::string Hex(const std::string& css)
{
    const auto r = tonegrid::colourtext::ParseColour(css);
    EXPECT_TRUE(r.ok) << css << ": " << r.Message();
    return tonegrid::colourtext::FormatHex(r.color);
}

// tonegrid mix A B --in S --hue H --amount P is color-mix(in S H hue, A, B
// P%) to the last bit: the JSON's unrounded coordinates and --to's text of
// the command against those of the CSS text, over every space and the
// colours that carry alpha, missing components and powerless hues.
TEST(MixCommandTest, AgreesWithTheCssOfTheSameMix)
{
    // Each row pairs the command's arguments with the CSS that must give the same colour. The
    // amount is the share of the second colour, so --amount=70% can be written in CSS as 30% on
    // the first colour: 100 - 70 = 30.
    struct Row {
        std::vector<const char*> arguments;
        const char* css;
    };
    const Row rows[] = {
        {{"red", "blue"}, "color-mix(in oklab, red, blue)"},
        {{"--in", "srgb", "--amount", "25", "red", "blue"}, "color-mix(in srgb, red, blue 25%)"},
        {{"--in", "oklch", "--hue", "longer", "--amount=70%", "#3366cc", "white"},
         "color-mix(in oklch longer hue, #3366cc 30%, white)"},
        {{"--in", "hsl", "--hue", "decreasing", "hsl(40 50% 50%)", "hsl(60 50% 50%)"},
         "color-mix(in hsl decreasing hue, hsl(40 50% 50%), hsl(60 50% 50%))"},
        {{"--in", "hwb", "--hue", "increasing", "--amount", "12.5", "hwb(300 10% 20% / 0.4)", "teal"},
         "color-mix(in hwb increasing hue, hwb(300 10% 20% / 0.4), teal 12.5%)"},
        {{"--in", "display-p3", "color(display-p3 1 0 0)", "lime"},
         "color-mix(in display-p3, color(display-p3 1 0 0), lime)"},
        {{"--in", "lch", "--amount", "0", "lch(50 none 120)", "oklch(0.7 0.3 30)"},
         "color-mix(in lch, lch(50 none 120), oklch(0.7 0.3 30) 0%)"},
        {{"--in", "lab", "transparent", "#abc"}, "color-mix(in lab, transparent, #abc)"},
        {{"--in", "xyz-d50", "--amount", "100", "rgb(none 20 30 / 50%)", "color(rec2020 0.1 0.9 0.2)"},
         "color-mix(in xyz-d50, rgb(none 20 30 / 50%), color(rec2020 0.1 0.9 0.2) 100%)"},
        {{"--in", "prophoto-rgb", "color-mix(in srgb, red, blue)", "oklab(from #123 l a b)"},
         "color-mix(in prophoto-rgb, color-mix(in srgb, red, blue), oklab(from #123 l a b))"},
        {{"--in", "oklab", "--amount", "33.3", "#0000", "hsl(none 0% 50%)"},
         "color-mix(in oklab, #0000, hsl(none 0% 50%) 33.3%)"},
    };
    for (const Row& row : rows) {
        const tonegrid::colourtext::ParseResult css = tonegrid::colourtext::ParseColour(row.css);
        ASSERT_TRUE(css.ok) << row.css << ": " << css.Message();
        std::string colour;
        // The expected JSON comes from the same AppendJsonColour, applied to the parsed CSS.
        // Formatting is therefore equal on both sides, and a difference can only come from the mix
        // itself.
        cli::AppendJsonColour(colour, css);
        std::vector<const char*> json = row.arguments;
        // The row is const and serves four runs, so each run puts its option in front of a fresh
        // copy of the arguments.
        json.insert(json.begin(), "--json");
        const Outcome run = RunCommand("mix", json);
        EXPECT_EQ(run.status, cli::ExitOk) << run.err;
        // The leading comma and the closing brace with its newline pin the colour as the last part
        // of the object; what stands before it is not compared.
        EXPECT_NE(run.out.find("," + colour + "}\n"), std::string::npos) << row.css << "\n" << run.out;
        for (const char* to : {"hex", "oklch", "display-p3"}) {
            std::vector<const char*> written = row.arguments;
            written.insert(written.begin(), {"--to", to});
            std::string expected;
            const auto form = tonegrid::colourtext::FindTextForm(to);
            // An unknown form name has to stop the test here, since the next line dereferences the
            // optional.
            ASSERT_TRUE(form.has_value());
            cli::AppendWritten(expected, css, *form);
            EXPECT_EQ(RunCommand("mix", written).out, expected + "\n") << row.css << " --to " << to;
        }
    }
}

TEST(MixCommandTest, PairsFromStandardInputAndStatuses)
{
    // The three input lines show a pair split by a space, a pair split by a comma, and a line
    // whose first colour does not parse.
    const Outcome run =
        RunCommand("mix", {"--in", "srgb", "--to", "rgb"}, "red blue\nwhite, black\nnot-a-colour blue\n");
    // One bad line decides the status of the whole run, yet the two good lines are still answered
    // on the output.
    EXPECT_EQ(run.status, cli::ExitNotAColour);
    // Half of 255 is 127.5, which the rgb text rounds up to 128; the JSON coordinates below keep
    // the exact 0.5.
    EXPECT_EQ(run.out, "rgb(128 0 128)\nrgb(128 128 128)\n");
    EXPECT_NE(run.err.find("tonegrid: not a colour: not-a-colour: "), std::string::npos) << run.err;

    const Outcome json = RunCommand("mix", {"--json", "--in", "srgb", "red", "blue"});
    EXPECT_EQ(json.status, cli::ExitOk);
    EXPECT_NE(json.out.find("\"coords\":[0.5,0,0.5]"), std::string::npos) << json.out;

    // The first element spells out its type because the type of the whole braced list is deduced
    // from it. The cases are a lone colour, an unknown space, a hue method with a space that has
    // no hue, an amount above 100 and an unknown text form.
    for (const std::vector<const char*>& bad : {std::vector<const char*>{"red"},
                                                {"--in", "cmyk", "red", "blue"},
                                                {"--in", "srgb", "--hue", "longer", "red", "blue"},
                                                {"--amount", "150", "red", "blue"},
                                                {"--to", "foo", "red", "blue"}}) {
        const Outcome usage = RunCommand("mix", bad);
        EXPECT_EQ(usage.status, cli::ExitUsage) << usage.out;
        // rfind with position 0 can only match at the start, so this asks whether the message
        // begins with the program's name.
        EXPECT_EQ(usage.err.rfind("tonegrid: ", 0), 0u) << usage.err;
    }
}

TEST(StepsCommandTest, EndsIncludedAndStatuses)
{
    // Five colours with both ends included lie at 0, 1/4, 1/2, 3/4 and 1. From white that gives
    // 255, 191.25, 127.5, 63.75 and 0, rounded to FF, BF, 80, 40 and 00.
    const Outcome run = RunCommand("steps", {"--in", "srgb", "white", "black", "5"});
    EXPECT_EQ(run.status, cli::ExitOk);
    EXPECT_EQ(Lines(run.out),
              (std::vector<std::string>{"#FFFFFF", "#BFBFBF", "#808080", "#404040", "#000000"}));
    // The first line yields three colours. The second asks for a count of 1, which is refused and
    // adds nothing to the output, so exactly three lines remain.
    const Outcome input = RunCommand("steps", {}, "red blue 3\nred blue 1\n");
    EXPECT_EQ(input.status, cli::ExitNotAColour);
    EXPECT_EQ(Lines(input.out).size(), 3u);
    EXPECT_NE(input.err.find("not a count: 1"), std::string::npos) << input.err;
    // On the command line a missing or fractional count is a usage error, while the bad count read
    // from standard input above gives ExitNotAColour.
    EXPECT_EQ(RunCommand("steps", {"red", "blue"}).status, cli::ExitUsage);
    EXPECT_EQ(RunCommand("steps", {"red", "blue", "2.5"}).status, cli::ExitUsage);
}

TEST(AdjustCommandTest, ChangesInOklchAndHslAndStatuses)
{
    // Each adjustment is the relative colour that does it.
    const Outcome lighter = RunCommand("adjust", {"--lighten", "10%", "#3366cc"});
    EXPECT_EQ(lighter.status, cli::ExitOk);
    EXPECT_EQ(lighter.out, Hex("oklch(from #3366cc calc(l + 0.1) c h)") + "\n");
    // The hue goes from 220 to 220 + 180 = 400, which wraps to 40, and the saturation drops from
    // 60 to 60 - 20 = 40 percentage points.
    const Outcome turned = RunCommand("adjust", {"--in", "hsl", "--rotate", "180", "--desaturate", "20",
                                                 "--to", "hsl", "hsl(220 60% 50%)"});
    EXPECT_EQ(turned.out, "hsl(40 40% 50%)\n");
    // Lightness 50 less 80 would be -30; it is held at 0, which is black. The second line is no
    // colour and so sets the status without printing anything.
    const Outcome clamped =
        RunCommand("adjust", {"--in", "hsl", "--darken", "80"}, "hsl(0 100% 50%)\nnope\n");
    EXPECT_EQ(clamped.status, cli::ExitNotAColour);
    EXPECT_EQ(clamped.out, "#000000\n");
    // adjust refuses lab as its space although mix accepts it, so the two commands do not share
    // one list for --in.
    EXPECT_EQ(RunCommand("adjust", {"--in", "lab", "red"}).status, cli::ExitUsage);
    EXPECT_EQ(RunCommand("adjust", {"--lighten", "x", "red"}).status, cli::ExitUsage);
}

TEST(TextColorCommandTest, BlackOrWhiteWithTheRatio)
{
    // The ratios are computed with the library instead of being written out, so this pins which of
    // black and white is chosen, the order of the output and the layout of each line.
    const Outcome run = RunCommand("textcolor", {"#3366cc", "yellow"});
    EXPECT_EQ(run.status, cli::ExitOk);
    EXPECT_EQ(run.out, "#FFFFFF " +
                           tonegrid::contrast::RatioText(tonegrid::contrast::ContrastRatio(
                               tonegrid::TColorRGB{255, 255, 255}, tonegrid::TColorRGB{0x33, 0x66, 0xcc})) +
                           "\n#000000 " +
                           tonegrid::contrast::RatioText(tonegrid::contrast::ContrastRatio(
                               tonegrid::TColorRGB{0, 0, 0}, tonegrid::TColorRGB{255, 255, 0})) +
                           "\n");
    // Black on white has the highest ratio there is, 21:1. --to changes how the chosen colour is
    // written and leaves the ratio alone; the bad line produces no output.
    const Outcome input = RunCommand("textcolor", {"--to", "rgb"}, "white\nbad\n");
    EXPECT_EQ(input.status, cli::ExitNotAColour);
    EXPECT_EQ(input.out, "rgb(0 0 0) 21.00:1\n");
    EXPECT_EQ(RunCommand("textcolor", {"--to", "cmyk", "red"}).status, cli::ExitUsage);
}

TEST(ContrastRequirementTest, SetsTheExitStatus)
{
    // ExitNotAColour also stands for a requirement that is not met. Large text needs 3:1 for AA
    // and 4.5:1 for AAA, so 4.479 passes the first and fails the second. Without a requirement the
    // same pair exits with ExitOk, --large is refused when no level goes with it, and a minimum of
    // 30 is beyond the 21:1 that contrast can reach.
    struct Row {
        std::vector<const char*> arguments;
        int status;
    };
    // #777 on white is 4.479:1, just below AA; #767676 is 4.54:1, just above.
    const Row rows[] = {
        {{"--level", "AA", "#777", "white"}, cli::ExitNotAColour},
        {{"--level", "AA", "#767676", "white"}, cli::ExitOk},
        {{"--level", "AA", "--large", "#777", "white"}, cli::ExitOk},
        {{"--level", "AAA", "--large", "#777", "white"}, cli::ExitNotAColour},
        {{"--min", "4.47", "#777", "white"}, cli::ExitOk},
        {{"--min", "4.5", "#777", "white"}, cli::ExitNotAColour},
        {{"--apca", "60", "black", "white"}, cli::ExitOk},
        {{"--apca", "60", "#999", "white"}, cli::ExitNotAColour},
        {{"#777", "white"}, cli::ExitOk},
        {{"--large", "#777", "white"}, cli::ExitUsage},
        {{"--level", "A", "#777", "white"}, cli::ExitUsage},
        {{"--min", "30", "#777", "white"}, cli::ExitUsage},
    };
    for (const Row& row : rows) {
        const Outcome run = RunCommand("contrast", row.arguments);
        EXPECT_EQ(run.status, row.status) << row.arguments.front() << " " << run.out << run.err;
    }
    // Each input line gets its own verdict in input order. The first pair fails and the second
    // passes, and the failure is what the status keeps.
    const Outcome json = RunCommand("contrast", {"--json", "--level", "AA"}, "#777 white\nblack white\n");
    EXPECT_EQ(json.status, cli::ExitNotAColour);
    const auto lines = Lines(json.out);
    // The lines are indexed below, so a wrong count must end the test here.
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_NE(lines[0].find("\"pass\":false"), std::string::npos) << lines[0];
    EXPECT_NE(lines[1].find("\"pass\":true"), std::string::npos) << lines[1];
}

// The words of a text: runs of letters, digits and '-'.
std::set<std::string> Words(std::string_view text)
{
    std::set<std::string> words;
    std::string word;
    for (const char c : text) {
        // isalnum is undefined for negative values, hence the cast for bytes above 127. Counting
        // '-' as part of a word keeps display-p3 in one piece, and a help text with only xyz-d50
        // does not pass for one that names xyz.
        if (std::isalnum(static_cast<unsigned char>(c)) || c == '-') {
            word.push_back(c);
        } else if (!word.empty()) {
            words.insert(word);
            word.clear();
        }
    }
    return words;
}

// The help texts list the names by hand: mix's names every space --in takes
// (and --in takes each), tonegrid's names every form --to takes.
TEST(DeriveCommandsTest, HelpTextsNameEverySpaceAndForm)
{
    const std::set<std::string> mixHelp = Words(RunCommand("mix", {"--help"}).out);
    const std::set<std::string> help = Words(cli::HelpText());
    // The names come from the library's own table, so a space added there fails this test until
    // mix's help names it and --in accepts it.
    for (const tonegrid::spaces::CssName& css : tonegrid::spaces::CssNames()) {
        const std::string name(css.name);
        EXPECT_TRUE(mixHelp.contains(name)) << name;
        EXPECT_EQ(RunCommand("mix", {"--in", name.c_str(), "red", "blue"}).status, cli::ExitOk) << name;
        if (tonegrid::spaces::Info(css.space).predefined) {
            EXPECT_TRUE(help.contains(name)) << name;  // a color() form of --to
        }
    }
    // The cast relies on the forms being numbered without gaps from 0 to TextFormCount - 1.
    for (std::size_t i = 0; i < tonegrid::colourtext::TextFormCount; ++i) {
        const auto form = static_cast<tonegrid::colourtext::TextForm>(i);
        EXPECT_TRUE(help.contains(std::string(tonegrid::colourtext::TextFormName(form)))) << i;
    }
}

TEST(DeriveCommandsTest, HaveHelp)
{
    // The literals become std::string so that the name can be joined to the usage text below; the
    // space after it requires something to follow the command's name.
    for (const std::string name : {"mix", "steps", "adjust", "textcolor"}) {
        const Outcome run = RunCommand(name, {"--help"});
        EXPECT_EQ(run.status, cli::ExitOk);
        EXPECT_EQ(run.out.rfind("Usage: tonegrid " + name + " ", 0), 0u) << run.out;
    }
}

}  // namespace
