// Huebench's own JSON palette file: its schema, strict JSON, versions.
#include <gtest/gtest.h>
#include "palette/formats.h"

namespace {

using palette::Format;
using palette::Palette;

// Pins the JSON text that Write produces, then checks what Read accepts beyond it: members in
// another order, optional ones left out and unknown ones skipped. The last test sends invalid text
// through both, so it covers how they agree on bad names.
TEST(Json, WritesTheDocumentedSchema)
{
    const std::vector<Palette> palettes{{"a1", "Mine \"quoted\"", {{"tab\there", {51, 102, 204}}}},
                                        {"b2", "", {}}};
    EXPECT_EQ(palette::Write(Format::Json, palettes),
              "{\n"
              "  \"format\": \"huebench-palettes\",\n"
              "  \"version\": 1,\n"
              "  \"palettes\": [\n"
              "    {\"id\": \"a1\", \"name\": \"Mine \\\"quoted\\\"\", \"colours\": [\n"
              "      {\"name\": \"tab\\there\", \"hex\": \"#3366CC\"}\n"
              "    ]},\n"
              "    {\"id\": \"b2\", \"name\": \"\", \"colours\": []}\n"
              "  ]\n"
              "}\n");
}

TEST(Json, ReadsEscapesSurrogatePairsOptionalMembersAndUnknownOnes)
{
    const std::string file =
        R"x({"version": 1.0, "format": "huebench-palettes", "future": [null, true, -1.5e3],
        "palettes": [{"name": "\u00e9\ud83c\udfa8\/\"\\\b\f\n\r\t", "colours": [
            {"hex": "rgb(1 2 3)"}, {"name": "", "hex": "#FFF", "note": {}}]}]})x";
    const std::vector<Palette> read = palette::Read(Format::Json, file);
    ASSERT_EQ(read.size(), 1u);
    EXPECT_EQ(read[0], (Palette{"", "é🎨/\"\\\b\f\n\r\t", {{"", {1, 2, 3}}, {"", {255, 255, 255}}}}));
}

TEST(Json, NamesThatAreNotValidUtf8AreWrittenAsReplacementCharacters)
{
    // Each of the three invalid bytes gives its own U+FFFD. The control character must be written
    // as an escape, since Read refuses a raw one in a string.
    const std::vector<Palette> palettes{{"", "bad \xff\xc0\x80 end", {{"\x01", {0, 0, 0}}}}};
    const std::vector<Palette> read = palette::Read(Format::Json, palette::Write(Format::Json, palettes));
    ASSERT_EQ(read.size(), 1u);
    EXPECT_EQ(read[0].name, "bad \uFFFD\uFFFD\uFFFD end");
    EXPECT_EQ(read[0].colours[0].name, "\x01");
}

}  // namespace
