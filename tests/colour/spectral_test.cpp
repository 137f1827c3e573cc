// Spectral colours: the wavelength approximation, Planck's law and the
// black-body colour, with the fast black-body form checked bit for bit
// against the direct one over the window's whole temperature range.
#include <algorithm>
#include <cmath>
#include <limits>

#include "colour/detail/blackbody.h"
#include "colour_test_support.h"

namespace tonegrid_test {
namespace {

using namespace tonegrid;

// Shared by the wavelength and the black-body tests, so the unit of input depends on the suite.
// GoogleTest accepts only letters, digits and underscores in generated names and wants them unique
// within an instantiation, hence names such as At400Gamma08 without a point.
struct SpectralRow {
    const char* name;
    double input;  // wavelength in nm or temperature in K
    double gamma;
    TColorRGB rgb;
};

// Gives only the numbers; the caller puts the quantity's name in front.
std::string Describe(const SpectralRow& row)
{
    return ::testing::PrintToString(row.input) + ", gamma " + ::testing::PrintToString(row.gamma);
}

// ---- WavelengthToRGB ----

class WavelengthToRGBTest : public ::testing::TestWithParam<SpectralRow> {};

TEST_P(WavelengthToRGBTest, Colour)
{
    EXPECT_EQ(WavelengthToRGB(GetParam().input, GetParam().gamma), GetParam().rgb)
        << "wavelength " << Describe(GetParam());
}

// Channels are truncated, not rounded: at 500 nm blue is halfway down its ramp, 127.5, and 127 is
// expected. Towards both ends the light is dimmed: at 400 nm the factor is 0.65, so blue is
// 165.75, stored as 165, and red, two thirds of that, is 110.5, stored as 110. At 420 nm a true
// third of 255 would be 85, but a stored third lies just below it and truncates to 84.
INSTANTIATE_TEST_SUITE_P(
    GammaOne, WavelengthToRGBTest,
    ::testing::Values(
        SpectralRow{"Below380", 379.9, 1, {0, 0, 0}}, SpectralRow{"Above780", 780.5, 1, {0, 0, 0}},
        SpectralRow{"At380", 380, 1, {76, 0, 76}}, SpectralRow{"At400", 400, 1, {110, 0, 165}},
        SpectralRow{"At420StoredThird", 420, 1, {84, 0, 255}}, SpectralRow{"At440", 440, 1, {0, 0, 255}},
        SpectralRow{"At450", 450, 1, {0, 51, 255}}, SpectralRow{"At480", 480, 1, {0, 204, 255}},
        SpectralRow{"At490", 490, 1, {0, 255, 255}}, SpectralRow{"At500", 500, 1, {0, 255, 127}},
        SpectralRow{"At510", 510, 1, {0, 255, 0}}, SpectralRow{"At545", 545, 1, {127, 255, 0}},
        SpectralRow{"At580", 580, 1, {255, 255, 0}}, SpectralRow{"At600", 600, 1, {255, 176, 0}},
        SpectralRow{"At645", 645, 1, {255, 0, 0}}, SpectralRow{"At650", 650, 1, {255, 0, 0}},
        SpectralRow{"At700", 700, 1, {255, 0, 0}}, SpectralRow{"At701", 701, 1, {252, 0, 0}},
        SpectralRow{"At740", 740, 1, {165, 0, 0}}, SpectralRow{"At780", 780, 1, {76, 0, 0}},
        SpectralRow{"Zero", 0, 1, {0, 0, 0}}, SpectralRow{"Negative", -500, 1, {0, 0, 0}}),
    RowName{});

// Gamma bends the ramp before the dimming at the ends is applied. At 400 nm with gamma 2, red is
// (2/3)^2 * 0.65 * 255 = 73.7, stored as 73, while blue stays at 165 because a full channel is 1
// to any power. Applying gamma after the dimming would change the blue too.
INSTANTIATE_TEST_SUITE_P(OtherGamma, WavelengthToRGBTest,
                         ::testing::Values(SpectralRow{"At400Gamma08", 400, 0.8, {119, 0, 165}},
                                           SpectralRow{"At450Gamma08", 450, 0.8, {0, 70, 255}},
                                           SpectralRow{"At500Gamma08", 500, 0.8, {0, 255, 146}},
                                           SpectralRow{"At600Gamma08", 600, 0.8, {255, 190, 0}},
                                           SpectralRow{"At400Gamma2", 400, 2, {73, 0, 165}},
                                           SpectralRow{"At600Gamma2", 600, 2, {255, 122, 0}}),
                         RowName{});

// Every whole wavelength of the window's slider: never black, the channel
// ramps of the band table move one way only, and DefaultGamma is gamma 1.
TEST(WavelengthToRGBTest, EveryWholeWavelength)
{
    TColorRGB previous = WavelengthToRGB(380, DefaultGamma);
    for (int nm = 380; nm <= 780; ++nm) {
        const TColorRGB c = WavelengthToRGB(nm, DefaultGamma);
        ASSERT_NE(c, ColorBlack) << "wavelength " << nm;
        ASSERT_EQ(c, WavelengthToRGB(nm, 1.0)) << "wavelength " << nm;
        // The dimmest colours are at 380 and 780 nm, where the strongest channel is 0.3 * 255 =
        // 76.5, truncated to 76.
        ASSERT_GE(std::max({c.red, c.green, c.blue}), 76) << "wavelength " << nm;
        // Each band leaves out its lower end, so that previous is at the band's start or inside
        // it. No check covers red below 440 nm because it is not monotonic there: the table has 76
        // at 380, 110 at 400 and 84 at 420.
        if (nm > 440 && nm <= 490) {
            ASSERT_GE(c.green, previous.green) << "wavelength " << nm;
        }
        if (nm > 490 && nm <= 510) {
            ASSERT_LE(c.blue, previous.blue) << "wavelength " << nm;
        }
        if (nm > 510 && nm <= 580) {
            ASSERT_GE(c.red, previous.red) << "wavelength " << nm;
        }
        if (nm > 580 && nm <= 645) {
            ASSERT_LE(c.green, previous.green) << "wavelength " << nm;
        }
        // Strict, unlike the ramps above: beyond 700 nm red drops by about 0.7 / 80 * 255 = 2.2 a
        // nanometre, so even the truncated byte has to change at every step.
        if (nm > 700) {
            ASSERT_LT(c.red, previous.red) << "wavelength " << nm;
        }
        // Updated at every wavelength, also outside the checked bands, so that the first check of
        // a band compares direct neighbours.
        previous = c;
    }
}

// ---- PlanckExitance ----

struct PlanckRow {
    const char* name;
    // Wavelength in nanometres, temperature in kelvin; exitance is the expected result, given to
    // eight significant digits.
    double wavelength, temperature, exitance;
};

class PlanckExitanceTest : public ::testing::TestWithParam<PlanckRow> {};

TEST_P(PlanckExitanceTest, EightDigits)
{
    const PlanckRow& row = GetParam();
    const long double p = PlanckExitance(row.wavelength, row.temperature);
    // The ratio is tested, not the difference: with values near 1e-31 or 1e-45 any ordinary
    // absolute tolerance would accept even 0. The limit 5e-8 is half a unit of the eighth digit of
    // a number near 1.
    EXPECT_NEAR(static_cast<double>(p / row.exitance), 1, 5e-8)
        << row.wavelength << " nm, " << row.temperature << " K";
}

INSTANTIATE_TEST_SUITE_P(Values, PlanckExitanceTest,
                         ::testing::Values(PlanckRow{"Green6500", 555, 6500, 1.3407742e-31},
                                           PlanckRow{"Violet1000", 380, 1000, 1.6901999e-45},
                                           PlanckRow{"Red1000", 780, 1000, 1.2599291e-38}),
                         RowName{});

// The function must answer 0 for non-positive and not-a-number arguments instead of dividing by
// zero or passing the NaN on, so that callers can sum its results without checks of their own.
TEST(PlanckExitanceTest, OutsideItsDomainIsZero)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    EXPECT_EQ(PlanckExitance(555, 0), 0);
    EXPECT_EQ(PlanckExitance(555, -6500), 0);
    EXPECT_EQ(PlanckExitance(0, 6500), 0);
    EXPECT_EQ(PlanckExitance(-555, 6500), 0);
    EXPECT_EQ(PlanckExitance(nan, 6500), 0);
    EXPECT_EQ(PlanckExitance(555, nan), 0);
    EXPECT_EQ(PlanckExitance(380, 0.5), 0);  // exp(75000) is beyond any float
    // Planck's exponent here is about 14388000 / (380 * 300) = 126, which gives a tiny but
    // representable value. Cold alone must therefore not be cut to 0.
    EXPECT_GT(PlanckExitance(380, 300), 0);
}

// ---- BlackBodyToRGB ----

class BlackBodyToRGBTest : public ::testing::TestWithParam<SpectralRow> {};

TEST_P(BlackBodyToRGBTest, Colour)
{
    EXPECT_EQ(BlackBodyToRGB(GetParam().input, GetParam().gamma), GetParam().rgb)
        << "temperature " << Describe(GetParam());
}

// Red stays at 255 up to 6000 K and falls from 6500 K on, while blue climbs throughout. Green
// peaks at 5500 K in this table, which is why the sweep at the end of the file makes no claim
// about it.
INSTANTIATE_TEST_SUITE_P(
    GammaOne, BlackBodyToRGBTest,
    ::testing::Values(
        SpectralRow{"K1000", 1000, 1, {255, 5, 0}}, SpectralRow{"K1500", 1500, 1, {255, 74, 0}},
        SpectralRow{"K2000", 2000, 1, {255, 129, 4}}, SpectralRow{"K3000", 3000, 1, {255, 199, 64}},
        SpectralRow{"K4000", 4000, 1, {255, 233, 134}}, SpectralRow{"K5000", 5000, 1, {255, 244, 194}},
        SpectralRow{"K5500", 5500, 1, {255, 247, 219}}, SpectralRow{"K6000", 6000, 1, {255, 239, 232}},
        SpectralRow{"K6500", 6500, 1, {237, 223, 235}}, SpectralRow{"K7000", 7000, 1, {215, 211, 237}},
        SpectralRow{"K8000", 8000, 1, {184, 192, 240}}, SpectralRow{"K10000", 10000, 1, {148, 169, 244}},
        SpectralRow{"K11000", 11000, 1, {138, 162, 245}}),
    RowName{});

// Shows that gamma reaches the black-body colour too: at 6500 K a larger gamma lowers red and
// green and raises blue slightly.
INSTANTIATE_TEST_SUITE_P(OtherGamma, BlackBodyToRGBTest,
                         ::testing::Values(SpectralRow{"K6500Gamma08", 6500, 0.8, {250, 227, 234}},
                                           SpectralRow{"K6500Gamma2", 6500, 2, {178, 206, 238}}),
                         RowName{});

// These inputs must give black and not a normalised colour. At 20 K the exponent at 780 nm is
// about 14388000 / (780 * 20) = 922, so the light is of the order of 1e-400, far below the range
// of a double. The sweeps further down start at 30 K and do not reach these cases.
INSTANTIATE_TEST_SUITE_P(
    TooCold, BlackBodyToRGBTest,
    ::testing::Values(SpectralRow{"Zero", 0, 1, {0, 0, 0}}, SpectralRow{"Negative", -6500, 1, {0, 0, 0}},
                      SpectralRow{"NaN", std::numeric_limits<double>::quiet_NaN(), 1, {0, 0, 0}},
                      SpectralRow{"K1", 1, 1, {0, 0, 0}}, SpectralRow{"K20", 20, 1, {0, 0, 0}}),
    RowName{});

// The normalised sums behind the colour, to the six decimals they are known
// to. They are sensitive to the trapezoid's end weights (0.5 at 380 and
// 780 nm): weights of 1 move them by more than a unit of the last decimal.
struct XYZRow {
    const char* name;
    double temperature;
    TColorTriple xyz;
};

class BlackBodyToXYZTest : public ::testing::TestWithParam<XYZRow> {};

TEST_P(BlackBodyToXYZTest, NormalisedSums)
{
    const XYZRow& row = GetParam();
    const TColorTriple xyz = detail::BlackBodyToXYZ(row.temperature, DefaultGamma);
    // Half a unit of the sixth decimal, the precision of the expected sums.
    EXPECT_NEAR(xyz.first, row.xyz.first, 5e-7) << "X at " << row.temperature << " K";
    EXPECT_NEAR(xyz.second, row.xyz.second, 5e-7) << "Y at " << row.temperature << " K";
    EXPECT_NEAR(xyz.third, row.xyz.third, 5e-7) << "Z at " << row.temperature << " K";
    // The largest sum is exactly 1, and the colour is made from these sums.
    EXPECT_EQ(std::max({xyz.first, xyz.second, xyz.third}), 1.0);
    // Ties the public function to the sums just checked: were it to use other sums or another
    // conversion, this would fail even with the table above intact.
    EXPECT_EQ(BlackBodyToRGB(row.temperature, DefaultGamma), XYZToRGB(xyz));
}

// The rows let each sum be the largest in turn: X at 1000 K, Y at 5000 K and Z at 6500 and 11000
// K, so scaling by any of the three is exercised.
INSTANTIATE_TEST_SUITE_P(Values, BlackBodyToXYZTest,
                         ::testing::Values(XYZRow{"K1000", 1000, {1, 0.527487, 0.004252}},
                                           XYZRow{"K5000", 5000, {0.981449, 1, 0.86214}},
                                           XYZRow{"K6500", 6500, {0.864481, 0.892429, 1}},
                                           XYZRow{"K11000", 11000, {0.624249, 0.639518, 1}}),
                         RowName{});

// The fast form against the direct one at every whole temperature of the
// window's slider and at a spread of fractional and out-of-range ones.
TEST(BlackBodyToRGBTest, FastFormEqualsDirectFormEverywhere)
{
    // Mismatches are counted, not asserted one by one, so a broken fast form gives a single
    // message with the total and the first temperature instead of thousands of failures.
    int mismatches = 0;
    double first = 0;
    for (int kelvin = 1000; kelvin <= 11000; ++kelvin) {
        if (BlackBodyToRGB(kelvin, DefaultGamma) != detail::BlackBodyToRGBDirect(kelvin, DefaultGamma)) {
            if (mismatches++ == 0) first = kelvin;
        }
    }
    // Steps by a constant ratio, giving some 530 mostly fractional temperatures that reach well
    // below and above the slider's 1000 to 11000 K.
    for (double t = 30; t < 40000; t *= 1.0137) {
        // The order of the conditions matters: the counter is raised only once the colours differ,
        // and first is set only if no mismatch came before, in this loop or the one above.
        for (double gamma : {1.0, 0.8, 2.0})
            if (BlackBodyToRGB(t, gamma) != detail::BlackBodyToRGBDirect(t, gamma) && mismatches++ == 0)
                first = t;
    }
    EXPECT_EQ(mismatches, 0) << "first at " << first << " K: " << BlackBodyToRGB(first, DefaultGamma)
                             << " vs " << detail::BlackBodyToRGBDirect(first, DefaultGamma);
}

// Hotter bodies are bluer: over the slider range blue never falls and red
// never rises, and the colour is never black.
TEST(BlackBodyToRGBTest, EveryWholeTemperatureShiftsTowardsBlue)
{
    TColorRGB previous = BlackBodyToRGB(1000, 1);
    for (int kelvin = 1001; kelvin <= 11000; ++kelvin) {
        const TColorRGB c = BlackBodyToRGB(kelvin, 1);
        // Equality is allowed because bytes repeat between neighbouring temperatures and stand
        // still at the limits: in the table blue is 0 at both 1000 and 1500 K, and red is 255 up
        // to 6000 K.
        ASSERT_GE(c.blue, previous.blue) << kelvin << " K: " << c << " after " << previous;
        ASSERT_LE(c.red, previous.red) << kelvin << " K: " << c << " after " << previous;
        ASSERT_NE(c, ColorBlack) << kelvin << " K";
        previous = c;
    }
}

}  // namespace
}  // namespace tonegrid_test
