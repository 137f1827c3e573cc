// tonegrid's options: what a command line asks for, and which are usage errors.
#include <gtest/gtest.h>

#include <string>
#include <vector>
#include "cli/options.h"

namespace {

// Puts a program name in front, as in a real argv, so the cases list only what a user would type
// after it. The vector is taken by value because it is changed here.
cli::ParsedOptions Parse(std::vector<const char*> arguments)
{
    arguments.insert(arguments.begin(), "tonegrid");
    return cli::ParseOptions(static_cast<int>(arguments.size()), arguments.data());
}

using Kind = cli::Source::Kind;

TEST(OptionsTest, ColoursAndSpectralSourcesKeepTheirOrder)
{
    // Covers both spellings of a value, --kelvin 6500 and --wavelength=580, mixed with plain
    // colours. After "--" everything is a colour text, even words that begin with a dash.
    const cli::ParsedOptions parsed =
        Parse({"#3366cc", "--kelvin", "6500", "--json", "red", "--wavelength=580", "--gamma", "0.8", "--",
               "--not-an-option", "-"});
    // An empty error is what marks success; the options are not worth checking otherwise.
    ASSERT_EQ(parsed.error, "");
    const cli::Options& o = parsed.options;
    EXPECT_EQ(o.format, cli::OutputFormat::Json);
    EXPECT_EQ(o.gamma, 0.8);
    // --json and --gamma with its value set options and add no source, which leaves six.
    ASSERT_EQ(o.sources.size(), 6u);
    const std::vector<std::tuple<Kind, std::string, double>> expected{
        {Kind::Text, "#3366cc", 0},     {Kind::Kelvin, "6500", 6500},       {Kind::Text, "red", 0},
        {Kind::Wavelength, "580", 580}, {Kind::Text, "--not-an-option", 0}, {Kind::Text, "-", 0}};
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(o.sources[i].kind, std::get<0>(expected[i])) << i;
        EXPECT_EQ(o.sources[i].text, std::get<1>(expected[i])) << i;
        // A text source has no number to compare; the 0 in its expected tuple only fills the
        // place.
        if (o.sources[i].kind != Kind::Text) {
            EXPECT_EQ(o.sources[i].value, std::get<2>(expected[i])) << i;
        }
    }
}

TEST(OptionsTest, NoArgumentsReadsStandardInputAsBlocks)
{
    // An empty command line is not an error: the empty source list, with Block format and gamma 1,
    // is the default request.
    const cli::ParsedOptions parsed = Parse({});
    EXPECT_EQ(parsed.error, "");
    EXPECT_TRUE(parsed.options.sources.empty());
    EXPECT_EQ(parsed.options.format, cli::OutputFormat::Block);
    EXPECT_EQ(parsed.options.gamma, 1.0);
    EXPECT_FALSE(parsed.options.help);
    EXPECT_FALSE(parsed.options.version);
    EXPECT_TRUE(Parse({"-h"}).options.help);
    EXPECT_TRUE(Parse({"--help"}).options.help);
    EXPECT_TRUE(Parse({"--version"}).options.version);
}

TEST(OptionsTest, RangeEndsAreAccepted)
{
    // Both ends of the wavelength and kelvin ranges belong to them, and so does gamma's upper end
    // of 10. Gamma has no smallest value, only the rule that it is above 0, so 1e-3 stands in for
    // the low end and also shows that exponents are read.
    for (const auto& arguments : std::vector<std::vector<const char*>>{{"--wavelength", "380"},
                                                                       {"--wavelength", "780"},
                                                                       {"--wavelength", "512.5"},
                                                                       {"--kelvin", "1000"},
                                                                       {"--kelvin=11000"},
                                                                       {"--gamma", "10"},
                                                                       {"--gamma", "1e-3"}}) {
        EXPECT_EQ(Parse(arguments).error, "") << arguments[0];
    }
}

TEST(OptionsTest, UsageErrorsSayWhat)
{
    // Messages are compared whole. An option that takes a value is named without it, so
    // --kelvin=11001 is reported as '--kelvin', while an unknown option is quoted entire, as in
    // '--json=yes'. Trailing letters, an empty value, nan and inf all count as not being a number
    // in the range.
    const std::vector<std::pair<std::vector<const char*>, std::string>> cases{
        {{"--frobnicate"}, "unknown option '--frobnicate'"},
        {{"-x"}, "unknown option '-x'"},
        {{"--json=yes"}, "unknown option '--json=yes'"},
        {{"--wavelength"}, "option '--wavelength' needs a value"},
        {{"red", "--kelvin"}, "option '--kelvin' needs a value"},
        {{"--wavelength", "379.9"}, "option '--wavelength': '379.9' is not a number 380 to 780"},
        {{"--wavelength", "781"}, "option '--wavelength': '781' is not a number 380 to 780"},
        {{"--wavelength", "green"}, "option '--wavelength': 'green' is not a number 380 to 780"},
        {{"--wavelength", "500nm"}, "option '--wavelength': '500nm' is not a number 380 to 780"},
        {{"--wavelength", ""}, "option '--wavelength': '' is not a number 380 to 780"},
        {{"--wavelength", "nan"}, "option '--wavelength': 'nan' is not a number 380 to 780"},
        {{"--kelvin", "999"}, "option '--kelvin': '999' is not a number 1000 to 11000"},
        {{"--kelvin=11001"}, "option '--kelvin': '11001' is not a number 1000 to 11000"},
        {{"--kelvin", "inf"}, "option '--kelvin': 'inf' is not a number 1000 to 11000"},
        {{"--gamma", "0"}, "option '--gamma': '0' is not a number above 0 and at most 10"},
        {{"--gamma", "-1"}, "option '--gamma': '-1' is not a number above 0 and at most 10"},
        {{"--gamma", "10.5"}, "option '--gamma': '10.5' is not a number above 0 and at most 10"},
    };
    for (const auto& [arguments, error] : cases) EXPECT_EQ(Parse(arguments).error, error) << arguments[0];
}

TEST(OptionsTest, VersionNamesProgramAndLibrary)
{
    // The version text is two lines, each ended by a newline, and the second is the library's own
    // version constant, so the test follows it when it changes.
    EXPECT_EQ(cli::VersionText(), std::string("tonegrid (Huebench 2.0)\n") + tonegrid::LibraryVersion + "\n");
    EXPECT_NE(cli::HelpText().find("Usage: tonegrid [options] [COLOUR...]"), std::string::npos);
}

}  // namespace
