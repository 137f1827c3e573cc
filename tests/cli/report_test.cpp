// tonegrid's report of one colour, checked against the library's own
// functions and against the window's real text.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>
#include "cli/report.h"
#include "colour/tonegrid.h"
#include "colour/colourtext.h"
#include "base/realtext.h"
#include "tests/cli/json_reader.h"

using namespace tonegrid;

namespace {

// The name becomes part of a gtest test name through ColourName, so it must be unique in the table
// and hold just letters, digits and underscores. That is why one row is called c3366cc, without
// the # of a hex colour.
struct NamedColour {
    const char* name;
    TColorRGB color;
};

// Black, white, the primaries and secondaries, the ends of the spectral pages.
std::vector<NamedColour> Table()
{
    // The last four rows are computed by the library, so their bytes follow WavelengthToRGB and
    // BlackBodyToRGB at DefaultGamma; the tests derive their expected values from the colour and
    // need no edit when a row is added.
    return {
        {"black", ColorBlack},
        {"white", ChannelMax},
        {"red", ColorRed},
        {"green", ColorGreen},
        {"blue", ColorBlue},
        {"yellow", ColorYellow},
        {"cyan", ColorCyan},
        {"magenta", ColorMagenta},
        {"grey", {128, 128, 128}},
        {"c3366cc", {0x33, 0x66, 0xCC}},
        {"wavelength380", WavelengthToRGB(380, DefaultGamma)},
        {"wavelength780", WavelengthToRGB(780, DefaultGamma)},
        {"kelvin1000", BlackBodyToRGB(1000, DefaultGamma)},
        {"kelvin11000", BlackBodyToRGB(11000, DefaultGamma)},
    };
}

// gtest appends this to the test's name, so a failure reads
// Colours/ReportTest.BlockShowsTheWindowsTexts/red instead of ending in an index.
std::string ColourName(const testing::TestParamInfo<NamedColour>& info) { return info.param.name; }

// Used by the two TEST_P bodies alone. The plain TEST(ReportTest, ...) cases share the suite name
// but not this class; they run once each, without the Colours/ prefix.
class ReportTest : public testing::TestWithParam<NamedColour> {};

// Reads a number token back as a double and checks that no shorter decimal
// reads back to the same double.
double ReadShortest(const jsontest::Value& value)
{
    // EXPECT rather than ASSERT, because gtest's ASSERT macros return without a value and cannot
    // stand in a function that returns double.
    EXPECT_EQ(value.kind, jsontest::Value::Kind::Number);
    const std::string& token = value.text;
    const double read = std::strtod(token.c_str(), nullptr);
    // Significant digits of the mantissa, zeros at either end not counted.
    std::string digitString;
    // The exponent is cut off first so that its digits are not counted: 1e-05 leaves "1". Without
    // an exponent find_first_of gives npos and substr keeps the whole token.
    for (const char c : token.substr(0, token.find_first_of("eE")))
        if (c >= '0' && c <= '9') digitString.push_back(c);
    // For 0.0012 the digits are "00012", first is 3 and the last non-zero digit is at 4, which
    // makes two significant digits. 100 counts as one digit, and 0 has no non-zero digit, so it
    // counts as none.
    const std::size_t first = digitString.find_first_not_of('0');
    const int digits =
        first == std::string::npos ? 0 : static_cast<int>(digitString.find_last_not_of('0') - first + 1);
    // A number of one digit, or zero, cannot lose a digit, and digits - 2 would be a negative
    // precision for it.
    if (digits > 1) {
        char shorter[64];
        // The precision of %e counts the digits after the point, so digits - 2 prints one
        // significant digit fewer than the token. 0.30000000000000004 has 17 digits; with 16 it
        // prints as 3.000000000000000e-01, which reads back as the different double 0.3, so the
        // token passes.
        std::snprintf(shorter, sizeof shorter, "%.*e", digits - 2, read);
        EXPECT_NE(std::strtod(shorter, nullptr), read)
            << token << " is not the shortest form: " << shorter << " reads back the same";
    }
    return read;
}

std::vector<int> Ints(const jsontest::Value& value)
{
    std::vector<int> ints;
    EXPECT_EQ(value.kind, jsontest::Value::Kind::Array);
    for (const jsontest::Value& item : value.items) {
        EXPECT_EQ(item.kind, jsontest::Value::Kind::Number);
        // Has to look at the token's text, since atoi would stop at the point or the e and return
        // a plausible integer.
        EXPECT_EQ(item.text.find_first_of(".eE"), std::string::npos) << item.text;
        ints.push_back(std::atoi(item.text.c_str()));
    }
    return ints;
}

// Each item goes through ReadShortest, so an array of reals is checked for its shortest form while
// it is read. The doubles returned can be compared with ==, because a shortest form reads back to
// exactly the double that was written.
std::vector<double> Reals(const jsontest::Value& value)
{
    std::vector<double> reals;
    EXPECT_EQ(value.kind, jsontest::Value::Kind::Array);
    for (const jsontest::Value& item : value.items) reals.push_back(ReadShortest(item));
    return reals;
}

// The order of the keys is settled first, then the values are fetched by position. Members 0 to 13
// are compared here with direct library calls; lab, oklch, display_p3 and in_srgb have their
// numbers checked in JsonSpacesOfBlackWhiteAndThePrimaries.
TEST_P(ReportTest, JsonLineHoldsTheLibraryValuesUnderEachKey)
{
    const TColorRGB c = GetParam().color;
    std::string line;
    // The input holds quotes on purpose: unescaped they would end the JSON string early, and the
    // parsed text below must have them back without backslashes.
    cli::AppendJson(line, "the \"input\"", cli::Describe(c));
    // Fatal, because back() on an empty string is undefined.
    ASSERT_FALSE(line.empty());
    EXPECT_EQ(line.back(), '\n');
    // The first line end being the last character means there is exactly one, so a consumer can
    // split the output at line ends.
    EXPECT_EQ(line.find('\n'), line.size() - 1) << "one line per colour";
    const std::optional<jsontest::Value> parsed = jsontest::Parse(line);
    ASSERT_TRUE(parsed) << "not valid JSON: " << line;
    ASSERT_EQ(parsed->kind, jsontest::Value::Kind::Object);

    std::vector<std::string> keys;
    // Members are collected in the order the parser lists them, so the comparison with the vector
    // below fixes the order of the keys too, not just their presence.
    for (const auto& [key, value] : parsed->members) keys.push_back(key);
    EXPECT_EQ(keys, (std::vector<std::string>{
                        "input", "hex",           "int",         "rgb",     "brightness", "cmyk",
                        "hsv",   "rgb_nonlinear", "ypbpr",       "xyY",     "luminance",  "lightness",
                        "luv",   "luma",          "srgb_linear", "xyz_d65", "lab",        "lch",
                        "oklab", "oklch",         "display_p3",  "in_srgb"}));
    // The comparison above does not stop the test. This one does, so that member(i) cannot index
    // past the end after a key has gone missing.
    ASSERT_EQ(keys.size(), 22u);
    // The index is the place in the key list above: 0 is input, 5 cmyk, 13 luma. A key inserted in
    // the middle shifts the numbers after it.
    const auto member = [&](std::size_t i) -> const jsontest::Value& { return parsed->members[i].second; };

    EXPECT_EQ(member(0).text, "the \"input\"");
    // Seven characters and the terminating zero; each channel is a byte and so takes exactly two
    // hex digits.
    char hex[8];
    std::snprintf(hex, sizeof hex, "#%02X%02X%02X", c.red, c.green, c.blue);
    EXPECT_EQ(member(1).kind, jsontest::Value::Kind::String);
    EXPECT_EQ(member(1).text, hex);
    // Compared as text, which also rules out a fraction, an exponent or a leading zero.
    EXPECT_EQ(member(2).text, std::to_string(RGBToColor(c)));
    EXPECT_EQ(Ints(member(3)), (std::vector<int>{c.red, c.green, c.blue}));
    EXPECT_EQ(member(4).text, std::to_string(Brightness(c)));

    const PackedCMYK cmyk = RGBToCMYK(c);
    // The packed value is read from the low byte up. The shift binds tighter than the mask, so
    // cmyk >> 8 & 0xFF is the second byte, and the int() casts avoid a narrowing error inside the
    // braces.
    EXPECT_EQ(Ints(member(5)), (std::vector<int>{int(cmyk & 0xFF), int(cmyk >> 8 & 0xFF),
                                                 int(cmyk >> 16 & 0xFF), int(cmyk >> 24)}));
    const PackedHSV hsv = RGBToHSVPercent(c);
    // The low 16 bits are read as a signed number, so 0xFFFF would be -1 and not 65535; the two
    // bytes above them are unsigned.
    EXPECT_EQ(Ints(member(6)), (std::vector<int>{static_cast<std::int16_t>(hsv & 0xFFFF),
                                                 int(hsv >> 16 & 0xFF), int(hsv >> 24)}));
    const TColorRGB nl = RGBToNLRGB(c);
    EXPECT_EQ(Ints(member(7)), (std::vector<int>{nl.red, nl.green, nl.blue}));

    // RGBToYPbPr is given the R'G'B' colour, not c itself; the luma below is taken from R'G'B' in
    // the same way.
    const TColorTriple ypbpr = RGBToYPbPr(RGBToNLRGB(c));
    EXPECT_EQ(Reals(member(8)), (std::vector<double>{ypbpr.first, ypbpr.second, ypbpr.third}));
    const TColorTriple xyY = RGBToxyY(c);
    EXPECT_EQ(Reals(member(9)), (std::vector<double>{xyY.first, xyY.second, xyY.third}));
    EXPECT_EQ(ReadShortest(member(10)), static_cast<double>(Luminance(c)));
    // The value is cut with TruncateTo first and cast to double afterwards. The equality is exact,
    // so the report has to cut in the same manner and not round.
    EXPECT_EQ(ReadShortest(member(11)), static_cast<double>(TruncateTo(5, Lightness(c))));
    // luv.first, the L*, is left out of the array, because the JSON line gives it under its own
    // key, lightness.
    const TColorTriple luv = RGBToLuv(c);
    EXPECT_EQ(Reals(member(12)), (std::vector<double>{static_cast<double>(TruncateTo(5, luv.second)),
                                                      static_cast<double>(TruncateTo(5, luv.third))}));
    EXPECT_EQ(ReadShortest(member(13)), static_cast<double>(Luma(RGBToNLRGB(c))));
}

// The readable block: the window's row names, values from column 18, reals
// as the window's real text ('.' as the separator).
TEST_P(ReportTest, BlockShowsTheWindowsTexts)
{
    const TColorRGB c = GetParam().color;
    std::string block;
    cli::AppendBlock(block, "some input", cli::Describe(c));

    const auto real = [](long double v) { return realtext::RealText(v, "."); };
    const auto integer = [](long long v) { return std::to_string(v); };
    char hex[8];
    std::snprintf(hex, sizeof hex, "#%02X%02X%02X", c.red, c.green, c.blue);
    const PackedCMYK cmyk = RGBToCMYK(c);
    const PackedHSV hsv = RGBToHSVPercent(c);
    const TColorRGB nl = RGBToNLRGB(c);
    const TColorTriple ypbpr = RGBToYPbPr(nl);
    const TColorTriple xyY = RGBToxyY(c);
    const TColorTriple luv = RGBToLuv(c);
    // A vector of pairs and not a map, since the order of the rows is part of what is compared.
    const std::vector<std::pair<std::string, std::string>> rows{
        {"Input:", "some input"},
        {"RGB red:", integer(c.red)},
        {"RGB green:", integer(c.green)},
        {"RGB blue:", integer(c.blue)},
        {"Brightness (Br):", integer(Brightness(c))},
        {"Luminance (Y):", real(Luminance(c))},
        {"Lightness (L*):", real(TruncateTo(5, Lightness(c)))},
        {"CIELUV u*:", real(TruncateTo(5, luv.second))},
        {"CIELUV v*:", real(TruncateTo(5, luv.third))},
        {"Luma (Y'):", real(Luma(nl))},
        {"HTML hex:", hex},
        {"24-bit Integer:", integer(RGBToColor(c))},
        {"CMY(K):", integer(cmyk & 0xFF) + " " + integer(cmyk >> 8 & 0xFF) + " " +
                        integer(cmyk >> 16 & 0xFF) + " " + integer(cmyk >> 24)},
        {"HSV:", integer(static_cast<std::int16_t>(hsv & 0xFFFF)) + " " + integer(hsv >> 16 & 0xFF) + " " +
                     integer(hsv >> 24)},
        {"R'G'B':", integer(nl.red) + " " + integer(nl.green) + " " + integer(nl.blue)},
        {"YPbPr:", real(ypbpr.first) + " " + real(ypbpr.second) + " " + real(ypbpr.third)},
        {"CIE xyY:", real(xyY.first) + " " + real(xyY.second) + " " + real(xyY.third)},
    };
    // Names are padded to 17 characters, so values start in column 18: "HSV:" gets 13 spaces. The
    // longest name, "Brightness (Br):", has 16 characters; one of more than 17 would make the
    // unsigned 17 - name.size() wrap to a huge count.
    std::string expected;
    for (const auto& [name, value] : rows)
        expected += name + std::string(17 - name.size(), ' ') + value + "\n";
    // The window's rows come first, unchanged; today's spaces follow.
    EXPECT_EQ(block.substr(0, expected.size()), expected);
    std::vector<std::string> names;
    // Starts right behind the window's rows and takes one line a turn. It relies on the block
    // ending with a line end, so that find succeeds for the last line too.
    for (std::size_t line = expected.size(); line < block.size();) {
        const std::size_t end = block.find('\n', line);
        // The minimum keeps a line shorter than 17 characters from running into the next one. The
        // blank line that closes the block gives the empty string expected as the last name.
        names.push_back(block.substr(line, std::min<std::size_t>(17, end - line)));
        line = end + 1;
    }
    EXPECT_EQ(names, (std::vector<std::string>{"sRGB linear:     ", "XYZ (D65):       ", "Lab (D50):       ",
                                               "LCh (D50):       ", "OKLab:           ", "OKLCh:           ",
                                               "Display P3:      ", "In sRGB:         ", ""}));
    // The answer is yes for the whole table, because any colour made of three sRGB bytes lies
    // inside sRGB. The second line end is the blank line between blocks.
    EXPECT_NE(block.find("In sRGB:         yes\n\n"), std::string::npos);
}

// Today's spaces in the JSON line for black, white and the primaries, against
// CSS Color 4's values (to the digits its examples print); Lab and LCh are
// CSS's, under D50.
TEST(ReportTest, JsonSpacesOfBlackWhiteAndThePrimaries)
{
    struct Row {
        TColorRGB color;
        std::vector<double> lab, oklch, p3;
    };
    // Black and white have no hue, yet 0 is expected for it within the tolerance. A hue worked out
    // from the rounding noise of two near-zero components could be any angle and would fail here.
    const Row rows[] = {
        {{0, 0, 0}, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}},
        {{255, 255, 255}, {100, 0, 0}, {1, 0, 0}, {1, 1, 1}},
        {{255, 0, 0}, {54.2905, 80.8049, 69.8910}, {0.62796, 0.25768, 29.2339}, {0.91749, 0.20029, 0.13856}},
        {{0, 255, 0},
         {87.8185, -79.2711, 80.9946},
         {0.86644, 0.29483, 142.4953},
         {0.45840, 0.98530, 0.29832}},
        {{0, 0, 255},
         {29.5683, 68.2874, -112.0294},
         {0.45201, 0.31321, 264.0520},
         {0.00000, 0.00000, 0.95954}},
    };
    for (const Row& row : rows) {
        std::string line;
        cli::AppendJson(line, "x", cli::Describe(row.color));
        const std::optional<jsontest::Value> parsed = jsontest::Parse(line);
        ASSERT_TRUE(parsed) << line;
        // Finds a member by its key, so this test does not depend on the key order. The binding is
        // by reference, which makes the returned pointer point into parsed; it is null when the
        // key is absent.
        const auto member = [&](const std::string& key) -> const jsontest::Value* {
            for (const auto& [k, v] : parsed->members)
                if (k == key) return &v;
            return nullptr;
        };
        // Stops before the pointers are dereferenced below, and prints the line in which a key is
        // missing.
        ASSERT_TRUE(member("lab") && member("oklch") && member("display_p3") && member("in_srgb")) << line;
        const std::pair<const char*, const std::vector<double>*> checks[] = {
            {"lab", &row.lab}, {"oklch", &row.oklch}, {"display_p3", &row.p3}};
        for (const auto& [key, expected] : checks) {
            const std::vector<double> actual = Reals(*member(key));
            // Fatal, so that the loop does not read past a shorter array.
            ASSERT_EQ(actual.size(), 3u);
            for (std::size_t i = 0; i < 3; ++i)
                EXPECT_NEAR(actual[i], (*expected)[i], 5e-4) << key << " " << line;
        }
        EXPECT_EQ(member("in_srgb")->text, "true") << line;
    }
}

// Runs both TEST_P bodies for each of the 14 rows, 28 tests in total.
INSTANTIATE_TEST_SUITE_P(Colours, ReportTest, testing::ValuesIn(Table()), ColourName);

// A component that is zero up to rounding reads 0 in the block; the JSON line
// keeps its value unrounded.
TEST(ReportTest, BlockWritesRoundingNoiseAsZeroAndJsonKeepsIt)
{
    const cli::Description blue = cli::Describe({0, 0, 255});
    // A precondition of the test: pure blue must give a Display P3 green that is tiny but not
    // exactly 0. With an exact 0 the block and the JSON line would agree, and nothing would be
    // shown about the noise.
    ASSERT_NE(blue.displayP3[1], 0.0);
    ASSERT_LT(std::fabs(blue.displayP3[1]), 1e-12);
    std::string block;
    cli::AppendBlock(block, "blue", blue);
    const std::size_t row = block.find("Display P3:      ");
    ASSERT_NE(row, std::string::npos) << block;
    const std::string line = block.substr(row, block.find('\n', row) - row);
    EXPECT_EQ(line, "Display P3:      0 0 " + realtext::RealText(blue.displayP3[2], "."));
    // The window's real text writes small numbers with an upper-case exponent, such as 5E-5, so a
    // single "E-" in the block would betray noise that was not turned into 0.
    EXPECT_EQ(block.find("E-"), std::string::npos) << block;

    std::string json;
    cli::AppendJson(json, "blue", blue);
    // The comma after the second 0 matters: it matches a bare 0 alone, not a number that merely
    // begins with 0.
    EXPECT_EQ(json.find("\"display_p3\":[0,0,"), std::string::npos) << json;
}

TEST(ReportTest, ShortestRealsReadBackAndZeroHasNoSign)
{
    // Negative zero loses its sign here, whereas std::to_chars alone would write "-0". The
    // exponent keeps its sign and at least two digits, as in 1e-05 and 1e+21.
    const std::vector<std::pair<double, std::string>> cases{{0.0, "0"},
                                                            {-0.0, "0"},
                                                            {0.1, "0.1"},
                                                            {255, "255"},
                                                            {-0.5, "-0.5"},
                                                            {1e-5, "1e-05"},
                                                            {0.30000000000000004, "0.30000000000000004"},
                                                            {1e21, "1e+21"}};
    for (const auto& [value, text] : cases) {
        std::string out;
        cli::AppendShortest(out, value);
        EXPECT_EQ(out, text) << value;
        // Holds for -0.0 as well, because 0.0 == -0.0.
        EXPECT_EQ(std::strtod(out.c_str(), nullptr), value);
        EXPECT_TRUE(jsontest::Parse(out)) << out << " is not a JSON number";
    }
}

// The block's real text is the window's, also where the window switches to
// scientific form, drops trailing zeros or rounds to 15 digits.
TEST(ReportTest, RealTextIsTheWindows)
{
    // The rows sit on both sides of each switch: 0.0001 stays fixed and 9.99999E-5 does not; 1e14,
    // with its 15 digits, stays fixed and 1E15 does not. 1234567890123456 has 16 digits and rounds
    // to 1.23456789012346E15, while 254.99999999999997 rounds to 255 and drops its zeros.
    const std::vector<std::pair<long double, std::string>> cases{{0.0L, "0"},
                                                                 {-0.0L, "0"},
                                                                 {0.5L, "0.5"},
                                                                 {-0.5L, "-0.5"},
                                                                 {1e-4L, "0.0001"},
                                                                 {9.99999e-5L, "9.99999E-5"},
                                                                 {5e-5L, "5E-5"},
                                                                 {-2.5e-7L, "-2.5E-7"},
                                                                 {1e14L, "100000000000000"},
                                                                 {1e15L, "1E15"},
                                                                 {123456789012345.0L, "123456789012345"},
                                                                 {1234567890123456.0L, "1.23456789012346E15"},
                                                                 {1.5e15L, "1.5E15"},
                                                                 {254.99999999999997L, "255"},
                                                                 {1.0L / 3, "0.333333333333333"},
                                                                 {-1.0L / 3, "-0.333333333333333"},
                                                                 {2.0L / 3 * 1e-10L, "6.66666666666667E-11"},
                                                                 {12345.678900L, "12345.6789"},
                                                                 {1e300L, "1E300"}};
    for (const auto& [v, text] : cases) {
        // Begins with a character of its own to show that AppendRealText adds to the string and
        // does not replace it.
        std::string out = "x";
        realtext::AppendRealText(out, v);
        EXPECT_EQ(out, "x" + text) << static_cast<double>(v);
    }
    // A separator of more than one byte (U+066B, the Arabic decimal separator).
    EXPECT_EQ(realtext::RealText(-1.5e-7L, "\u066B"), "-1\u066B5E-7");
}

TEST(ReportTest, HexIsUppercaseWithLeadingZeros)
{
    // Channels below 16 are the ones that need the leading zero: 15 must give 0F, not F.
    const std::vector<std::pair<TColorRGB, std::string>> cases{{{0, 0, 0}, "#000000"},
                                                               {{15, 0, 0}, "#0F0000"},
                                                               {{10, 11, 255}, "#0A0BFF"},
                                                               {{171, 205, 239}, "#ABCDEF"},
                                                               {{255, 255, 255}, "#FFFFFF"}};
    for (const auto& [color, text] : cases) {
        std::string out;
        tonegrid::colourtext::AppendHex(out, color);
        EXPECT_EQ(out, text);
    }
}

}  // namespace

namespace {

// Describe takes shortcuts (a per-channel R'G'B' table, L* from RGBToLuv);
// over a lattice of the RGB cube its values are bit for bit the window's calls.
TEST(DescribeTest, EqualsTheWindowsCallsOverTheCube)
{
    int mismatches = 0;
    // Red and green take 37 values each, 0 to 252, and blue takes 52, 0 to 255, which makes 71188
    // colours. The steps keep the run short while still mixing many channel values.
    for (int r = 0; r < 256; r += 7)
        for (int g = 0; g < 256; g += 7)
            for (int b = 0; b < 256; b += 5) {
                const TColorRGB c{static_cast<std::uint8_t>(r), static_cast<std::uint8_t>(g),
                                  static_cast<std::uint8_t>(b)};
                const cli::Description d = cli::Describe(c);
                const TColorTriple luv = RGBToLuv(c);
                // Plain == on the reals, with no tolerance: a shortcut in Describe that changes
                // even the last bit counts as a mismatch.
                const bool same = d.nonLinear == RGBToNLRGB(c) && d.ypbpr == RGBToYPbPr(RGBToNLRGB(c)) &&
                                  d.luma == Luma(RGBToNLRGB(c)) && d.xyY == RGBToxyY(c) &&
                                  d.luminance == Luminance(c) &&
                                  d.lightnessLuv.lightness == TruncateTo(5, Lightness(c)) &&
                                  d.lightnessLuv.u == TruncateTo(5, luv.second) &&
                                  d.lightnessLuv.v == TruncateTo(5, luv.third);
                // Each mismatch is counted, but just the first five are printed, so a broken
                // shortcut does not flood the log with thousands of lines. The total is checked
                // after the loops.
                if (!same && ++mismatches <= 5)
                    ADD_FAILURE() << "differs for (" << r << ", " << g << ", " << b << ")";
            }
    EXPECT_EQ(mismatches, 0);
}

}  // namespace
