// Files each format refuses, with the line or byte the message names.
#include <gtest/gtest.h>
#include <string>
#include "ase_builder.h"
#include "palette/formats.h"

namespace {

using palette::Format;
using palette_test::AseBuilder;

// Feeds malformed input of each format to palette::Read and checks that it throws a FormatError
// whose message starts with the expected place and reason. Refusals() is the table, and each of
// its rows becomes one run of the parameterised test Refused. The small helpers build the JSON and
// ASE inputs around a single fault, so that the reader gets past everything before it. Text
// formats count lines from 1, ASE counts bytes from 0, and the expected positions depend on the
// exact layout the helpers produce.
struct Refusal {
    // Becomes the last part of the test's name, so it must be unique and hold only letters, digits
    // and underscores, as GoogleTest requires.
    const char* name;
    Format format;
    // A std::string because ASE data holds zero bytes. Rows that spell such bytes out pass the
    // length too, or the literal would be cut at its first zero.
    std::string bytes;
    std::string message;  // what() starts with this
};

// GoogleTest finds this by argument-dependent lookup and shows the row's name where it would
// otherwise dump the raw bytes of the struct.
void PrintTo(const Refusal& row, std::ostream* out) { *out << row.name; }

std::string Nested(int depth)
{
    // The header members are valid and the brackets balance, so the depth is the only thing left
    // to refuse. The arrays sit in an unknown member, which shows that the limit holds for skipped
    // values too.
    return R"({"format": "huebench-palettes", "version": 1, "palettes": [], "x": )" +
           std::string(depth, '[') + std::string(depth, ']') + "}";
}

std::string Json(const std::string& palettes)
{
    return "{\"format\": \"huebench-palettes\", \"version\": 1,\n\"palettes\": " + palettes + "}";
}

// An RGB entry whose block length is `length`, whatever its contents are.
std::string AseColourWithLength(std::uint32_t length)
{
    // The contents take 24 bytes: 6 for the name (length, one character, closing zero), 4 for the
    // model, 12 for three values and 2 for the colour type. After AseHeader they start at byte 18,
    // so a block length of 10 ends right after the model, at byte 28, where the first value is
    // missing.
    std::string contents = AseBuilder::Name(u"x") + "RGB ";
    for (int i = 0; i < 3; ++i) AseBuilder::Put(contents, 0, 4);
    AseBuilder::Put(contents, 2, 2);
    std::string block;
    AseBuilder::Put(block, 1, 2);
    // Written as given and not checked against the contents, since the mismatch is what the rows
    // test.
    AseBuilder::Put(block, length, 4);
    return block + contents;
}

// Makes the 12 bytes before the first block: signature, version 1.0 and block count. The count is
// the caller's claim and need not match the blocks that follow.
std::string AseHeader(std::uint32_t count)
{
    std::string out = "ASEF";
    AseBuilder::Put(out, 1, 2);
    AseBuilder::Put(out, 0, 2);
    AseBuilder::Put(out, count, 4);
    return out;
}

std::vector<Refusal> Refusals()
{
    // ASE offsets add up from the 12-byte header and the 6 bytes of block type and length, so
    // contents of a first block start at byte 18. In ase_lab_short the name ends at 24, the model
    // at 28 and two floats at 36, where only the 2-byte colour type is left for the third. The
    // length 0xFFFFFFF0 is chosen near the 32-bit limit: added to offset 18 in 32 bits it would
    // wrap to 2 and seem to fit.
    return {
        {"gpl_empty", Format::Gpl, "", "line 1: not a GIMP palette"},
        {"gpl_no_magic", Format::Gpl, "JASC-PAL\n0100\n", "line 1: not a GIMP palette"},
        {"gpl_over_255", Format::Gpl, "GIMP Palette\nName: x\n255 256 0 name\n",
         "line 3: the green value 256 is not in 0..255"},
        {"gpl_missing_blue", Format::Gpl, "GIMP Palette\r\n\r\n#\r\n1 2\r\n",
         "line 4: expected the blue value"},
        {"gpl_not_numbers", Format::Gpl, "GIMP Palette\nred green blue\n", "line 2: expected the red value"},
        {"gpl_glued_name", Format::Gpl, "GIMP Palette\n1 2 3name\n", "line 2: expected the blue value"},
        {"gpl_negative", Format::Gpl, "GIMP Palette\n-1 2 3\n", "line 2: expected the red value"},
        {"text_not_colour", Format::Text, "#fff\n\n#ggg\n", "line 3: not a colour: "},
        {"text_space_name", Format::Text, "#ffffff white\n", "line 1: not a colour: "},
        {"css_not_colour", Format::Css, ":root {\n  --a: #fff;\n\n  --b: var(--a);\n}\n",
         "line 4: --b is not a colour: "},
        {"css_open_comment", Format::Css, ":root {\n --a: #fff; /* no end\n}\n",
         "line 2: a comment is not closed"},
        {"css_no_colon", Format::Css, ":root { --a #fff; }", "line 1: expected ':' after --a #fff"},
        {"json_empty", Format::Json, "", "line 1: the file ends where a value was expected"},
        {"json_not_ours", Format::Json, "{\"palettes\": []}", "line 1: not a Huebench palette file"},
        {"json_newer", Format::Json,
         "{\"format\": \"huebench-palettes\",\n \"version\": 2, \"palettes\": []}",
         "line 2: the file is from a newer version of Huebench"},
        {"json_version_fraction", Format::Json,
         "{\"format\": \"huebench-palettes\", \"version\": 1.5, \"palettes\": []}",
         "line 1: \"version\" must be a whole number from 1"},
        {"json_trailing_comma", Format::Json, Json("[\n{\"colours\": [],}]"),
         "line 3: expected a member name"},
        {"json_duplicate", Format::Json, Json("[{\"colours\": [],\n\"colours\": []}]"),
         "line 3: the member \"colours\" is given twice"},
        {"json_no_hex", Format::Json, Json("[{\"colours\": [\n{\"name\": \"x\"}]}]"),
         "line 3: expected the member \"hex\""},
        {"json_bad_hex", Format::Json, Json("[{\"colours\": [{\"hex\":\n\"#12345\"}]}]"),
         "line 3: \"#12345\" is not a colour"},
        {"json_colours_type", Format::Json, Json("[{\"colours\": {}}]"),
         "line 2: \"colours\" must be an array"},
        {"json_lone_low", Format::Json, Json("[{\"name\": \"\\udc00\", \"colours\": []}]"),
         "line 2: a \\u escape of a lone low surrogate"},
        {"json_lone_high", Format::Json, Json("[{\"name\": \"\\ud800x\", \"colours\": []}]"),
         "line 2: a high surrogate without"},
        {"json_control", Format::Json, Json("[{\"name\": \"a\tb\", \"colours\": []}]"),
         "line 2: a control character in a string"},
        {"json_bad_utf8", Format::Json, Json("[{\"name\": \"\xc3\x28\", \"colours\": []}]"),
         "line 2: a string is not valid UTF-8"},
        {"json_leading_zero", Format::Json, "{\"version\": 01}", "line 1: expected ',' or '}'"},
        {"json_after", Format::Json, Json("[]") + "\n{}", "line 3: unexpected text after the JSON value"},
        {"json_comment", Format::Json, "// no comments\n{}", "line 1: expected a value"},
        {"json_deep", Format::Json, Nested(200), "line 1: arrays and objects nested too deep"},
        {"json_unclosed", Format::Json, "{\"format\": \"huebench-palettes\n",
         "line 1: a control character in a string"},
        {"json_huge_number", Format::Json, "{\"version\": 1e999}", "line 1: a number out of range"},
        {"ase_not_ase", Format::Ase, "GIMP Palette\n", "byte 0: not an Adobe Swatch Exchange file"},
        {"ase_short", Format::Ase, "ASE", "byte 0: not an Adobe Swatch Exchange file"},
        {"ase_version", Format::Ase, std::string("ASEF\0\2\0\0\0\0\0\0", 12),
         "byte 4: version 2.0 is not read"},
        {"ase_no_count", Format::Ase, std::string("ASEF\0\1\0\0\0", 9),
         "byte 8: the block count needs 4 bytes; only 1 are left"},
        {"ase_count_too_big", Format::Ase, AseBuilder().GroupEnd().Bytes(3),
         "byte 18: the file ends after 1 of its 3 blocks"},
        {"ase_length_beyond_file", Format::Ase, AseHeader(1) + AseColourWithLength(0xFFFFFFF0),
         "byte 18: the block needs 4294967280 bytes; only 24 are left"},
        {"ase_length_too_short", Format::Ase, AseHeader(1) + AseColourWithLength(10),
         "byte 28: the colour value needs 4 bytes; only 0 are left"},
        {"ase_name_beyond_block", Format::Ase,
         AseBuilder().Block(0xC001, std::string("\xff\xff\0A\0\0", 6)).Bytes(),
         "byte 20: the group name needs 131070 bytes; only 4 are left"},
        {"ase_name_unterminated", Format::Ase, AseBuilder().Block(0xC001, std::string("\0\1\0A", 4)).Bytes(),
         "byte 20: the group name does not end in a 0"},
        {"ase_lab_short", Format::Ase, AseBuilder().Colour(u"x", "LAB ", {0.5f, 0}, 2).Bytes(),
         "byte 36: the colour value needs 4 bytes; only 2 are left"},
        {"ase_model", Format::Ase, AseBuilder().Colour(u"x", "HSV\x01", {1, 1, 1}, 2).Bytes(),
         "byte 24: an unknown colour model \"HSV?\""},
        {"ase_nan", Format::Ase,
         AseBuilder().Colour(u"x", "Gray", {std::bit_cast<float>(0x7FC00000u)}, 2).Bytes(),
         "byte 28: a colour value is not a number"},
    };
}

class Refused : public testing::TestWithParam<Refusal> {};

TEST_P(Refused, SaysWhereAndWhy)
{
    const Refusal& row = GetParam();
    try {
        // The name "f" is only a fallback for the palette and plays no part in the messages
        // expected here.
        const auto read = palette::Read(row.format, row.bytes, "f");
        // Without this a reader that accepts the bad input would let the test pass, as nothing
        // would reach the catch block.
        FAIL() << "read " << read.size() << " palette(s) from " << row.bytes;
    } catch (const palette::FormatError& error) {
        // Only the start is compared, so a row can leave out the tail of a message, such as the
        // text quoted after "not a colour: ". An exception of another type isn't caught here and
        // fails the test through GoogleTest.
        EXPECT_TRUE(std::string(error.what()).starts_with(row.message))
            << "got: " << error.what() << "\nwanted: " << row.message << "...";
    }
}

// A new refusal needs only a new row in Refusals(); it then runs as Files/Refused.SaysWhereAndWhy/
// followed by its name.
INSTANTIATE_TEST_SUITE_P(Files, Refused, testing::ValuesIn(Refusals()),
                         [](const testing::TestParamInfo<Refusal>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
