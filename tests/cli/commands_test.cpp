// tonegrid's commands (contrast, simulate, name) run as main runs them, on
// temporary files for the streams: their output against the library, their
// usage errors, and colours read from standard input.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>
#include "cli/commands.h"
#include "cli/convert.h"
#include "colour/colourtext.h"
#include "colour/contrast.h"
#include "colour/detail/namedcolours.h"
#include "colour/names.h"
#include "colour/vision.h"
#include "json_reader.h"
#include "command_run.h"
#include "stream_files.h"

namespace {

using clitest::Contents;
using clitest::File;
using clitest::Lines;

using clitest::Outcome;
using clitest::RunCommand;

// One JSON line read strictly, its members by name.
struct JsonLine {
    // Keeps its default value when the line does not parse, so later lookups report missing
    // members and the test carries on.
    jsontest::Value value;

    // A bad line is recorded as a failure without ending the test, since a constructor cannot use
    // the ASSERT macros, which return from the function.
    explicit JsonLine(const std::string& line)
    {
        auto read = jsontest::Reader(line).ReadDocument();
        EXPECT_TRUE(read.has_value()) << "not JSON: " << line;
        if (read) value = *read;
    }
    // Searches the members in the order they were read, so the first of two members with the same
    // name would win.
    const jsontest::Value& operator[](const std::string& name) const
    {
        // Static, because the function returns a reference that has to outlive the call when no
        // member matches.
        static const jsontest::Value missing;
        for (const auto& [key, member] : value.members)
            if (key == name) return member;
        // Records the failure and still returns a value, so a chained use such as
        // Number(json["ratio"]) stays defined.
        ADD_FAILURE() << "no member " << name;
        return missing;
    }
};

// Turns the number's text back into a double. The tests then compare with EXPECT_EQ and no
// tolerance, which works only while the JSON carries enough digits to read back to the same
// double.
double Number(const jsontest::Value& v)
{
    EXPECT_EQ(v.kind, jsontest::Value::Kind::Number) << v.text;
    return std::strtod(v.text.c_str(), nullptr);
}

// For texts known to be colours: the parse outcome is not checked here, so a mistyped literal
// would go unnoticed at this point.
tonegrid::TColorRGB Colour(const char* text) { return tonegrid::colourtext::ParseColour(text).color; }

// A first word that was both a command and a colour would be ambiguous, so the two sets are
// checked against each other from both sides.
TEST(CommandsTest, FirstWordSelectsACommandAndNoColourIsNamedLikeOne)
{
    for (const cli::Command& command : cli::Commands()) {
        // Compares addresses: the lookup must return the entry of the table that Commands() gives,
        // not a copy of it.
        EXPECT_EQ(cli::FindCommand(command.name), &command);
        EXPECT_FALSE(tonegrid::colourtext::ParseColour(command.name)) << command.name;
        EXPECT_NE(cli::CommandsHelpText().find("tonegrid " + std::string(command.synopsis)),
                  std::string::npos);
    }
    // The reverse check, from the table of colour names to the commands.
    for (const auto& named : tonegrid::colourtext::detail::NamedColours)
        EXPECT_EQ(cli::FindCommand(named.name), nullptr);
    // Command words are case-sensitive, unlike colour names, which are read in any case.
    EXPECT_EQ(cli::FindCommand("Contrast"), nullptr);
}

TEST(CommandsTest, ContrastSimulateAndNameHaveHelp)
{
    for (const std::string name : {"contrast", "simulate", "name"}) {
        const Outcome run = RunCommand(name, {"--help"});
        EXPECT_EQ(run.status, cli::ExitOk);
        // rfind with position 0 can match only at the start of the text, so this is a "starts
        // with" test; the same form is used for the error messages below.
        EXPECT_EQ(run.out.rfind("Usage: tonegrid " + name + " ", 0), 0u) << run.out;
        EXPECT_EQ(run.err, "");
    }
}

// #777 on white has a ratio of 4.47, which sits between two limits: it fails the 4.5 ones and
// passes the 3 ones, so both verdicts appear in one block.
TEST(ContrastCommandTest, ReadableBlock)
{
    const Outcome run = RunCommand("contrast", {"#777", "white"});
    EXPECT_EQ(run.status, cli::ExitOk);
    EXPECT_EQ(run.err, "");
    // The Lc figure is formatted from the library's own result, so the block is compared with what
    // the library computes.
    char lc[16];
    std::snprintf(lc, sizeof lc, "%.1f", tonegrid::contrast::ApcaLc(Colour("#777"), Colour("white")));
    EXPECT_EQ(run.out, "Foreground:      #777 (#777777)\n"
                       "Background:      white (#FFFFFF)\n"
                       "Contrast ratio:  4.47:1\n"
                       "AA normal text:  fail (at least 4.5:1)\n"
                       "AA large text:   pass (at least 3:1)\n"
                       "AAA normal text: fail (at least 7:1)\n"
                       "AAA large text:  fail (at least 4.5:1)\n"
                       "Non-text:        pass (at least 3:1)\n"
                       "APCA Lc:         " +
                           std::string(lc) + " (APCA-W3 0.1.9)\n\n");
    // Pins the library's figure as well; without it, a change in the library would alter both
    // sides of the comparison above and pass.
    EXPECT_STREQ(lc, "71.1");
}

// The pair is chosen for a ratio between 4.4999 and 4.5, where rounding would hide that it misses
// the AA limit.
TEST(ContrastCommandTest, JsonNumbersAreUnrounded)
{
    const Outcome run = RunCommand("contrast", {"--json", "#A06866", "#fff"});
    ASSERT_EQ(run.status, cli::ExitOk);
    const std::vector<std::string> lines = Lines(run.out);
    ASSERT_EQ(lines.size(), 1u);
    const JsonLine json(lines[0]);
    EXPECT_EQ(json["foreground"].text, "#A06866");
    EXPECT_EQ(json["background_hex"].text, "#FFFFFF");
    const double ratio = Number(json["ratio"]);
    EXPECT_EQ(ratio, tonegrid::contrast::ContrastRatio(Colour("#A06866"), Colour("#fff")));
    EXPECT_LT(ratio, 4.5);
    EXPECT_GT(ratio, 4.4999);
    // The readable ratio is cut, not rounded: two rounded decimals would give 4.50:1 beside a
    // failed 4.5 limit.
    EXPECT_EQ(json["ratio_text"].text, "4.49:1");
    EXPECT_EQ(json["aa_normal"].text, "false");
    EXPECT_EQ(json["aa_large"].text, "true");
    EXPECT_EQ(json["aaa_normal"].text, "false");
    EXPECT_EQ(json["aaa_large"].text, "false");
    EXPECT_EQ(json["non_text"].text, "true");
    EXPECT_EQ(Number(json["apca_lc"]), tonegrid::contrast::ApcaLc(Colour("#A06866"), Colour("#fff")));
    EXPECT_EQ(json["apca_version"].text, "APCA-W3 0.1.9");
}

// Six lines give three results and two errors. The blank line is skipped; the third is split at
// the comma between the colours and not at those inside the parentheses, and loses its spaces and
// CR; the last is split at a tab and has no line end.
TEST(ContrastCommandTest, PairsFromStandardInput)
{
    const Outcome run = RunCommand("contrast", {"--json"},
                                   "black white\n"
                                   "\n"
                                   "  rgb(0, 0, 0) ,  hsl(0 0% 100%)  \r\n"
                                   "red\n"
                                   "#123 nope\n"
                                   "#fff\t#888");
    // A bad line does not stop the run: the pair after both bad lines is still reported, and the
    // status tells that something was refused.
    EXPECT_EQ(run.status, cli::ExitNotAColour);
    // The character position counts within the refused colour, not within the line: "nope" starts
    // at character 6 of its line but is reported at character 1.
    EXPECT_EQ(run.err, "tonegrid: not a colour pair: red: expected two colours, found 1\n"
                       "tonegrid: not a colour: nope: expected a colour name at character 1\n");
    const std::vector<std::string> lines = Lines(run.out);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(Number(JsonLine(lines[0])["ratio"]), 21);
    EXPECT_EQ(JsonLine(lines[1])["foreground"].text, "rgb(0, 0, 0)");
    EXPECT_EQ(JsonLine(lines[1])["background"].text, "hsl(0 0% 100%)");
    EXPECT_EQ(Number(JsonLine(lines[1])["ratio"]), 21);
    // The sign shows the polarity: a light foreground on a darker background gives a negative Lc,
    // while the grey on white above gave a positive one.
    EXPECT_EQ(Number(JsonLine(lines[2])["apca_lc"]), -68.54146436644962);
}

TEST(ContrastCommandTest, UsageErrors)
{
    // Too few colours, too many, an option that does not exist, and an option that belongs to
    // simulate.
    const std::vector<std::vector<const char*>> cases{{"#000"},
                                                      {"#000", "#fff", "#888"},
                                                      {"--frobnicate", "#000", "#fff"},
                                                      {"--severity", "1", "#000", "#fff"}};
    for (const auto& arguments : cases) {
        const Outcome run = RunCommand("contrast", arguments);
        EXPECT_EQ(run.status, cli::ExitUsage) << arguments.size();
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(run.err.rfind("tonegrid: ", 0), 0u) << run.err;
        EXPECT_NE(run.err.find("(see tonegrid contrast --help)\n"), std::string::npos) << run.err;
    }
    // With the right number of arguments, an unreadable colour gets its own status and no help
    // hint is expected, and the good first colour produces no output.
    const Outcome bad = RunCommand("contrast", {"#000", "#12345"});
    EXPECT_EQ(bad.status, cli::ExitNotAColour);
    EXPECT_EQ(bad.out, "");
    EXPECT_EQ(bad.err.rfind("tonegrid: not a colour: #12345: ", 0), 0u) << bad.err;
}

TEST(SimulateCommandTest, JsonBesideTheInput)
{
    // Passes one option with its value as a separate argument and the other with "=", so both
    // spellings are covered.
    const Outcome run =
        RunCommand("simulate", {"--json", "--deficiency", "deutan", "--severity=0.45", "#3366cc", "red"});
    ASSERT_EQ(run.status, cli::ExitOk) << run.err;
    const std::vector<std::string> lines = Lines(run.out);
    ASSERT_EQ(lines.size(), 2u);
    const JsonLine first(lines[0]);
    EXPECT_EQ(first["input"].text, "#3366cc");
    EXPECT_EQ(first["hex"].text, "#3366CC");
    EXPECT_EQ(first["deficiency"].text, "deutan");
    EXPECT_EQ(Number(first["severity"]), 0.45);
    EXPECT_EQ(first["simulated"].text, tonegrid::colourtext::FormatHex(tonegrid::vision::Simulate(
                                           Colour("#3366cc"), tonegrid::vision::Deficiency::Deutan, 0.45)));
    // Guards the comparison above: it would also hold if neither the library nor the command
    // changed the colour.
    EXPECT_NE(first["simulated"].text, "#3366CC");
}

// Covers both ends of the severity range: left out it counts as 1, and 0 must give back the input
// colour.
TEST(SimulateCommandTest, DefaultSeverityIsTheDichromatAndZeroChangesNothing)
{
    const Outcome full = RunCommand("simulate", {"--deficiency", "protan", "red"});
    ASSERT_EQ(full.status, cli::ExitOk);
    EXPECT_EQ(full.out, "Input:           red\n"
                        "HTML hex:        #FF0000\n"
                        "Simulated:       " +
                            tonegrid::colourtext::FormatHex(tonegrid::vision::Simulate(
                                {255, 0, 0}, tonegrid::vision::Deficiency::Protan, 1)) +
                            " (protan, severity 1)\n\n");
    // No colour among the arguments, so the colours come from standard input, with a bad line in
    // the middle and spaces around the last one.
    const Outcome none = RunCommand("simulate", {"--json", "--deficiency=tritan", "--severity", "0"},
                                    "#3366cc\nnot-a-colour\n  orange  \n");
    EXPECT_EQ(none.status, cli::ExitNotAColour);
    EXPECT_EQ(none.err.rfind("tonegrid: not a colour: not-a-colour: ", 0), 0u) << none.err;
    const std::vector<std::string> lines = Lines(none.out);
    ASSERT_EQ(lines.size(), 2u);
    for (const std::string& line : lines)
        EXPECT_EQ(JsonLine(line)["simulated"].text, JsonLine(line)["hex"].text);
    // The second result belongs to the third line: the refused line leaves no gap in the output,
    // and the echoed input has lost its spaces.
    EXPECT_EQ(JsonLine(lines[1])["input"].text, "orange");
}

// Far more than one read of standard input: lines cut by the reads come out
// whole, once each and in order.
TEST(SimulateCommandTest, LongInputKeepsEveryLineInOrder)
{
    std::string input;
    std::vector<std::string> hex;
    char text[16];
    for (int i = 0; i < 30000; ++i) {
        // The unsigned product wraps modulo 2^32 and its top 24 bits become the colour, which
        // scatters the values: i = 1 gives #9E3779. A lost, doubled or swapped line therefore
        // shows up as a mismatch.
        const unsigned v = i * 2654435761u >> 8 & 0xFFFFFF;
        std::snprintf(text, sizeof text, "#%06X", v);
        hex.emplace_back(text);
        // Leading spaces on every seventh line and CRLF on every fifth must both be stripped, or
        // the echoed input would differ from the hex code.
        input.append(i % 7 == 0 ? "  " : "").append(text).append(i % 5 == 0 ? "\r\n" : "\n");
    }
    const Outcome run =
        RunCommand("simulate", {"--json", "--deficiency", "protan", "--severity", "0"}, input);
    ASSERT_EQ(run.status, cli::ExitOk) << run.err;
    const std::vector<std::string> lines = Lines(run.out);
    ASSERT_EQ(lines.size(), hex.size());
    for (std::size_t i = 0; i < lines.size(); ++i) {
        // One string serves for all three colours: the inputs are upper-case hex already, and
        // severity 0 leaves them unchanged. ASSERT stops at the first difference, since one lost
        // line would make all later ones differ.
        ASSERT_EQ(lines[i], "{\"input\":\"" + hex[i] + "\",\"hex\":\"" + hex[i] +
                                "\",\"deficiency\":\"protan\",\"severity\":0,\"simulated\":\"" + hex[i] +
                                "\"}")
            << i;
    }
}

TEST(SimulateCommandTest, UsageErrors)
{
    // In order: no deficiency, an unknown deficiency, a severity above 1, one below 0, one that is
    // not a number, an option without its value, and an unknown option.
    const std::vector<std::vector<const char*>> cases{
        {"red"},
        {"--deficiency", "protanopia", "red"},
        {"--deficiency", "protan", "--severity", "1.01", "red"},
        {"--deficiency", "protan", "--severity", "-0.1", "red"},
        {"--deficiency", "protan", "--severity", "nan", "red"},
        {"--deficiency", "protan", "--severity"},
        {"--deficiency", "protan", "--gamma", "2", "red"},
    };
    for (const auto& arguments : cases) {
        const Outcome run = RunCommand("simulate", arguments);
        EXPECT_EQ(run.status, cli::ExitUsage) << arguments[1];
        EXPECT_EQ(run.out, "");
        // One message per run, even where an argument list could give rise to several.
        EXPECT_EQ(Lines(run.err).size(), 1u) << run.err;
        EXPECT_NE(run.err.find("(see tonegrid simulate --help)"), std::string::npos) << run.err;
    }
}

// Reads the members of each match by index, so the test also fixes their order: name, hex code,
// delta_e_ok, exact.
TEST(NameCommandTest, NearestInBothListsAsJson)
{
    const Outcome run = RunCommand("name", {"--json", "red", "#FE0101"});
    ASSERT_EQ(run.status, cli::ExitOk);
    const std::vector<std::string> lines = Lines(run.out);
    ASSERT_EQ(lines.size(), 2u);
    const JsonLine exact(lines[0]);
    EXPECT_EQ(exact["css"].members[0].second.text, "red");
    EXPECT_EQ(exact["css"].members[3].first, "exact");
    EXPECT_EQ(exact["css"].members[3].second.text, "true");
    EXPECT_EQ(exact["color_name_list"].members[0].second.text, "Red");
    const JsonLine near(lines[1]);
    // #FE0101 is one step off pure red in each channel, so the nearest name is red at a small
    // distance, and "exact" has to be false.
    const tonegrid::names::NameMatch match =
        tonegrid::names::Nearest({0xFE, 1, 1}, tonegrid::names::NameList::Css);
    EXPECT_EQ(near["css"].members[0].second.text, "red");
    EXPECT_EQ(near["css"].members[1].second.text, "#FF0000");
    EXPECT_EQ(near["css"].members[2].first, "delta_e_ok");
    EXPECT_EQ(Number(near["css"].members[2].second), match.deltaEOK);
    EXPECT_EQ(near["css"].members[3].second.text, "false");
}

TEST(NameCommandTest, ReadableBlockAndStandardInput)
{
    // Cyan has the same value as aqua in CSS, so the expected block also fixes which of the two
    // names is reported.
    const Outcome run = RunCommand("name", {}, "aqua\n#12345\n");
    EXPECT_EQ(run.status, cli::ExitNotAColour);
    // The second name is taken from the library, so the test does not depend on the word that list
    // uses for the colour.
    EXPECT_EQ(run.out, "Input:           aqua\n"
                       "HTML hex:        #00FFFF\n"
                       "CSS name:        aqua (#00FFFF, exact)\n"
                       "Colour name:     " +
                           std::string(tonegrid::names::Nearest({0, 255, 255},
                                                                tonegrid::names::NameList::ColorNameList)
                                           .named.name) +
                           " (#00FFFF, exact)\n\n");
    EXPECT_EQ(run.err.rfind("tonegrid: not a colour: #12345: ", 0), 0u) << run.err;
}

}  // namespace
