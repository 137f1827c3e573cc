// Adobe Swatch Exchange files built here from the format's public
// description, as other programs write them: groups, RGB, CMYK and Gray
// entries, spot and global colours, names beyond the BMP.
#include <gtest/gtest.h>
#include <bit>
#include <cstdint>
#include <initializer_list>
#include <string>
#include "ase_builder.h"
#include "colour/colourtext.h"
#include "palette/formats.h"

namespace {

using palette::Format;
using palette::Palette;
using palette_test::AseBuilder;

TEST(Ase, ReadsGroupsAndRgbCmykAndGrayEntries)
{
    AseBuilder file;
    file.Colour(u"Loose", "RGB ", {0.2f, 0.4f, 0.8f}, 0)
        .GroupStart(u"Print")
        .Colour(u"Cyan", "CMYK", {1, 0, 0, 0}, 1)
        .Colour(u"Rich", "CMYK", {0.5f, 0.25f, 0, 0.2f}, 2)
        .Colour(u"50% grey", "Gray", {0.5f}, 2)
        .GroupEnd()
        .GroupStart(u"\U0001F3A8 art")
        .Colour(u"Clamped", "RGB ", {-0.5f, 1.5f, 0.5f}, 2)
        .GroupEnd();
    const std::vector<Palette> read = palette::Read(Format::Ase, file.Bytes(), "swatches");
    ASSERT_EQ(read.size(), 3u);
    EXPECT_EQ(read[0], (Palette{"", "swatches", {{"Loose", {51, 102, 204}}}}));
    // CMYK naively: 255 (1 - C)(1 - K): 0.5, 0.75, 1 of 0.8 → 102, 153, 204.
    EXPECT_EQ(read[1],
              (Palette{"",
                       "Print",
                       {{"Cyan", {0, 255, 255}}, {"Rich", {102, 153, 204}}, {"50% grey", {128, 128, 128}}}}));
    EXPECT_EQ(read[2], (Palette{"", "🎨 art", {{"Clamped", {0, 255, 128}}}}));
}

// LAB swatches hold L* divided by 100, then a* and b* as they are (CIELAB
// under D50); each reads as the same figures in lab() read.
TEST(Ase, ReadsLabEntriesAsLabTextReads)
{
    struct Case {
        std::initializer_list<float> values;
        const char* text;
    };
    const Case cases[] = {
        {{0.5f, 20, -30}, "lab(50 20 -30)"},
        {{1, 0, 0}, "lab(100 0 0)"},
        {{0, 0, 0}, "lab(0 0 0)"},
        {{0.62f, 60, 75}, "lab(62 60 75)"},
        {{0.5f, 120, -120}, "lab(50 120 -120)"},  // outside sRGB: gamut-mapped
        {{1.4f, -10, 10}, "lab(140 -10 10)"},  // L beyond 100 clamped alike
    };
    AseBuilder file;
    for (const Case& c : cases) file.Colour(u"x", "LAB ", c.values, 2);
    const std::vector<Palette> read = palette::Read(Format::Ase, file.Bytes(), "lab");
    ASSERT_EQ(read.size(), 1u);
    ASSERT_EQ(read[0].colours.size(), std::size(cases));
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const tonegrid::colourtext::ParseResult text = tonegrid::colourtext::ParseColour(cases[i].text);
        ASSERT_TRUE(text.ok) << cases[i].text;
        EXPECT_EQ(read[0].colours[i].rgb, text.color) << cases[i].text;
    }
    EXPECT_NE(read[0].colours[0].rgb, read[0].colours[2].rgb);
}

TEST(Ase, SkipsUnknownBlocksAndExtraBytesAndReadsAnEmptyFile)
{
    AseBuilder file;
    file.Block(0x0042, std::string("\x01\x02\x03", 3)).Colour(u"x", "RGB ", {1, 1, 1}, 2, "extra");
    EXPECT_EQ(palette::Read(Format::Ase, file.Bytes(), "f"),
              (std::vector<Palette>{{"", "f", {{"x", {255, 255, 255}}}}}));
    EXPECT_EQ(palette::Read(Format::Ase, AseBuilder().Bytes(), "f"), (std::vector<Palette>{{"", "f", {}}}));
}

TEST(Ase, WritesRgbEntriesWithUtf16NamesAndGroupsForNamedPalettes)
{
    const std::vector<Palette> palettes{{"", "", {{"a", {255, 0, 51}}}},
                                        {"", "G\U0001F308", {{"é", {0, 0, 0}}}}};
    AseBuilder expected;
    expected.Colour(u"a", "RGB ", {1, 0, static_cast<float>(51 / 255.0)}, 2)
        .GroupStart(u"G\U0001F308")
        .Colour(u"é", "RGB ", {0, 0, 0}, 2)
        .GroupEnd();
    EXPECT_EQ(palette::Write(Format::Ase, palettes), expected.Bytes());
}

}  // namespace
