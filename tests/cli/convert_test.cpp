// tonegrid's run over many lines: the input is cut into blocks converted on
// several threads, and the reports must still come out whole, once each and
// in input order, with the errors in order too.
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>
#include "cli/convert.h"
#include "stream_files.h"
#include "colour/tonegrid.h"

namespace {

using clitest::Contents;
using clitest::File;
using clitest::Lines;
using clitest::TempFileWith;

// Runs cli::Convert on temporary files and compares its JSON and error streams with lists built
// beside the input. The large case depends on pushing an expectation at the moment its line is
// appended, so the position in the list is the expected order. The other cases cover input without
// any colour and sources given through the options, which are checked against direct library
// calls.
TEST(ConvertTest, ManyBlocksComeOutWholeAndInOrder)
{
    // 60 000 colours (far more than one block), with blank lines, CRLF ends,
    // bad lines scattered through, one bad line longer than a block, and no
    // line end after the last colour.
    std::string input;
    // Output and errors go to separate streams, so each order is checked on its own: 60001 colours
    // and 8 errors.
    std::vector<std::string> expectedHex, expectedErrors;
    char text[16];
    for (int i = 0; i < 60000; ++i) {
        const int v = i * 2654435761u >> 8 & 0xFFFFFF;
        // Written in lower case but expected in upper case, so the hex field has to be formatted
        // from the colour rather than copied from the input.
        std::snprintf(text, sizeof text, "#%06x", v);
        input += text;
        input += i % 7 == 0 ? "\r\n" : "\n";
        std::snprintf(text, sizeof text, "#%06X", v);
        expectedHex.push_back(text);
        // True for i = 4500, 13500 and so on up to 58500, seven bad lines in all.
        if (i % 9000 == 4500) {
            input += "  \n\nnot-a-colour-" + std::to_string(i) + "\n";
            expectedErrors.push_back("tonegrid: not a colour: not-a-colour-" + std::to_string(i) + ": ");
        }
        // Falls between the bad lines of 22500 and 31500, so its error has to appear fourth among
        // the eight.
        if (i == 30000) {
            input += std::string(200000, 'x') + "\n";
            expectedErrors.push_back("tonegrid: not a colour: " + std::string(200000, 'x') + ": ");
        }
    }
    input += "white";
    expectedHex.push_back("#FFFFFF");

    cli::Options options;
    options.format = cli::OutputFormat::Json;
    const File in = TempFileWith(input);
    const File out(std::tmpfile()), err(std::tmpfile());
    EXPECT_EQ(cli::Convert(options, in.get(), out.get(), err.get()), cli::ExitNotAColour);

    const std::vector<std::string> lines = Lines(Contents(out.get()));
    ASSERT_EQ(lines.size(), expectedHex.size());
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::size_t at = lines[i].find("\"hex\":\"");
        ASSERT_NE(at, std::string::npos) << lines[i];
        // The key with its quotes and colon is 7 characters long, and so is the value: "#" and six
        // digits.
        ASSERT_EQ(lines[i].substr(at + 7, 7), expectedHex[i]) << "line " << i;
    }
    const std::vector<std::string> errors = Lines(Contents(err.get()));
    ASSERT_EQ(errors.size(), expectedErrors.size());
    // Only the start is compared, up to the colon after the refused text; the wording of the
    // reason is left open.
    for (std::size_t i = 0; i < errors.size(); ++i)
        EXPECT_EQ(errors[i].substr(0, expectedErrors[i].size()), expectedErrors[i]) << "error " << i;
}

TEST(ConvertTest, EmptyAndBlankInputGiveNothing)
{
    // Blank lines are not refused colours, so even input with nothing to convert ends with ExitOk.
    for (const std::string input : {"", "\n", "  \t \r\n\n   "}) {
        const File in = TempFileWith(input);
        const File out(std::tmpfile()), err(std::tmpfile());
        EXPECT_EQ(cli::Convert(cli::Options{}, in.get(), out.get(), err.get()), cli::ExitOk);
        EXPECT_EQ(Contents(out.get()), "");
        EXPECT_EQ(Contents(err.get()), "");
    }
}

// The spectral options give the library's colours for their values with the
// run's gamma, in the order given among the colour arguments.
TEST(ConvertTest, SpectralSourcesUseTheLibraryWithTheGamma)
{
    using Kind = cli::Source::Kind;
    // Each gamma gets a run of its own, because the option applies to all sources of a run.
    for (const double gamma : {tonegrid::DefaultGamma, 0.5, 2.5}) {
        cli::Options options;
        options.format = cli::OutputFormat::Json;
        options.gamma = gamma;
        // A source holds its kind, its text and its value. The text is what the report echoes, as
        // in --wavelength=380, and the number goes to the library. For navy the text is the colour
        // and the 0 is unused by the expectation, which stays the same for each gamma.
        options.sources = {{Kind::Wavelength, "380", 380},
                           {Kind::Text, "navy", 0},
                           {Kind::Wavelength, "455.5", 455.5},
                           {Kind::Kelvin, "1000", 1000},
                           {Kind::Kelvin, "11000", 11000}};
        const std::vector<tonegrid::TColorRGB> expected{tonegrid::WavelengthToRGB(380, gamma),
                                                        {0, 0, 128},
                                                        tonegrid::WavelengthToRGB(455.5, gamma),
                                                        tonegrid::BlackBodyToRGB(1000, gamma),
                                                        tonegrid::BlackBodyToRGB(11000, gamma)};
        const std::vector<std::string> inputs{"--wavelength=380", "navy", "--wavelength=455.5",
                                              "--kelvin=1000", "--kelvin=11000"};
        // Standard input is left empty; the colours come from options.sources alone.
        const File in(std::tmpfile()), out(std::tmpfile()), err(std::tmpfile());
        EXPECT_EQ(cli::Convert(options, in.get(), out.get(), err.get()), cli::ExitOk);
        const std::vector<std::string> lines = Lines(Contents(out.get()));
        ASSERT_EQ(lines.size(), expected.size());
        for (std::size_t i = 0; i < lines.size(); ++i) {
            char hex[8];
            std::snprintf(hex, sizeof hex, "#%02X%02X%02X", expected[i].red, expected[i].green,
                          expected[i].blue);
            // Compares the line up to the end of the hex field: 11 + 16 makes the 27 characters
            // around the input text, 10 before it and 17 after it, counting the 7 of the hex code.
            EXPECT_EQ(lines[i].substr(0, 11 + inputs[i].size() + 16),
                      "{\"input\":\"" + inputs[i] + "\",\"hex\":\"" + hex + "\"")
                << "gamma " << gamma;
        }
        EXPECT_EQ(Contents(err.get()), "");
    }
}

}  // namespace
