// CSS custom properties: names made identifiers, declarations read back from
// a style sheet as people write them.
#include <gtest/gtest.h>
#include "palette/formats.h"

namespace {

using palette::Format;
using palette::Palette;

// Writes a list of colours as CSS and reads a hand-made sheet back, comparing whole results. The
// writing test picks names that collide, are empty or hold characters an identifier can't, so the
// expected text spells out the naming rules. The reading test feeds loosely formed CSS and expects
// one palette, named by the caller and holding only the custom properties.
TEST(Css, WritesARootBlockWithValidUniqueIdentifiers)
{
    const std::vector<Palette> palettes{{"",
                                         "x",
                                         {{"Bright Red", {255, 0, 0}},
                                          {"bright red", {254, 0, 0}},
                                          {"", {0, 0, 0}},
                                          {"  a/b: c; {d}  ", {1, 2, 3}},
                                          {"2nd", {4, 5, 6}},
                                          {"Bright-Red", {7, 8, 9}},
                                          {"Grün_ton", {10, 11, 12}},
                                          {"---", {13, 14, 15}}}}};
    // Runs of spaces and punctuation become one hyphen, and those at the ends go. A repeated name
    // gets the count of its uses: Bright-Red is the sixth colour but the third bright-red, so it
    // ends in -3. A name with nothing left takes its position instead, as in colour-8 for "---".
    EXPECT_EQ(palette::Write(Format::Css, palettes), ":root {\n"
                                                     "  --bright-red: #ff0000;\n"
                                                     "  --bright-red-2: #fe0000;\n"
                                                     "  --colour-3: #000000;\n"
                                                     "  --a-b-c-d: #010203;\n"
                                                     "  --2nd: #040506;\n"
                                                     "  --bright-red-3: #070809;\n"
                                                     "  --grün_ton: #0a0b0c;\n"
                                                     "  --colour-8: #0d0e0f;\n"
                                                     "}\n");
}

TEST(Css, ReadsCustomPropertiesFromAnyBlockSkippingCommentsAndOtherDeclarations)
{
    // The last declaration of a block may lack its semicolon, and --loose stands outside any
    // block.
    const std::string sheet = "/* theme colours; from the designer */\n"
                              ":root {\n"
                              "  --brand: #3366cc;\n"
                              "  font-size: 12px;\n"
                              "  --accent:rgb(255 0 0) !important\n"
                              "}\n"
                              ".dark { color: red; --surface : hsl(0 0% 10%); /* --gone: #fff; */ }\n"
                              "--loose: white;";
    const std::vector<Palette> read = palette::Read(Format::Css, sheet, "theme");
    ASSERT_EQ(read.size(), 1u);
    // The 10% grey is 25.5 of 255 and rounds up to 26.
    EXPECT_EQ(read[0], (Palette{"",
                                "theme",
                                {{"brand", {51, 102, 204}},
                                 {"accent", {255, 0, 0}},
                                 {"surface", {26, 26, 26}},
                                 {"loose", {255, 255, 255}}}}));
}

}  // namespace
