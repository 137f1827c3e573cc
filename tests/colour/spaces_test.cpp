// The colour spaces against published references: Sharma, Wu and Dalal's
// CIEDE2000 test data (data/ciede2000-sharma-2005.tsv), CSS Color
// 4's own worked values, round trips through every space, the gamut mapping's
// promises, and totality over any double with exceptions trapped.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

#include "colour/spaces.h"
#include "colour_test_support.h"

namespace {

using tonegrid::spaces::Colour;
using tonegrid::spaces::Coords;
using tonegrid::spaces::Space;
using tonegrid::TColorRGB;

// Component-wise comparison that reports every component that is off, since EXPECT does not stop
// at the first. One absolute tolerance serves all three, so in a polar space the hue in degrees is
// held to the same number as a lightness from 0 to 1. Hues are not wrapped: 359.99 and 0.01 count
// as far apart.
void ExpectNear(const Coords& actual, const Coords& expected, double tolerance)
{
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(actual[i], expected[i], tolerance) << "component " << i;
}

struct SharmaPair {
    Coords lab1, lab2;
    double deltaE;
};

// Reads whitespace-separated rows of seven numbers: two Lab triples and the expected difference. A
// file that does not open gives an empty vector rather than an error, so the caller has to check
// the count.
std::vector<SharmaPair> ReadSharma()
{
    std::ifstream file(HUEBENCH_TEST_DATA "/ciede2000-sharma-2005.tsv");
    std::vector<SharmaPair> pairs;
    std::string line;
    bool header = true;
    while (std::getline(file, line)) {
        // This skip comes before the header test so that comment lines above the column titles are
        // not taken for the header.
        if (line.empty() || line[0] == '#') continue;
        if (header) {
            header = false;
            continue;
        }
        std::istringstream row(line);
        SharmaPair p;
        row >> p.lab1[0] >> p.lab1[1] >> p.lab1[2] >> p.lab2[0] >> p.lab2[1] >> p.lab2[2] >> p.deltaE;
        pairs.push_back(p);
    }
    return pairs;
}

TEST(DeltaETest, Ciede2000ReproducesSharmasPairsBothWays)
{
    const std::vector<SharmaPair> pairs = ReadSharma();
    // Fatal on purpose: with no rows the loop below would check nothing and the test would pass.
    ASSERT_EQ(pairs.size(), 34u);
    for (const SharmaPair& p : pairs) {
        EXPECT_NEAR(tonegrid::spaces::DeltaE2000(p.lab1, p.lab2), p.deltaE, 1e-4)
            << p.lab1[0] << " " << p.lab1[1];
        // The swapped order must give the same distance, which catches a hue difference or mean
        // hue that depends on which colour comes first.
        EXPECT_NEAR(tonegrid::spaces::DeltaE2000(p.lab2, p.lab1), p.deltaE, 1e-4);
    }
}

TEST(DeltaETest, SimpleDistances)
{
    // A 3-4-5 triangle: the lightness is equal, so the distance is sqrt(9 + 16) = 5. The next line
    // is the same triangle scaled by 0.01.
    EXPECT_DOUBLE_EQ(tonegrid::spaces::DeltaE76({50, 3, 4}, {50, 0, 0}), 5);
    EXPECT_DOUBLE_EQ(tonegrid::spaces::DeltaEOK({0.5, 0.03, 0.04}, {0.5, 0, 0}), 0.05);
    // Identical colours must give exactly 0, with no tolerance, so no rounding residue may survive
    // in the hue terms.
    EXPECT_EQ(tonegrid::spaces::DeltaE2000({50, 10, -10}, {50, 10, -10}), 0);
}

// Values worked in CSS Color 4's examples, to the digits printed there.
struct KnownValue {
    const char* name;
    Colour from;
    Space to;
    Coords expected;
    double tolerance;  // half a unit of the last printed digit
};

// Rows whose answer follows by arithmetic have tight tolerances. For {0.4, 0.2, 0.6} the largest
// channel is blue, so the hue is 60 * (4 + (0.4 - 0.2) / 0.4) = 270; lightness is (0.6 + 0.2) / 2
// = 40%, whiteness 20% and blackness 1 - 0.6 = 40%. White in XYZ D50 is x/y, 1, (1-x-y)/y for x =
// 0.3457, y = 0.3585. The P3 red row expects components outside 0 to 1, so Convert must not clip.
const KnownValue KnownValues[] = {
    {"white_lab", {Space::Srgb, {1, 1, 1}}, Space::Lab, {100, 0, 0}, 1e-6},
    {"red_lab", {Space::Srgb, {1, 0, 0}}, Space::Lab, {54.29, 80.80, 69.89}, 0.005},
    {"red_oklch", {Space::Srgb, {1, 0, 0}}, Space::Oklch, {0.628, 0.2577, 29.23}, 0.005},
    {"green_oklch", {Space::Srgb, {0, 128 / 255.0, 0}}, Space::Oklch, {0.51975, 0.17686, 142.495}, 0.0005},
    {"red_p3", {Space::Srgb, {1, 0, 0}}, Space::DisplayP3, {0.9175, 0.2003, 0.1386}, 0.00005},
    {"p3_red_srgb", {Space::DisplayP3, {1, 0, 0}}, Space::Srgb, {1.0931, -0.2267, -0.1501}, 0.00005},
    {"white_xyz_d50",
     {Space::Srgb, {1, 1, 1}},
     Space::XyzD50,
     {0.3457 / 0.3585, 1, (1 - 0.3457 - 0.3585) / 0.3585},
     1e-9},
    {"rebeccapurple_hsl", {Space::Srgb, {0.4, 0.2, 0.6}}, Space::Hsl, {270, 50, 40}, 1e-9},
    {"rebeccapurple_hwb", {Space::Srgb, {0.4, 0.2, 0.6}}, Space::Hwb, {270, 20, 40}, 1e-9},
    {"white_lab_d65", {Space::Srgb, {1, 1, 1}}, Space::LabD65, {100, 0, 0}, 1e-6},
};

TEST(SpacesTest, KnownValuesFromCssColour4)
{
    for (const KnownValue& k : KnownValues) {
        // All rows fail inside the same helper, so the row's name has to be added to the message.
        SCOPED_TRACE(k.name);
        ExpectNear(tonegrid::spaces::Convert(k.from, k.to), k.expected, k.tolerance);
    }
}

// Every space there and back, for a spread of in-gamut colours.
TEST(SpacesTest, EverySpaceRoundTrips)
{
    // The grey sample has no hue of its own and must still come back from the polar spaces. The
    // channel at 0.01 lies on the straight piece of the sRGB curve, the others on the power piece
    // or at its ends.
    const Coords samples[] = {{0.2, 0.4, 0.8}, {1, 0, 0},       {0, 1, 0},
                              {0, 0, 1},       {0.5, 0.5, 0.5}, {0.01, 0.9, 0.3}};
    for (std::size_t s = 0; s < tonegrid::spaces::SpaceCount; ++s) {
        // The cast relies on the enumerators running from 0 to SpaceCount - 1 without gaps; a
        // space added before the count is then covered here without further work.
        const Space space = static_cast<Space>(s);
        SCOPED_TRACE(std::string(tonegrid::spaces::Info(space).name));
        for (const Coords& rgb : samples) {
            const Coords there = tonegrid::spaces::Convert({Space::Srgb, rgb}, space);
            // The comparison is made in sRGB, not in the space under test, so a hue that is
            // arbitrary for a grey does no harm.
            ExpectNear(tonegrid::spaces::Convert({space, there}, Space::Srgb), rgb, 1e-9);
        }
    }
}

TEST(GamutTest, InsideIsClippedOnlyAndOutsideIsMappedIntoSrgb)
{
    // Full red sits on the edge of sRGB, so the edge counts as inside. Without a second argument
    // the gamut asked about is sRGB, which P3 red exceeds.
    EXPECT_TRUE(tonegrid::spaces::InGamut({Space::Srgb, {1, 0, 0}}));
    EXPECT_FALSE(tonegrid::spaces::InGamut({Space::DisplayP3, {1, 0, 0}}));
    EXPECT_TRUE(tonegrid::spaces::InGamut({Space::Srgb, {1, 0, 0}}, Space::DisplayP3));
    EXPECT_TRUE(tonegrid::spaces::InGamut({Space::DisplayP3, {0, 1, 0}}, Space::Rec2020));
    // Inside the gamut the bytes are just the scaled channels: 0.2, 0.4 and 0.8 times 255 are 51,
    // 102 and 204, so no mapping may disturb them.
    EXPECT_EQ(tonegrid::spaces::ToShownBytes({Space::Srgb, {0.2, 0.4, 0.8}}), (TColorRGB{51, 102, 204}));
    // Lightness at or beyond the ends is white or black whatever the chroma.
    EXPECT_EQ(tonegrid::spaces::ToShownBytes({Space::Oklch, {1.2, 0.3, 40}}), (TColorRGB{255, 255, 255}));
    EXPECT_EQ(tonegrid::spaces::ToShownBytes({Space::Oklch, {0, 0.3, 40}}), (TColorRGB{0, 0, 0}));
    // P3 red keeps its hue and lands on the sRGB gamut's edge, not on a plain
    // clip (which would be #FF0000 with its hue shifted).
    const Coords mapped = tonegrid::spaces::MapToSrgb({Space::DisplayP3, {1, 0, 0}});
    EXPECT_TRUE(tonegrid::spaces::InGamut({Space::Srgb, mapped}));
    const Coords origin = tonegrid::spaces::Convert({Space::DisplayP3, {1, 0, 0}}, Space::Oklch);
    const Coords result = tonegrid::spaces::Convert({Space::Srgb, mapped}, Space::Oklch);
    // Lightness and hue get some slack because the mapped colour need not sit exactly on the line
    // of constant lightness and hue.
    EXPECT_NEAR(result[0], origin[0], 0.02);
    EXPECT_NEAR(result[2], origin[2], 2.0);
    // Rebuilds a colour with the origin's lightness and hue but the result's chroma, and measures
    // how far the result is from it. Chroma is thus the one thing allowed to change freely;
    // everything else must stay below MappingJnd. The rebuilt colour may lie outside sRGB, and
    // Convert leaves it so.
    EXPECT_LT(tonegrid::spaces::DeltaEOK(
                  tonegrid::spaces::Convert({Space::Srgb, mapped}, Space::Oklab),
                  tonegrid::spaces::Convert(
                      {Space::Srgb, tonegrid::spaces::Convert(
                                        {Space::Oklch, {origin[0], result[1], origin[2]}}, Space::Srgb)},
                      Space::Oklab)),
              tonegrid::spaces::MappingJnd);
}

TEST(GamutTest, BytesRoundExactHalvesUp)
{
    // The channels scale to 127.5, 127.5 and 0.5. The last one tells the rules apart: rounding
    // halves to even would also give 128 for the first two, but 0 instead of 1 for the third.
    EXPECT_EQ(tonegrid::spaces::ToBytes({0.5, 127.5 / 255, 1.0 / 510}), (TColorRGB{128, 128, 1}));
    EXPECT_EQ(tonegrid::spaces::ToBytes({-1, 2, std::numeric_limits<double>::quiet_NaN()}),
              (TColorRGB{0, 255, 0}));
    // The counter is an int because a std::uint8_t would wrap from 255 to 0 and the loop would
    // never end.
    for (int v = 0; v < 256; ++v) {
        const auto b = static_cast<std::uint8_t>(v);
        EXPECT_EQ(tonegrid::spaces::ToBytes(tonegrid::spaces::FromBytes({b, b, b})), (TColorRGB{b, b, b}));
    }
}

// ToShown decides gamut and bytes on linear light by thresholds; it must
// decide as the transfer function and the rounding do, above all at the
// edges: a few hundred doubles on each side of every byte's edge and of the
// gamut's, and a sweep of the whole range.
TEST(GamutTest, ShownBytesOfLinearLightAgreeWithTheTransferFunction)
{
    // Compares ToShown with the slow route for one linear value in red and blue. Green stays at
    // 0.5, well inside, so x alone decides the gamut. ASSERT returns from the lambda only, so the
    // sweeps go on after a failure.
    const auto check = [](double x) {
        const double srgb = tonegrid::spaces::LinearToSrgb(x);
        const bool inside =
            srgb >= -tonegrid::spaces::GamutEpsilon && srgb <= 1 + tonegrid::spaces::GamutEpsilon;
        const tonegrid::spaces::Shown shown = tonegrid::spaces::ToShown({Space::SrgbLinear, {x, 0.5, x}});
        ASSERT_EQ(shown.inSrgb, inside) << x;
        // Outside the gamut the colour is mapped, so its red byte need not be the clipped one;
        // only the equality of red and blue is still required.
        if (inside) {
            ASSERT_EQ(shown.color.red, tonegrid::spaces::ToBytes({srgb, 0, 0}).red) << x;
        }
        ASSERT_EQ(shown.color.red, shown.color.blue) << x;
    };
    // Walks 300 neighbouring doubles each way from the edge. The limits -2.0 and 2.0 serve only as
    // directions for nextafter.
    const auto around = [&](double edge) {
        double below = edge, above = edge;
        for (int i = 0; i < 300; ++i) {
            check(below = std::nextafter(below, -2.0));
            check(above = std::nextafter(above, 2.0));
        }
    };
    // Byte b begins where the encoded value reaches (b - 0.5) / 255, taken back to linear light:
    // for b = 1 that is 0.5 / 255 = 0.00196, or about 0.000152 linear. Byte 0 has no lower edge,
    // so the loop starts at 1.
    for (int b = 1; b < 256; ++b) around(tonegrid::spaces::SrgbToLinear((b - 0.5) / 255));
    around(tonegrid::spaces::SrgbToLinear(-tonegrid::spaces::GamutEpsilon));
    around(tonegrid::spaces::SrgbToLinear(1 + tonegrid::spaces::GamutEpsilon));
    around(0);
    for (int i = 0; i <= 200000; ++i) check(-0.01 + 1.02 * i / 200000);
}

// With overflow, division by zero and invalid operations trapping, every
// function takes not-a-number, infinities and huge values and gives finite
// results.
TEST(SpacesGuardTest, EveryFunctionTakesAnyDoubleWithoutATrap)
{
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // Chosen to break careless arithmetic: twice 1e308 overflows, and so does the reciprocal of
    // the subnormal 1e-310; zero comes with both signs.
    const double values[] = {nan, inf, -inf, 1e308, -1e308, 1e-310, 0.0, -0.0, 0.5, 1.0};
    tonegrid_test::TrappingScope trapping;
    for (std::size_t s = 0; s < tonegrid::spaces::SpaceCount; ++s) {
        const Space space = static_cast<Space>(s);
        for (double a : values)
            for (double b : values) {
                const Colour color{space, {a, b, a}};
                const Coords xyz = tonegrid::spaces::ToXyzD65(color);
                for (std::size_t t = 0; t < tonegrid::spaces::SpaceCount; ++t) {
                    const Coords c = tonegrid::spaces::Convert(color, static_cast<Space>(t));
                    ASSERT_TRUE(std::isfinite(c[0]) && std::isfinite(c[1]) && std::isfinite(c[2]));
                }
                // A finite sum shows that all three parts are finite, and the addition itself runs
                // with traps on.
                ASSERT_TRUE(std::isfinite(xyz[0] + xyz[1] + xyz[2]));
                const Coords mapped = tonegrid::spaces::MapToSrgb(color);
                ASSERT_TRUE(tonegrid::spaces::InGamut({Space::Srgb, mapped}));
                (void)tonegrid::spaces::InGamut(color, Space::DisplayP3);
                (void)tonegrid::spaces::FromXyzD65(space, {a, b, a});
                // The two colours swap a and b, so pairs such as 1e308 and -1e308 meet in one
                // subtraction, whose plain result would overflow.
                ASSERT_TRUE(std::isfinite(tonegrid::spaces::DeltaE2000({a, b, a}, {b, a, b})));
                ASSERT_TRUE(std::isfinite(tonegrid::spaces::DeltaEOK({a, b, a}, {b, a, b})));
                ASSERT_TRUE(std::isfinite(tonegrid::spaces::DeltaE76({a, b, a}, {b, a, b})));
            }
    }
}

TEST(SpacesTest, PredefinedNames)
{
    // The short name "xyz" means the D65 form, and the next line shows that case is ignored.
    EXPECT_EQ(tonegrid::spaces::FindPredefined("xyz"), Space::XyzD65);
    EXPECT_EQ(tonegrid::spaces::FindPredefined("Display-P3"), Space::DisplayP3);
    // Lab and LabD65 are spaces in this program, yet the lookup must not offer them: having a
    // Space value does not make a name predefined.
    EXPECT_EQ(tonegrid::spaces::FindPredefined("lab"), std::nullopt);
    EXPECT_EQ(tonegrid::spaces::FindPredefined("lab-d65"), std::nullopt);
}

}  // namespace
