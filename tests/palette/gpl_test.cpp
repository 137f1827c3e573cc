// GIMP palettes as GIMP 2.10 and other programs write them.
#include <gtest/gtest.h>
#include "palette/formats.h"

namespace {

using palette::Colour;
using palette::Format;
using palette::Palette;

// Reads GIMP palettes in two styles, one with full headers and one bare with CRLF line ends, and
// checks the exact text written. Reading gives one palette with an empty id, named by its Name
// line or else by the name passed to Read. Writing puts all palettes into one file.
TEST(Gpl, ReadsGimpsOwnFileWithColumnsCommentsAndNamesWithSpaces)
{
    const std::string file = "GIMP Palette\n"
                             "Name: Tango Icons\n"
                             "Columns: 3\n"
                             "#\n"
                             "# a comment line\n"
                             "252 233  79\tButter 1\n"
                             "  0   0   0\tUntitled\n"
                             "\n"
                             " 85  87  83\tAluminium  6 \n";
    // The file has its own Name line, so "tango" must not appear in the result.
    const std::vector<Palette> read = palette::Read(Format::Gpl, file, "tango");
    ASSERT_EQ(read.size(), 1u);
    // Trailing space is cut from a name, but the two spaces inside "Aluminium  6" stay.
    EXPECT_EQ(
        read[0],
        (Palette{"",
                 "Tango Icons",
                 {{"Butter 1", {252, 233, 79}}, {"Untitled", {0, 0, 0}}, {"Aluminium  6", {85, 87, 83}}}}));
}

TEST(Gpl, ReadsAFileWithoutNameOrColumnsWithCrLfAndUnnamedColours)
{
    // As older tools write it: no header lines, spaces before the name, CRLF.
    const std::string file = "GIMP Palette\r\n255 0 0 Red colour\r\n0 255 0\r\n0 0 255\t\r\n";
    const std::vector<Palette> read = palette::Read(Format::Gpl, file, "from-file");
    ASSERT_EQ(read.size(), 1u);
    EXPECT_EQ(
        read[0],
        (Palette{"", "from-file", {{"Red colour", {255, 0, 0}}, {"", {0, 255, 0}}, {"", {0, 0, 255}}}}));
}

TEST(Gpl, WritesAsGimpDoes)
{
    const std::vector<Palette> palettes{{"id", "Mine", {{"Bright red", {255, 0, 0}}, {"", {7, 80, 120}}}},
                                        {"id2", "Other", {{"two\nlines", {1, 1, 1}}}}};
    // Both palettes' colours follow under the first one's name. Channels are padded to three
    // places, an unnamed colour ends after blue with no tab, and the line break in a name becomes
    // a space, since it would otherwise start a new line of the file.
    EXPECT_EQ(palette::Write(Format::Gpl, palettes), "GIMP Palette\n"
                                                     "Name: Mine\n"
                                                     "Columns: 0\n"
                                                     "#\n"
                                                     "255   0   0\tBright red\n"
                                                     "  7  80 120\n"
                                                     "  1   1   1\ttwo lines\n");
}

}  // namespace
