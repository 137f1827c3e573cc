// The colour forms beyond sRGB: lab(), lch(), oklab(), oklch() and color()
// read as CSS Color 4 reads them (with gamut mapping into sRGB, said so),
// refused where its grammar refuses them, and the writers of every form.
#include <gtest/gtest.h>

#include <cctype>
#include <optional>
#include <string>

#include "colour/colourtext.h"
#include "colour_test_support.h"

namespace tonegrid_test {
namespace {

using tonegrid::colourtext::Format;
using tonegrid::colourtext::FormatColour;
using tonegrid::colourtext::ParseColour;
using tonegrid::colourtext::ParseResult;
using tonegrid::colourtext::TextForm;
using tonegrid::spaces::Space;

// Each row pairs one text with the exact colour and gamut flag the parser must report. A clamp in
// the grammar is not a mapping: lab(150 0 0) is cut to lightness 100 first and stays inside sRGB,
// so its flag is true, while oklch(1 0.4 150) also ends as white but had to be mapped, so its flag
// is false.
struct AcceptRow {
    const char* name;
    const char* text;
    // The 8-bit colour after any mapping, compared without tolerance, so a row also pins the
    // rounding: lab(50% 0 0) must give 119, not 118 or 120.
    TColorRGB color;
    // True when the colour lay inside sRGB before mapping. False does not mean a refusal, since
    // the text is still read and yields a colour.
    bool inSrgb;
};

class CssFormsAcceptTest : public ::testing::TestWithParam<AcceptRow> {};

// Several rows write one colour in different units. On the Lab axes 100% is 125, so 64.64% is
// 80.8; for OKLCh chroma 100% is 0.4, so 64.43% is about 0.2577; and 0.11350turn times 360 is a
// hue of 40.86 degrees.
TEST_P(CssFormsAcceptTest, ReadsTheColourAndSaysWhetherItWasMapped)
{
    const AcceptRow& row = GetParam();
    const ParseResult r = ParseColour(row.text);
    // Stops here on a refusal, because the colour and the flag mean something only for a text that
    // was read.
    ASSERT_TRUE(r.ok) << row.text << ": " << r.Message();
    EXPECT_EQ(r.color, row.color) << row.text;
    EXPECT_EQ(r.inSrgb, row.inSrgb) << row.text;
}

// Values of CSS Color 4's examples and of the spaces' own definitions. sRGB
// red written to four digits in LCh, OKLab, OKLCh or XYZ lies a little
// outside sRGB (a component beyond 1 + 0.000075), and is said to be mapped.
INSTANTIATE_TEST_SUITE_P(
    Forms, CssFormsAcceptTest,
    ::testing::Values(AcceptRow{"LabMidGrey", "lab(50% 0 0)", {119, 119, 119}, true},
                      AcceptRow{"LabWhite", "lab(100 0 0)", {255, 255, 255}, true},
                      AcceptRow{"LabLightnessClampedHigh", "lab(150 0 0 / 0.5)", {255, 255, 255}, true},
                      AcceptRow{"LabLightnessClampedLow", "LAB(-10 0 0)", {0, 0, 0}, true},
                      AcceptRow{"LabRed", "lab(54.29 80.8 69.89)", {255, 0, 0}, true},
                      AcceptRow{"LabPercentAxes", "lab(54.29% 64.64% 55.91%)", {255, 0, 0}, true},
                      AcceptRow{"LchRed", "lch(54.29 106.84 40.86)", {255, 0, 0}, false},
                      AcceptRow{"LchNegativeChromaIsZero", "lch(50 -20 30)", {119, 119, 119}, true},
                      AcceptRow{"LchHueUnits", "lch(54.29 106.84 0.11350turn)", {255, 0, 0}, false},
                      AcceptRow{"OklabRed", "oklab(0.628 0.2249 0.1258)", {255, 0, 0}, false},
                      AcceptRow{"OklabPercentages", "oklab(100% 0% 0%)", {255, 255, 255}, true},
                      AcceptRow{"OklchRed", "oklch(62.8% 0.2577 29.23)", {255, 0, 0}, false},
                      AcceptRow{"OklchChromaPercent", "oklch(0.628 64.43% 29.23deg)", {255, 0, 0}, false},
                      AcceptRow{"OklchNone", "oklch(none none none)", {0, 0, 0}, true},
                      AcceptRow{"ColorSrgb", "color(srgb 0.2 0.4 0.8)", {51, 102, 204}, true},
                      AcceptRow{"ColorSrgbPercent", "color(srgb 20% 40% 80% / 50%)", {51, 102, 204}, true},
                      AcceptRow{"ColorSrgbNone", "color(SRGB none 1 none)", {0, 255, 0}, true},
                      AcceptRow{"ColorSrgbLinear", "color(srgb-linear 1 0 0)", {255, 0, 0}, true},
                      AcceptRow{
                          "ColorP3OfSrgbRed", "color(display-p3 0.9175 0.2003 0.1386)", {255, 0, 0}, true},
                      AcceptRow{"ColorXyz", "color(xyz 0.4124 0.2126 0.0193)", {255, 0, 0}, false},
                      AcceptRow{"ColorXyzD50White", "color(xyz-d50 0.9643 1 0.8251)", {255, 255, 255}, true},
                      AcceptRow{"ColorRec2020Black", "color(rec2020 0 0 0)", {0, 0, 0}, true},
                      // Outside sRGB: mapped, and said so.
                      AcceptRow{"P3RedMapped", "color(display-p3 1 0 0)", {255, 11, 12}, false},
                      AcceptRow{"SrgbBeyondOneMapped", "color(srgb 1.2 0 0)", {255, 105, 86}, false},
                      AcceptRow{"OklchHighChromaMapped", "oklch(0.7 0.4 150)", {0, 194, 72}, false},
                      AcceptRow{"OklchLightBeyondWhite", "oklch(1 0.4 150)", {255, 255, 255}, false}),
    RowName{});

TEST(CssFormsTest, HueUnitsAgree)
{
    // The degree form is the reference for the others: 0.5turn, 200grad and pi radians are all 180
    // degrees, and -180 differs from it by one full turn. The comparison is on the final 8-bit
    // colour, so the last digits lost in writing pi do not matter.
    const TColorRGB deg = ParseColour("oklch(0.7 0.1 180deg)").color;
    for (const char* text : {"oklch(0.7 0.1 180)", "oklch(0.7 0.1 0.5turn)", "oklch(0.7 0.1 200grad)",
                             "oklch(0.7 0.1 3.14159265358979rad)", "oklch(0.7 0.1 -180)"})
        EXPECT_EQ(ParseColour(text).color, deg) << text;
}

TEST(CssFormsTest, ResultKeepsTheColourAsWritten)
{
    const ParseResult lab = ParseColour("lab(54 81 70)");
    ASSERT_TRUE(lab.ok);
    EXPECT_EQ(lab.source.space, Space::Lab);
    // The source keeps the numbers as written, before any conversion or mapping, hence the exact
    // comparison even though this colour lies slightly outside sRGB.
    EXPECT_EQ(lab.source.coords, (tonegrid::spaces::Coords{54, 81, 70}));
    EXPECT_FALSE(lab.inSrgb);
    const ParseResult clamped = ParseColour("oklch(1.5 -0.1 20)");
    // The limits of the grammar are already applied in the source: lightness 1.5 becomes 1 and
    // chroma -0.1 becomes 0, while the hue stays as written.
    EXPECT_EQ(clamped.source.coords, (tonegrid::spaces::Coords{1, 0, 20}));
    const ParseResult hex = ParseColour("#3366cc");
    EXPECT_EQ(hex.source.space, Space::Srgb);
    // A hex code is held as fractions of 255: 0x33 is 51 and 51/255 is 0.2, 102/255 is 0.4 and
    // 204/255 is 0.8.
    EXPECT_EQ(hex.source.coords, (tonegrid::spaces::Coords{0.2, 0.4, 0.8}));
    EXPECT_TRUE(hex.inSrgb);
}

struct RefuseRow {
    const char* name;
    const char* text;
    // Zero-based offset into the text where reading stopped. In "lab(50, 0, 0)" the comma is
    // character 6.
    std::size_t position;
    // The whole message is compared, so rewording one in the parser means changing it here too.
    const char* expected;
};

class CssFormsRefuseTest : public ::testing::TestWithParam<RefuseRow> {};

TEST_P(CssFormsRefuseTest, SaysWhereAndWhat)
{
    const RefuseRow& row = GetParam();
    const ParseResult r = ParseColour(row.text);
    // Does not stop the test, so a text wrongly accepted still shows its position and message in
    // the checks below.
    EXPECT_FALSE(r.ok) << row.text;
    EXPECT_EQ(r.position, row.position) << row.text << ": " << r.Message();
    EXPECT_EQ(r.expected, row.expected) << row.text;
}

// Shared by the rows where a component is wanted but something else stands there: a comma, a
// closing bracket, or an angle outside the hue.
constexpr const char* kComponent = "a number, a percentage or 'none'";
// Names the spaces color() accepts, in the order the parser lists them. lab is not among them,
// which is why color(lab 50 0 0) is refused at the space name with this same message.
constexpr const char* kSpace =
    "a colour space (srgb, srgb-linear, display-p3, a98-rgb, prophoto-rgb, rec2020, xyz, xyz-d50 or xyz-d65)";

// The position depends on the kind of error. A value of the wrong type is reported at its first
// character, as 50deg in lab() is at 4, but an unknown unit is reported at the unit itself, as px
// after 20 is at 16. White space is skipped first, so in "color( 1 0 0)" the space name is wanted
// at 7, not 6.
INSTANTIATE_TEST_SUITE_P(
    Forms, CssFormsRefuseTest,
    ::testing::Values(
        RefuseRow{"LabHasNoCommas", "lab(50, 0, 0)", 6, kComponent},
        RefuseRow{"LabTwoComponents", "lab(50 0)", 8, kComponent},
        RefuseRow{"LabFourComponents", "lab(50 0 0 0)", 11, "'/' or ')'"},
        RefuseRow{"LabAngle", "lab(50deg 0 0)", 4, kComponent},
        RefuseRow{"LchPercentHue", "lch(50 10 20%)", 10, "a hue (a number or an angle) or 'none'"},
        RefuseRow{"OklchUnknownUnit", "oklch(0.5 0.1 20px)", 16, "an angle unit (deg, grad, rad or turn)"},
        RefuseRow{"OklabSpaceBeforeParen", "oklab (0.5 0 0)", 5, "'(' right after the function name"},
        RefuseRow{"ColorUnknownSpace", "color(foo 1 0 0)", 6, kSpace},
        RefuseRow{"ColorLabIsNoPredefinedSpace", "color(lab 50 0 0)", 6, kSpace},
        RefuseRow{"ColorNoSpace", "color( 1 0 0)", 7, kSpace},
        RefuseRow{"ColorTwoComponents", "color(srgb 1 0)", 14, kComponent},
        RefuseRow{"ColorFourComponents", "color(srgb 1 0 0 0)", 17, "'/' or ')'"},
        RefuseRow{"ColorCommas", "color(srgb 1, 0, 0)", 12, kComponent},
        RefuseRow{"ColorHugeNumber", "color(srgb 1e999 0 0)", 11,
                  "a number of at most about 1.8e308 in size"}),
    RowName{});

// ---- writers ----

struct FormatRow {
    const char* name;
    TColorRGB color;
    TextForm form;
    // The complete output, including the spacing, the % signs and the dropped trailing zeros
    // (80.8, not 80.80).
    const char* text;
};

// The plain tests further down use the same suite name without a parameter. They do not clash,
// because gtest lists the parameterised ones under the prefix given when they are instantiated.
class CssFormsFormatTest : public ::testing::TestWithParam<FormatRow> {};

TEST_P(CssFormsFormatTest, WritesTheFewestDecimalsThatReadBack)
{
    const FormatRow& row = GetParam();
    EXPECT_EQ(Format(row.color, row.form), row.text);
}

INSTANTIATE_TEST_SUITE_P(
    Colours, CssFormsFormatTest,
    ::testing::Values(
        FormatRow{"RedLab", {255, 0, 0}, TextForm::Lab, "lab(54.29 80.8 69.89)"},
        FormatRow{"RedP3", {255, 0, 0}, TextForm::DisplayP3, "color(display-p3 0.9175 0.2003 0.1386)"},
        FormatRow{"BlueOklch", {51, 102, 204}, TextForm::Oklch, "oklch(0.532 0.168 262.293)"},
        FormatRow{"BlueHsl", {51, 102, 204}, TextForm::Hsl, "hsl(220 60% 50%)"},
        FormatRow{"BlueHwb", {51, 102, 204}, TextForm::Hwb, "hwb(220 20% 20%)"},
        FormatRow{"BlueSrgb", {51, 102, 204}, TextForm::Srgb, "color(srgb 0.2 0.4 0.8)"},
        // Greys have no hue: 0, not the noise of a tiny chroma.
        FormatRow{"GreyLch", {128, 128, 128}, TextForm::Lch, "lch(53.6 0 0)"},
        FormatRow{"GreyOklch", {128, 128, 128}, TextForm::Oklch, "oklch(0.6 0 0)"},
        FormatRow{"WhiteHsl", {255, 255, 255}, TextForm::Hsl, "hsl(0 0% 100%)"},
        // A hue just under a full turn is written 0, never 360.
        FormatRow{"RedHsl", {255, 0, 0}, TextForm::Hsl, "hsl(0 100% 50%)"},
        FormatRow{"BlackXyz", {0, 0, 0}, TextForm::XyzD65, "color(xyz-d65 0 0 0)"},
        FormatRow{
            "DarkSrgbLinear", {1, 2, 3}, TextForm::SrgbLinear, "color(srgb-linear 0.0003 0.0006 0.0009)"}),
    RowName{});

TEST(CssFormsFormatTest, ColoursGivenInOtherSpacesKeepTheirCoordinates)
{
    const tonegrid::spaces::Colour p3Red{Space::DisplayP3, {1, 0, 0}};
    EXPECT_EQ(FormatColour(p3Red, TextForm::DisplayP3), "color(display-p3 1 0 0)");
    // Lab lightness 50 has the cube root of luminance 66/116 = 0.568966, which is the OKLab
    // lightness of a grey. Going through the 8-bit grey 119 would give about 0.5693, so this value
    // shows that no rounding to sRGB takes place on the way.
    EXPECT_EQ(FormatColour({Space::Lab, {50, 0, 0}}, TextForm::Oklch), "oklch(0.568966 0 0)");
    // The sRGB forms take the mapped colour.
    EXPECT_EQ(FormatColour(p3Red, TextForm::Hex), "#FF0B0C");
}

TEST(CssFormsFormatTest, FormNames)
{
    EXPECT_EQ(tonegrid::colourtext::FindTextForm("xyz"), TextForm::XyzD65);
    // Relies on the enumerators running from 0 without gaps up to TextFormCount. A form added
    // within that range is checked here without a new row.
    for (std::size_t i = 0; i < tonegrid::colourtext::TextFormCount; ++i) {
        const auto form = static_cast<TextForm>(i);
        EXPECT_EQ(tonegrid::colourtext::FindTextForm(tonegrid::colourtext::TextFormName(form)), form);
    }
    EXPECT_EQ(tonegrid::colourtext::FindTextForm("lab-d65"), std::nullopt);
    // Form names are matched by letter case, unlike the space names inside color() and
    // color-mix().
    EXPECT_EQ(tonegrid::colourtext::FindTextForm("HEX"), std::nullopt);
}

// Every name CSS gives a space reaches that space wherever a text names one:
// color() (only the predefined spaces), color-mix()'s "in" (any letter case
// in both), and the forms of --to (the space's own form).
TEST(CssFormsFormatTest, EverySpaceNameReadsWhereverASpaceIsNamed)
{
    for (const tonegrid::spaces::CssName& css : tonegrid::spaces::CssNames()) {
        const std::string name(css.name);
        std::string upper = name;
        // The cast to unsigned char is needed because toupper is undefined for a negative char
        // value.
        for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        const tonegrid::spaces::SpaceInfo& info = tonegrid::spaces::Info(css.space);

        const ParseResult inColor = ParseColour("color(" + upper + " 0.2 0.4 0.6)");
        // Only predefined spaces may stand in color(), so for the others a refusal is the expected
        // result and the source is not looked at.
        EXPECT_EQ(inColor.ok, info.predefined) << name << ": " << inColor.Message();
        if (inColor.ok) {
            EXPECT_EQ(inColor.source.space, css.space) << name;
        }

        // The second colour is outside sRGB and takes the remaining 60%, so the mix has to work on
        // unmapped coordinates in whichever space is named.
        const ParseResult mixed =
            ParseColour("color-mix(in " + upper + ", #3366cc 40%, color(display-p3 0 1 0))");
        ASSERT_TRUE(mixed.ok) << name << ": " << mixed.Message();
        // A mix in hsl or hwb comes out as sRGB, as hsl() and hwb() do.
        const bool cylindricalSrgb = css.space == Space::Hsl || css.space == Space::Hwb;
        EXPECT_EQ(mixed.source.space, cylindricalSrgb ? Space::Srgb : css.space) << name;

        // Uses the lower-case name, since this lookup does not ignore letter case.
        const std::optional<TextForm> form = tonegrid::colourtext::FindTextForm(name);
        ASSERT_TRUE(form) << name;
        // Compared with the space's own name instead of the name looked up, so that two CSS names
        // for one space must lead to the same form.
        EXPECT_EQ(tonegrid::colourtext::TextFormName(*form), info.name) << name;
    }
}

}  // namespace
}  // namespace tonegrid_test
