// Adobe Swatch Exchange files built here from the format's public
// description, as other programs write them: groups, RGB, CMYK and Gray
// entries, spot and global colours, names beyond the BMP.
#include <gtest/gtest.h>
#include <bit>
#include <cstdint>
#include <string>
#include "ase_builder.h"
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
