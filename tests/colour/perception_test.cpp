// Contrast, colour-vision simulation and colour names against their
// published references: WCAG 2.2's ratios and pass marks, the APCA-W3 0.1.9
// test vectors, the published Machado et al. (2009) matrices, and the CSS
// and color-name-list tables.
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "colour/contrast.h"
#include "colour/detail/namedcolours.h"
#include "colour/names.h"
#include "colour/spaces.h"
#include "colour/vision.h"

#include "colour_test_support.h"

namespace tonegrid_test {
namespace {

using tonegrid::TColorRGB;

// The two colours the simulation tests need to come back byte for byte at each severity tried.
constexpr TColorRGB Black{0, 0, 0}, White{255, 255, 255};

TColorRGB Hex(std::uint32_t v)
{
    // Each cast keeps the low eight bits, so shifting alone picks the channel: 0x3366CC gives
    // 0x33, 0x66 and 0xCC. Bits above the 24th are dropped without notice.
    return {static_cast<std::uint8_t>(v >> 16), static_cast<std::uint8_t>(v >> 8),
            static_cast<std::uint8_t>(v)};
}

// There is no tolerance here: one step of difference in one channel makes two colours differ.
bool SameBytes(TColorRGB a, TColorRGB b) { return a.red == b.red && a.green == b.green && a.blue == b.blue; }

// A reproducible spread of colours over the cube.
std::vector<TColorRGB> SpreadColours(int count)
{
    std::vector<TColorRGB> colours;
    // The seed is fixed, so each run sees the same colours and a failure can be repeated. A
    // shorter spread is also the beginning of a longer one: the 60 colours used for names are the
    // first 60 of the 2000 used for contrast.
    std::uint32_t v = 12345;
    for (int i = 0; i < count; ++i) {
        // A linear congruential step that relies on unsigned arithmetic wrapping at 2^32; a signed
        // type would overflow, which is undefined. From 12345 the first value is 0x05391C44.
        v = v * 1664525u + 1013904223u;
        // The lowest byte is shifted out because the low bits of such a generator repeat after
        // very few steps; the lowest one simply alternates. 0x05391C44 therefore becomes the
        // colour 05 39 1C.
        colours.push_back(Hex(v >> 8));
    }
    return colours;
}

// Runs check(colour) over the colours whose channels are multiples of 5
// (every sixth step of the cube, its corners included), with the
// floating-point exceptions trapped; stops at the first failure.
template <typename Check>
AssertionResult ForCoarseColours(Check check)
{
    // Declared ahead of the loops so that the trapping covers each call of check and ends when the
    // function returns by either path.
    TrappingScope trapping;
    // The counters are int and narrowed only when the colour is built. A byte counter would step
    // from 255 to 4 and the loops would never end. Each channel takes 52 values, which makes
    // 140,608 colours.
    for (int r = 0; r < 256; r += 5)
        for (int g = 0; g < 256; g += 5)
            for (int b = 0; b < 256; b += 5) {
                const TColorRGB c{static_cast<std::uint8_t>(r), static_cast<std::uint8_t>(g),
                                  static_cast<std::uint8_t>(b)};
                AssertionResult result = check(c);
                // The check's own message is kept and the colour added to it, so the caller's
                // single ASSERT_TRUE can report which colour failed and why.
                if (!result) return result << " (rgb " << ::testing::PrintToString(c) << ")";
            }
    return AssertionSuccess();
}

// ---- WCAG 2.2

struct WcagRow {
    // Goes into the generated test name, so it has to be unique among the rows and hold only
    // characters that gtest accepts in names.
    std::string name;
    std::uint32_t foreground, background;
    double ratio;  // computed independently from WCAG's formulas
    // The ratio cut, not rounded, to two decimals: 4.49996 has to show as 4.49:1, since 4.50:1
    // would look like a pass.
    std::string shown;
    // The rows fill these by position, so changing the order here silently changes what each true
    // and false in the table means.
    bool aaNormal, aaLarge, aaaNormal, aaaLarge, nonText;
};

// Parameterised tests run as Pairs/WcagTest, while the plain TESTs below that use the same name
// run as WcagTest. A filter on WcagTest.* alone misses the table rows.
class WcagTest : public ::testing::TestWithParam<WcagRow> {};

TEST_P(WcagTest, RatioTextAndPassMarks)
{
    const WcagRow& row = GetParam();
    const double ratio = tonegrid::contrast::ContrastRatio(Hex(row.foreground), Hex(row.background));
    // The marks below are judged from this full-precision value and not from the shown text, so a
    // row can sit very close to a mark and still have a definite answer.
    EXPECT_NEAR(ratio, row.ratio, 1e-12);
    EXPECT_EQ(tonegrid::contrast::RatioText(ratio), row.shown);
    EXPECT_EQ(tonegrid::contrast::Passes(ratio, tonegrid::contrast::Mark::AaNormalText), row.aaNormal);
    EXPECT_EQ(tonegrid::contrast::Passes(ratio, tonegrid::contrast::Mark::AaLargeText), row.aaLarge);
    EXPECT_EQ(tonegrid::contrast::Passes(ratio, tonegrid::contrast::Mark::AaaNormalText), row.aaaNormal);
    EXPECT_EQ(tonegrid::contrast::Passes(ratio, tonegrid::contrast::Mark::AaaLargeText), row.aaaLarge);
    EXPECT_EQ(tonegrid::contrast::Passes(ratio, tonegrid::contrast::Mark::NonText), row.nonText);
}

// Black on white is the largest ratio, (1 + 0.05) / (0 + 0.05) = 21, and equal colours give the
// smallest, 1. Grey 777777 at 4.478 lies between the marks: enough for 3:1 (large text at AA,
// non-text) but not for 4.5:1 (normal text at AA, large text at AAA).
INSTANTIATE_TEST_SUITE_P(Pairs, WcagTest,
                         ::testing::Values(WcagRow{"BlackOnWhite", 0x000000, 0xFFFFFF, 21, "21.00:1", true,
                                                   true, true, true, true},
                                           WcagRow{"Grey777OnWhite", 0x777777, 0xFFFFFF, 4.478089453577214,
                                                   "4.47:1", false, true, false, false, true},
                                           WcagRow{"Grey767676OnWhite", 0x767676, 0xFFFFFF, 4.542224959605253,
                                                   "4.54:1", true, true, false, true, true},
                                           // 4.49996: just under AA, and shown so.
                                           WcagRow{"JustUnderAa", 0xA06866, 0xFFFFFF, 4.499963719855294,
                                                   "4.49:1", false, true, false, false, true},
                                           // 2.99797: just under the non-text mark.
                                           WcagRow{"JustUnderNonText", 0x595959, 0x000000, 2.9979745649422775,
                                                   "2.99:1", false, false, false, false, false},
                                           WcagRow{"SameColour", 0x3366CC, 0x3366CC, 1, "1.00:1", false,
                                                   false, false, false, false}),
                         RowName{});

TEST(WcagTest, CutNeverRoundsUpToAMark)
{
    // The largest double below 4.5. Formatting it with ordinary rounding to two decimals would
    // print 4.50, next to a verdict of not passing.
    const double below = std::nextafter(4.5, 0.0);
    EXPECT_EQ(tonegrid::contrast::RatioText(below), "4.49:1");
    EXPECT_FALSE(tonegrid::contrast::Passes(below, tonegrid::contrast::Mark::AaNormalText));
    // The opposite edge: a ratio exactly on the mark must not lose a hundredth in the cut, and the
    // line after it shows that the mark itself counts as passing.
    EXPECT_EQ(tonegrid::contrast::RatioText(4.5), "4.50:1");
    EXPECT_TRUE(tonegrid::contrast::Passes(4.5, tonegrid::contrast::Mark::AaNormalText));
    EXPECT_EQ(tonegrid::contrast::RatioText(std::nextafter(7.0, 0.0)), "6.99:1");
    EXPECT_EQ(tonegrid::contrast::RatioText(std::nextafter(3.0, 0.0)), "2.99:1");
    EXPECT_EQ(tonegrid::contrast::RatioText(12.0449), "12.04:1");
    // Ratios that cannot be: below 1 or not a number read as 1, above 21 as 21.
    EXPECT_EQ(tonegrid::contrast::RatioText(0.5), "1.00:1");
    EXPECT_EQ(tonegrid::contrast::RatioText(std::numeric_limits<double>::quiet_NaN()), "1.00:1");
    EXPECT_EQ(tonegrid::contrast::RatioText(1e300), "21.00:1");
}

TEST(WcagTest, CutIsAtMostTheRatioAndWithinAHundredth)
{
    // The step does not divide a hundredth evenly (about 13.7 steps fit in one), so the samples
    // land at shifting places between two cuts instead of repeating the same few.
    for (double ratio = 1; ratio <= 21; ratio += 0.000731) {
        const double cut = tonegrid::contrast::CutToHundredths(ratio);
        // No slack on this side: a cut even one rounding error above the ratio could claim a mark
        // that was not reached. For 4.4996 the cut is 4.49, which must lie above 4.4896 and not
        // above 4.4996.
        ASSERT_LE(cut, ratio) << ratio;
        // The small allowance covers only the rounding in the subtraction and in the cut value
        // itself.
        ASSERT_GT(cut, ratio - 0.01 - 1e-12) << ratio;
    }
}

TEST(WcagTest, RatioIsSymmetricAndBetween1And21)
{
    const std::vector<TColorRGB> colours = SpreadColours(2000);
    // Neighbours in the spread are paired, giving 1999 pairs from 2000 colours. Writing i + 1 <
    // size() avoids subtracting from an unsigned size.
    for (std::size_t i = 0; i + 1 < colours.size(); ++i) {
        const double ab = tonegrid::contrast::ContrastRatio(colours[i], colours[i + 1]);
        // Exact equality is intended: swapping the colours must give the very same double, so the
        // order of the arguments can never decide a verdict close to a mark.
        ASSERT_EQ(ab, tonegrid::contrast::ContrastRatio(colours[i + 1], colours[i]))
            << ::testing::PrintToString(colours[i]);
        ASSERT_GE(ab, 1);
        ASSERT_LE(ab, 21);
    }
}

// RelativeLuminance has one overload for bytes and one for components. Going through FromBytes
// first must lead to the same luminance, or the two entry points could judge one colour
// differently.
TEST(WcagTest, ComponentsAndBytesAgree)
{
    for (const TColorRGB c : SpreadColours(500))
        ASSERT_NEAR(tonegrid::contrast::RelativeLuminance(tonegrid::spaces::FromBytes(c)),
                    tonegrid::contrast::RelativeLuminance(c), 1e-15)
            << c;
}

// ---- APCA

struct ApcaRow {
    std::string name;
    // Text comes first and background second, and unlike the WCAG ratio the order matters: black
    // on white gives 106.04, white on black -107.88.
    std::uint32_t text, background;
    // Signed: positive for dark text on a lighter background, negative for light text on a darker
    // one. Swapping the colours changes the size as well as the sign.
    double lc;
};

class ApcaTest : public ::testing::TestWithParam<ApcaRow> {};

TEST_P(ApcaTest, PublishedVector)
{
    const ApcaRow& row = GetParam();
    EXPECT_NEAR(tonegrid::contrast::ApcaLc(Hex(row.text), Hex(row.background)), row.lc, 1e-9);
}

// The apca-w3 package's test vectors (its README and test/index.js), and the
// extremes of black and white it documents.
INSTANTIATE_TEST_SUITE_P(Vectors, ApcaTest,
                         ::testing::Values(ApcaRow{"Grey888OnWhite", 0x888888, 0xFFFFFF, 63.056469930209424},
                                           ApcaRow{"WhiteOnGrey888", 0xFFFFFF, 0x888888, -68.54146436644962},
                                           ApcaRow{"BlackOnGreyAaa", 0x000000, 0xAAAAAA, 58.146262578561334},
                                           ApcaRow{"GreyAaaOnBlack", 0xAAAAAA, 0x000000, -56.24113336839742},
                                           ApcaRow{"Navy123OnDef", 0x112233, 0xDDEEFF, 91.66830811481631},
                                           ApcaRow{"DefOnNavy123", 0xDDEEFF, 0x112233, -93.06770049484275},
                                           ApcaRow{"Navy123OnGrey444", 0x112233, 0x444444, 8.32326136957393},
                                           ApcaRow{"Grey444OnNavy123", 0x444444, 0x112233,
                                                   -7.526878460278154},
                                           ApcaRow{"BlackOnWhite", 0x000000, 0xFFFFFF, 106.04067321268862},
                                           ApcaRow{"WhiteOnBlack", 0xFFFFFF, 0x000000, -107.88473318309848},
                                           // Below APCA's low clip (0.1 before the offset) the contrast is 0.
                                           ApcaRow{"BelowTheClip", 0x112233, 0x223344, 0},
                                           ApcaRow{"SameColour", 0x777777, 0x777777, 0}),
                         RowName{});

TEST(ApcaTest, OutOfRangeLuminanceGivesZero)
{
    EXPECT_EQ(tonegrid::contrast::ApcaContrast(-0.01, 1), 0);
    EXPECT_EQ(tonegrid::contrast::ApcaContrast(0, 1.2), 0);
    // Comparisons with NaN are false, so a range check that only asks whether a value is below 0
    // or above 1 would let it through. This line pins the result for that case.
    EXPECT_EQ(tonegrid::contrast::ApcaContrast(std::numeric_limits<double>::quiet_NaN(), 1), 0);
}

// ---- Colour-vision simulation

using tonegrid::vision::Deficiency;

// Columns of the published severity-1.0 matrices: where each linear primary
// goes (Machado et al. 2009, supplement, six decimals).
struct PrimaryRow {
    std::string name;
    Deficiency deficiency;
    // Index of the linear component set to 1: 0 for red, 1 for green, 2 for blue.
    int primary;
    tonegrid::spaces::Coords simulated;
};

class DichromatTest : public ::testing::TestWithParam<PrimaryRow> {};

TEST_P(DichromatTest, PrimaryGoesToThePublishedColumn)
{
    const PrimaryRow& row = GetParam();
    tonegrid::spaces::Coords primary{};
    // With a single component at 1 and the others at 0, multiplying by the matrix returns one
    // column of it. Three rows per deficiency thus read back the whole matrix through the public
    // function.
    primary[static_cast<std::size_t>(row.primary)] = 1;
    const tonegrid::spaces::Coords got = tonegrid::vision::SimulateLinear(primary, row.deficiency, 1);
    // Compared without tolerance, because multiplying by 1 and adding zeros causes no rounding.
    // Negative entries such as -0.003882 must come back as they are, so SimulateLinear may not
    // clip its result to 0..1 here.
    for (std::size_t i = 0; i < 3; ++i) EXPECT_EQ(got[i], row.simulated[i]) << "component " << i;
}

INSTANTIATE_TEST_SUITE_P(
    Published, DichromatTest,
    ::testing::Values(PrimaryRow{"ProtanRed", Deficiency::Protan, 0, {0.152286, 0.114503, -0.003882}},
                      PrimaryRow{"ProtanGreen", Deficiency::Protan, 1, {1.052583, 0.786281, -0.048116}},
                      PrimaryRow{"ProtanBlue", Deficiency::Protan, 2, {-0.204868, 0.099216, 1.051998}},
                      PrimaryRow{"DeutanRed", Deficiency::Deutan, 0, {0.367322, 0.280085, -0.011820}},
                      PrimaryRow{"DeutanGreen", Deficiency::Deutan, 1, {0.860646, 0.672501, 0.042940}},
                      PrimaryRow{"DeutanBlue", Deficiency::Deutan, 2, {-0.227968, 0.047413, 0.968881}},
                      PrimaryRow{"TritanRed", Deficiency::Tritan, 0, {1.255528, -0.078411, 0.004733}},
                      PrimaryRow{"TritanGreen", Deficiency::Tritan, 1, {-0.076749, 0.930809, 0.691367}},
                      PrimaryRow{"TritanBlue", Deficiency::Tritan, 2, {-0.178779, 0.147602, 0.303900}}),
    RowName{});

double Determinant(const tonegrid::vision::Matrix& m)
{
    // Expansion along the first row. A result near zero means that the matrix flattens the three
    // colour dimensions into two.
    return m[0][0] * (m[1][1] * m[2][2] - m[1][2] * m[2][1]) -
           m[0][1] * (m[1][0] * m[2][2] - m[1][2] * m[2][0]) +
           m[0][2] * (m[1][0] * m[2][1] - m[1][1] * m[2][0]);
}

// Checks of the typed-in table that do not depend on reading it again: the
// model keeps white white, so every row of every matrix sums to 1 (to the
// six published decimals); a protanope's and a deuteranope's L and M
// responses coincide, so their severity-1 matrices are singular.
TEST(VisionTest, PublishedMatricesKeepWhiteAndDichromatsLoseADimension)
{
    // Achroma is left out, as these checks concern the three deficiencies with a severity table.
    for (const Deficiency d : {Deficiency::Protan, Deficiency::Deutan, Deficiency::Tritan})
        for (int step = 0; step <= tonegrid::vision::SeveritySteps; ++step) {
            const tonegrid::vision::Matrix& m = tonegrid::vision::PublishedMatrix(d, step);
            // Rounding each of three entries to six decimals can shift the sum by up to 1.5e-6, so
            // the bound is a little wider than that. The first protan row at full severity is
            // 0.152286 + 1.052583 - 0.204868 = 1.000001.
            for (const auto& row : m)
                EXPECT_NEAR(row[0] + row[1] + row[2], 1, 2.5e-6)
                    << tonegrid::vision::Info(d).name << " step " << step;
        }
    // The published decimals are rounded, so the determinant is only close to zero and needs this
    // small bound.
    EXPECT_NEAR(Determinant(tonegrid::vision::PublishedMatrix(Deficiency::Protan, 10)), 0, 1e-5);
    EXPECT_NEAR(Determinant(tonegrid::vision::PublishedMatrix(Deficiency::Deutan, 10)), 0, 1e-5);
    // Anomalous trichromats keep three dimensions.
    EXPECT_GT(Determinant(tonegrid::vision::PublishedMatrix(Deficiency::Protan, 9)), 0.05);
    // Tritan at full severity is not singular in this model; its determinant is about 0.236.
    EXPECT_GT(Determinant(tonegrid::vision::PublishedMatrix(Deficiency::Tritan, 10)), 0.2);
}

TEST(VisionTest, SeverityZeroChangesNoColour)
{
    // Runs over the library's own table, so a deficiency added there is tested without a change
    // here.
    for (const tonegrid::vision::DeficiencyInfo& info : tonegrid::vision::Deficiencies) {
        ASSERT_TRUE(ForCoarseColours([&](TColorRGB c) {
            // Bytes are compared after the whole simulation, so at severity 0 any error in between
            // has to stay too small to move a channel by one step.
            const TColorRGB s = tonegrid::vision::Simulate(c, info.deficiency, 0);
            return SameBytes(s, c)
                       ? AssertionSuccess()
                       : AssertionFailure() << info.name << " gave " << ::testing::PrintToString(s);
        }));
    }
}

TEST(VisionTest, SeverityBetweenTenthsBlendsTheNeighbours)
{
    for (const Deficiency d : {Deficiency::Protan, Deficiency::Deutan, Deficiency::Tritan}) {
        const tonegrid::vision::Matrix& a = tonegrid::vision::PublishedMatrix(d, 2);
        const tonegrid::vision::Matrix& b = tonegrid::vision::PublishedMatrix(d, 3);
        // 0.225 lies a quarter of the way from step 2 to step 3: (0.225 - 0.2) / 0.1 = 0.25, hence
        // weights of 0.75 and 0.25.
        const tonegrid::vision::Matrix quarter = tonegrid::vision::SimulationMatrix(d, 0.225);
        const tonegrid::vision::Matrix tenth = tonegrid::vision::SimulationMatrix(d, 0.3);
        for (std::size_t i = 0; i < 3; ++i)
            for (std::size_t j = 0; j < 3; ++j) {
                EXPECT_NEAR(quarter[i][j], 0.75 * a[i][j] + 0.25 * b[i][j], 1e-12);
                // A severity on a tenth must give that step's own matrix. The bound is not zero
                // because 0.3 has no exact binary form and may land a hair beside the step.
                EXPECT_NEAR(tenth[i][j], b[i][j], 1e-15);
            }
    }
}

TEST(VisionTest, WhiteAndBlackStayAtEverySeverity)
{
    for (const tonegrid::vision::DeficiencyInfo& info : tonegrid::vision::Deficiencies)
        for (double s = 0; s <= 1; s += 0.05) {
            // A matrix row that sums to 1.000001 moves white by a millionth, far less than half a
            // byte step, so it still rounds to 255.
            EXPECT_TRUE(SameBytes(tonegrid::vision::Simulate(White, info.deficiency, s), White))
                << info.name << " " << s;
            // Black is the zero vector, which a matrix product leaves at zero.
            EXPECT_TRUE(SameBytes(tonegrid::vision::Simulate(Black, info.deficiency, s), Black))
                << info.name << " " << s;
        }
}

TEST(VisionTest, AchromatopsiaKeepsOnlyLuminance)
{
    // Red's relative luminance is 0.2126. Encoded for sRGB that is about 0.498, or 127.1 out of
    // 255, which rounds to 7F.
    EXPECT_TRUE(SameBytes(tonegrid::vision::Simulate(Hex(0xFF0000), Deficiency::Achroma, 1), Hex(0x7F7F7F)));
    for (const TColorRGB c : SpreadColours(2000)) {
        const TColorRGB grey = tonegrid::vision::Simulate(c, Deficiency::Achroma, 1);
        ASSERT_TRUE(grey.red == grey.green && grey.green == grey.blue) << c;
        // Within the half step of rounding to a byte.
        const double step = tonegrid::contrast::RelativeLuminance(
                                TColorRGB{static_cast<std::uint8_t>(grey.red + (grey.red < 255)), 0, 0}) -
                            tonegrid::contrast::RelativeLuminance(TColorRGB{grey.red, 0, 0});
        ASSERT_NEAR(tonegrid::contrast::RelativeLuminance(grey), tonegrid::contrast::RelativeLuminance(c),
                    step / 0.2126 + 1e-12)
            << c;
    }
}

// ---- Names

TEST(NamesTest, EveryCssNameFindsItsColourExactly)
{
    // The colours come from the table in colourtext and are looked up in the list in names, so the
    // test also fails if the two disagree about a colour.
    for (const tonegrid::colourtext::detail::NamedColour& css : tonegrid::colourtext::detail::NamedColours) {
        const tonegrid::names::NameMatch match =
            tonegrid::names::Nearest(css.color, tonegrid::names::NameList::Css);
        EXPECT_TRUE(match.exact) << css.name;
        // Exactly zero, not merely small: an exact match may not carry conversion noise in its
        // distance.
        EXPECT_EQ(match.deltaEOK, 0) << css.name;
        EXPECT_TRUE(SameBytes(match.named.color, css.color)) << css.name << " found " << match.named.name;
        // Aliases (aqua and cyan, gray and grey, ...) find the first in
        // alphabetical order; every other name finds itself.
        EXPECT_LE(match.named.name, css.name);
    }
    EXPECT_EQ(tonegrid::names::Nearest(Hex(0x00FFFF), tonegrid::names::NameList::Css).named.name, "aqua");
    EXPECT_EQ(tonegrid::names::Nearest(Hex(0x808080), tonegrid::names::NameList::Css).named.name, "gray");
    // Aliases count as separate entries, so gray and grey are two of the 148.
    EXPECT_EQ(tonegrid::names::Names(tonegrid::names::NameList::Css).size(), 148u);
}

TEST(NamesTest, EveryListedNameFindsItsColourExactly)
{
    const auto list = tonegrid::names::Names(tonegrid::names::NameList::ColorNameList);
    // An ASSERT, because with an empty list the loop below would pass without checking anything. A
    // lower bound instead of an exact count lets the list grow.
    ASSERT_GT(list.size(), 4000u);
    for (const tonegrid::names::NamedColour& named : list) {
        const tonegrid::names::NameMatch match =
            tonegrid::names::Nearest(named.color, tonegrid::names::NameList::ColorNameList);
        // Only the colour is compared, so entries that share a colour pass whichever of their
        // names is returned.
        ASSERT_TRUE(match.exact && SameBytes(match.named.color, named.color)) << named.name;
    }
    // The two lists name the same colour differently: 808080 is Grey here and gray among the CSS
    // names.
    EXPECT_EQ(tonegrid::names::Nearest(Hex(0xFF0000), tonegrid::names::NameList::ColorNameList).named.name,
              "Red");
    EXPECT_EQ(tonegrid::names::Nearest(Hex(0x808080), tonegrid::names::NameList::ColorNameList).named.name,
              "Grey");
}

struct NearRow {
    std::string name;
    // Must not be a CSS colour itself, since the test expects an inexact match with a distance
    // above zero.
    std::uint32_t colour;
    std::string css;
};

class NearNameTest : public ::testing::TestWithParam<NearRow> {};

TEST_P(NearNameTest, FindsTheExpectedCssName)
{
    const NearRow& row = GetParam();
    const tonegrid::names::NameMatch match =
        tonegrid::names::Nearest(Hex(row.colour), tonegrid::names::NameList::Css);
    EXPECT_EQ(match.named.name, row.css);
    EXPECT_FALSE(match.exact);
    EXPECT_GT(match.deltaEOK, 0);
    // The reported distance is worked out again from both colours in Oklab, which ties deltaEOK to
    // the library's public DeltaEOK. EXPECT_DOUBLE_EQ allows four units in the last place.
    EXPECT_DOUBLE_EQ(
        match.deltaEOK,
        tonegrid::spaces::DeltaEOK(tonegrid::spaces::Convert({tonegrid::spaces::Space::Srgb,
                                                              tonegrid::spaces::FromBytes(Hex(row.colour))},
                                                             tonegrid::spaces::Space::Oklab),
                                   tonegrid::spaces::Convert({tonegrid::spaces::Space::Srgb,
                                                              tonegrid::spaces::FromBytes(match.named.color)},
                                                             tonegrid::spaces::Space::Oklab)));
}

// Most rows are a step or so from their target: FE0101 is one off in each channel of FF0000. The
// 7F7F7F row checks that the nearest grey is gray at 808080, whatever the names might suggest.
INSTANTIATE_TEST_SUITE_P(Near, NearNameTest,
                         ::testing::Values(NearRow{"AlmostRed", 0xFE0101, "red"},
                                           NearRow{"AlmostAliceBlue", 0xF0F8FE, "aliceblue"},
                                           NearRow{"DarkGrey7F", 0x7F7F7F, "gray"},
                                           NearRow{"NearBlack", 0x050505, "black"},
                                           NearRow{"AlmostRebeccaPurple", 0x663498, "rebeccapurple"},
                                           NearRow{"AlmostCornflower", 0x6495EE, "cornflowerblue"}),
                         RowName{});

// No listed colour is nearer than the one found, by the library's ΔEOK.
TEST(NamesTest, NothingIsNearerThanTheMatch)
{
    // A full scan that does not depend on how Nearest searches, so a shortcut in the search that
    // skips a closer entry shows up here.
    for (const tonegrid::names::ListInfo& info : tonegrid::names::Lists) {
        const auto list = tonegrid::names::Names(info.list);
        // Few colours, because each is measured against each name: with more than 4000 names, 60
        // colours already cost over 240,000 conversions.
        for (const TColorRGB c : SpreadColours(60)) {
            const tonegrid::names::NameMatch match = tonegrid::names::Nearest(c, info.list);
            // Converted once per colour, outside the loop over the names.
            const tonegrid::spaces::Coords lab =
                tonegrid::spaces::Convert({tonegrid::spaces::Space::Srgb, tonegrid::spaces::FromBytes(c)},
                                          tonegrid::spaces::Space::Oklab);
            for (const tonegrid::names::NamedColour& named : list) {
                const double d = tonegrid::spaces::DeltaEOK(
                    lab, tonegrid::spaces::Convert(
                             {tonegrid::spaces::Space::Srgb, tonegrid::spaces::FromBytes(named.color)},
                             tonegrid::spaces::Space::Oklab));
                // Equal distances are allowed, since two names may share a colour. The slack
                // absorbs rounding between this calculation and the library's.
                ASSERT_GE(d, match.deltaEOK - 1e-12)
                    << c << " " << named.name << " is nearer than " << match.named.name;
            }
        }
    }
}

// ---- Guards

TEST(PerceptionGuardTest, EveryDoubleInputIsTakenWithoutATrap)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    const double denormal = std::numeric_limits<double>::denorm_min();
    // These cover not a number, both infinities, values whose squares overflow, the smallest
    // denormals, both zeros, and finite values inside and outside 0..1.
    const std::vector<double> values{nan, inf,  -inf, 1e308, -1e308, denormal, -denormal,
                                     0,   -0.0, 0.5,  1,     1.1,    2};
    // Trapping stays on for the whole double loop, so an invalid operation or overflow inside the
    // library is noticed even if the final result looks ordinary.
    TrappingScope trapping;
    for (const double a : values)
        for (const double b : values) {
            // The 13 values give 169 pairs, and in c each value reaches each of the three
            // positions. The last component of d stays at 0.25, so extreme values are also mixed
            // with an ordinary one.
            const tonegrid::spaces::Coords c{a, b, a}, d{b, a, 0.25};
            const double y = tonegrid::contrast::RelativeLuminance(c);
            // Both comparisons have to hold, which a NaN result cannot satisfy, so no separate
            // check for it is needed.
            ASSERT_TRUE(y >= 0 && y <= 1) << a << " " << b;
            const double ratio = tonegrid::contrast::ContrastRatio(c, d);
            ASSERT_TRUE(ratio >= 1 && ratio <= 21) << a << " " << b;
            // This calls the overload that takes two plain numbers, so the extreme values arrive
            // there directly and not through a luminance calculation first.
            ASSERT_TRUE(tonegrid::contrast::ContrastRatio(a, b) >= 1);
            ASSERT_FALSE(tonegrid::contrast::RatioText(a).empty());
            ASSERT_TRUE(std::isfinite(tonegrid::contrast::ApcaContrast(a, b)));
            const double lc = tonegrid::contrast::ApcaLc(c, d);
            // The bounds lie just outside the extremes of the APCA table, 106.04 and -107.88.
            ASSERT_TRUE(lc > -110 && lc < 110) << a << " " << b;
            for (const tonegrid::vision::DeficiencyInfo& info : tonegrid::vision::Deficiencies) {
                // Here b is also the severity, so severities that are NaN, infinite, negative or
                // above 1 must still give finite components.
                const tonegrid::spaces::Coords s = tonegrid::vision::SimulateLinear(c, info.deficiency, b);
                ASSERT_TRUE(std::isfinite(s[0]) && std::isfinite(s[1]) && std::isfinite(s[2]))
                    << a << " " << b;
                (void)tonegrid::vision::Simulate(White, info.deficiency, a);
            }
        }
}

}  // namespace
}  // namespace tonegrid_test
