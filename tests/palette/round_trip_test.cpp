// Every format writes palettes that read back as they were, as far as the
// format holds them: all of it (JSON), names and groups (ASE), or the
// colours and their names in one palette (GIMP, plain text, CSS).
#include <gtest/gtest.h>
#include <string>
#include <vector>
#include "palette/formats.h"

namespace {

using palette::Colour;
using palette::Format;
using palette::Palette;

// Writes palettes in each format, reads the text back and compares the result with what that
// format can hold. Sample() supplies the shared input and Flattened() the expected result for
// formats that keep a single palette. JSON must match fully, ASE loses ids, and CSS also changes
// names, so there the colours are compared by position. A last test checks how a format is found
// from a name or a path.
std::vector<Palette> Sample()
{
    // Covers the awkward cases: an unnamed colour, names outside ASCII with characters that need
    // surrogate pairs in UTF-16, a palette with no colours and one with no id.
    return {
        {"p-1",
         "Warm and ünïcode 🎨",
         {{"Bright red", {255, 0, 0}}, {"", {1, 2, 3}}, {"Ꮚ 日本 🌈", {250, 128, 7}}}},
        {"p-2", "Second", {}},
        {"", "Third", {{"white", {255, 255, 255}}, {"black", {0, 0, 0}}}},
    };
}

// The sample as one palette named by the file.
Palette Flattened(const std::vector<Palette>& palettes, const std::string& name)
{
    Palette one{"", name, {}};
    // A palette without colours, such as "Second", leaves no trace in the result.
    for (const Palette& p : palettes)
        one.colours.insert(one.colours.end(), p.colours.begin(), p.colours.end());
    return one;
}

TEST(PaletteRoundTrip, JsonKeepsEverything)
{
    const std::vector<Palette> palettes = Sample();
    EXPECT_EQ(palette::Read(Format::Json, palette::Write(Format::Json, palettes)), palettes);
    // No palettes at all is a valid file too, and reads back as an empty list, not as one empty
    // palette.
    EXPECT_TRUE(palette::Read(Format::Json, palette::Write(Format::Json, std::vector<Palette>{})).empty());
}

TEST(PaletteRoundTrip, AseKeepsGroupsNamesAndColoursOfEveryChannelValue)
{
    std::vector<Palette> palettes = Sample();
    for (auto& p : palettes) p.id.clear();  // ASE keeps no ids
    Palette all{"", "All values", {}};
    for (int v = 0; v < 256; ++v) {
        const auto c = static_cast<std::uint8_t>(v);
        // Green runs against red and blue, from {0, 255, 0} to {255, 0, 255}, so a swap of green
        // with a neighbour shows up. ASE holds channels as floats, and each of the 256 values must
        // round back to itself.
        all.colours.push_back({std::to_string(v), {c, static_cast<std::uint8_t>(255 - v), c}});
    }
    palettes.push_back(all);
    EXPECT_EQ(palette::Read(Format::Ase, palette::Write(Format::Ase, palettes), "file"), palettes);

    // Unnamed palettes are the colours outside any group, named by the file.
    const std::vector<Palette> loose{{"", "", {{"a", {1, 2, 3}}}}, {"", "G", {{"b", {4, 5, 6}}}}};
    const std::vector<Palette> read = palette::Read(Format::Ase, palette::Write(Format::Ase, loose), "file");
    ASSERT_EQ(read.size(), 2u);
    EXPECT_EQ(read[0], (Palette{"", "file", {{"a", {1, 2, 3}}}}));
    EXPECT_EQ(read[1], loose[1]);
}

TEST(PaletteRoundTrip, OnePaletteFormatsKeepColoursAndNames)
{
    const std::vector<Palette> palettes = Sample();
    for (const Format format : {Format::Gpl, Format::Text}) {
        SCOPED_TRACE(std::string(palette::Extension(format)));
        const std::vector<Palette> read = palette::Read(format, palette::Write(format, palettes), "file");
        ASSERT_EQ(read.size(), 1u);
        // GIMP files carry a Name line, which holds the first palette's name; plain text has none,
        // so the name passed to Read is used.
        Palette expected = Flattened(palettes, format == Format::Gpl ? palettes[0].name : "file");
        EXPECT_EQ(read[0], expected);
    }
}

TEST(PaletteRoundTrip, CssKeepsColoursInOrderUnderIdentifierNames)
{
    const std::vector<Palette> palettes = Sample();
    const std::vector<Palette> read =
        palette::Read(Format::Css, palette::Write(Format::Css, palettes), "file");
    ASSERT_EQ(read.size(), 1u);
    const Palette flat = Flattened(palettes, "file");
    // Must stop the test on a mismatch, because the loop below indexes both lists by the same i.
    ASSERT_EQ(read[0].colours.size(), flat.colours.size());
    for (std::size_t i = 0; i < flat.colours.size(); ++i)
        EXPECT_EQ(read[0].colours[i].rgb, flat.colours[i].rgb);
    // "Bright red" is lowered and hyphenated, and the unnamed second colour is named by its
    // position.
    EXPECT_EQ(read[0].colours[0].name, "bright-red");
    EXPECT_EQ(read[0].colours[1].name, "colour-2");
}

TEST(PaletteFormatNames, ByNameAndByPath)
{
    struct Row {
        const char* text;
        // Each text goes through both lookups, and nullopt means that lookup must not recognise
        // it: "gpl" is a format name but, as a path, has no extension.
        std::optional<Format> byName, byPath;
    };
    // Case doesn't matter. A dot in a folder name isn't an extension, nor is the leading dot of
    // ".json".
    const Row rows[] = {
        {"gpl", Format::Gpl, std::nullopt},
        {"ASE", Format::Ase, std::nullopt},
        {"text", Format::Text, std::nullopt},
        {"txt", Format::Text, std::nullopt},
        {"a/b.GPL", std::nullopt, Format::Gpl},
        {"dir.json/colours", std::nullopt, std::nullopt},
        {"/x/y.z/My Palette.Css", std::nullopt, Format::Css},
        {".json", std::nullopt, std::nullopt},
        {"colours.pal", std::nullopt, std::nullopt},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(palette::FormatFromName(row.text), row.byName) << row.text;
        EXPECT_EQ(palette::FormatFromPath(row.text), row.byPath) << row.text;
    }
    // Extension() gives the text without its dot, and every format must be found again from it.
    for (const Format format : {Format::Gpl, Format::Ase, Format::Css, Format::Json, Format::Text})
        EXPECT_EQ(palette::FormatFromPath("x." + std::string(palette::Extension(format))), format);
}

}  // namespace
