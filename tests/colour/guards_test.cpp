// The guard promise: with division by zero, overflow and invalid operations
// trapping, every function runs over every input the window can give it
// without a trap; and the library leaves the floating-point environment as
// it found it. A trap ends the test process with SIGFPE, failing the test.
#include <cfenv>
#include <cmath>
#include <limits>
#include <vector>

#include "colour/detail/blackbody.h"

#include "colour_test_support.h"

namespace tonegrid_test {
namespace {

using namespace tonegrid;

// Keeps results alive so that the calls are not optimised away.
struct Sink {
    unsigned bytes = 0;
    long double reals = 0;
    void Add(TColorRGB c) { bytes += c.red + c.green + c.blue; }
    void Add(std::uint32_t packed) { bytes += packed; }
    void Add(int value) { bytes += static_cast<unsigned>(value); }
    void Add(long double value) { reals += value; }
    void Add(const TColorTriple& t) { reals += t.first + t.second + t.third; }
};

// The cheap functions of a colour, for the environment checks below.
void CheapColourFunctions(TColorRGB c, Sink& sink) {
    sink.Add(RGBToColor(c));
    sink.Add(Brightness(c));
    sink.Add(CMYToRGB(RGBToCMYK(c)));
    sink.Add(HSVToRGB(RGBToHSV(c)));
    sink.Add(RGBToHSVPercent(c));
    sink.Add(Luminance(c));
    const TColorTriple xyz = RGBToXYZ(c);
    sink.Add(XYZToRGB(xyz));
    sink.Add(XYZToxyz(xyz));
    sink.Add(CIEuPrime(xyz));
    sink.Add(CIEvPrime(xyz));
    sink.Add(xyYToRGB(RGBToxyY(c)));
    sink.Add(Luma(c));
    sink.Add(YPbPrToRGB(RGBToYPbPr(c)));
}

// The functions that take powers (about a microsecond each).
void PowerColourFunctions(TColorRGB c, Sink& sink) {
    sink.Add(Lightness(c));
    sink.Add(RGBToLuv(c));
    sink.Add(RGBToNLRGB(c));
    sink.Add(NLRGBToRGB(c));
    sink.Add(TruncateTo(5, RGBToLuv(c).second));
}

// The trapping scope is real, for SSE doubles and for x87 extended values:
// an overflow or an invalid operation inside it ends the process.
TEST(GuardDeathTest, TrappingScopeTrapsSseAndX87) {
    EXPECT_DEATH(
        {
            TrappingScope trapping;
            volatile double big = 1e308;
            volatile double product = big * 10;
            (void)product;
        },
        "");
    EXPECT_DEATH(
        {
            TrappingScope trapping;
            volatile long double negative = -1;
            volatile long double root = std::sqrt(static_cast<long double>(negative));
            (void)root;
        },
        "");
}

// The sweeps over all colours in the other test files run trapped too
// (ForEveryColour); these are the readout functions no other sweep calls.
TEST(GuardTest, ReadoutsOfEveryColourWithExceptionsTrapped) {
    EXPECT_TRUE(ForEveryColour([](TColorRGB c) -> AssertionResult {
        const long double luminance = Luminance(c), luma = Luma(c);
        const TColorTriple xyz = RGBToXYZ(c);
        const long double u = CIEuPrime(xyz), v = CIEvPrime(xyz);
        const TColorTriple chromaticity = XYZToxyz(xyz);
        if (luminance < 0 || luminance > 255.000000000001L || luma < 0 || luma > 255.000000000001L)
            return AssertionFailure() << "luminance " << static_cast<double>(luminance) << ", luma "
                                      << static_cast<double>(luma);
        if (u < 0 || u >= 1 || v < 0 || v >= 1) return AssertionFailure() << "u'v' " << static_cast<double>(u)
                                                                           << ", " << static_cast<double>(v);
        const double sum = chromaticity.first + chromaticity.second + chromaticity.third;
        if (c != ColorBlack && std::fabs(sum - 1) > 1e-15) return AssertionFailure() << "xyz " << chromaticity;
        return AssertionSuccess();
    }));
}

// The powers act on one channel or on the luminance; all channel levels are
// covered through the greys and through colours of every level in each
// channel with the others at 0, 1, 128, 254 and 255, plus a stride of 5
// through the cube.
TEST(GuardTest, PowerFunctionsWithExceptionsTrapped) {
    Sink sink;
    {
        TrappingScope trapping;
        const int others[] = {0, 1, 128, 254, 255};
        for (int level = 0; level < 256; ++level) {
            const auto l = static_cast<std::uint8_t>(level);
            for (int other : others) {
                const auto o = static_cast<std::uint8_t>(other);
                PowerColourFunctions({l, o, o}, sink);
                PowerColourFunctions({o, l, o}, sink);
                PowerColourFunctions({o, o, l}, sink);
            }
        }
        for (int r = 0; r < 256; r += 5)
            for (int g = 0; g < 256; g += 5)
                for (int b = 0; b < 256; b += 5)
                    PowerColourFunctions({static_cast<std::uint8_t>(r), static_cast<std::uint8_t>(g),
                                          static_cast<std::uint8_t>(b)},
                                         sink);
        for (int g = 0; g < 256; ++g) {
            sink.Add(RGBGamma(Grey(g), 2));
            sink.Add(RGBUngamma(Grey(g), 2));
        }
    }
    EXPECT_GT(sink.bytes + sink.reals, 0);
}

// The Y'PbPr page's chain back to a colour, over its slider grid (every
// 20th position with the ends and 0). The grids of HSV, Y'PbPr and xyY
// alone are swept trapped in their own tests.
TEST(GuardTest, YPbPrPageChainWithExceptionsTrapped) {
    Sink sink;
    {
        TrappingScope trapping;
        const std::vector<int> luma = Positions(0, 1000, 20);
        const std::vector<int> difference = Positions(-500, 500, 20);
        for (int py : luma)
            for (int pb : difference)
                for (int pr : difference)
                    sink.Add(NLRGBToRGB(YPbPrToRGB(SliderValue(py), SliderValue(pb), SliderValue(pr))));
    }
    EXPECT_GT(sink.bytes, 0u);
}

TEST(GuardTest, SpectralSlidersWithExceptionsTrapped) {
    Sink sink;
    {
        TrappingScope trapping;
        for (int nm = 380; nm <= 780; ++nm) sink.Add(WavelengthToRGB(nm, DefaultGamma));
        for (int kelvin = 1000; kelvin <= 11000; ++kelvin) sink.Add(BlackBodyToRGB(kelvin, DefaultGamma));
        for (int x = -50; x <= 50; ++x)
            for (int y = -50; y <= 50; ++y) sink.Add(FullAtan2(y, x));
    }
    EXPECT_GT(sink.bytes, 0u);
}

// The inputs the window never gives, whose results the header documents,
// do not trap either.
TEST(GuardTest, DocumentedBadInputsWithExceptionsTrapped) {
    Sink sink;
    {
        TrappingScope trapping;
        for (double t : {0.0, -0.0, -1.0, -1e300, 1e-300, 0.5, 1.0, 20.0, 27.0, 30.0})
            sink.Add(BlackBodyToRGB(t, DefaultGamma));
        for (double l : {0.0, -0.0, -380.0, -1e300})
            for (double t : {0.0, -1.0, 1e-300, 1.0, 6500.0}) {
                sink.Add(PlanckExitance(l, t));
                sink.Add(PlanckExitance(t, l));
                sink.Add(WavelengthToRGB(l, DefaultGamma));
            }
        for (double v : {0.0, 1.0, 255.0}) {
            sink.Add(GammaPower(v, 0, 2.2));
            sink.Add(GammaRoot(v, 0, 2.2));
            sink.Add(EncodeRec709(v, 0));
            sink.Add(DecodeRec709(v, 0));
        }
        for (int digits = 0; digits < 256; ++digits)
            for (double x : {0.0, -2.7, 1.999, 3e9, -3e9, 1e300, -1e300})
                sink.Add(TruncateTo(static_cast<std::uint8_t>(digits), x));
        for (int h = -32768; h < 32768; h += 7) sink.Add(HSVToRGB(PackHSV(h, 255, 255)));
    }
    EXPECT_GT(sink.bytes, 0u);
}

// Numbers from outside: not a number, the infinities, and magnitudes at the
// ends of the double range. Every spectral function answers them without a
// trap, with the documented result.
constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kHuge = std::numeric_limits<double>::max();
constexpr double kTiny = std::numeric_limits<double>::denorm_min();

TEST(GuardTest, WavelengthOutsideTheNumbersIsBlack) {
    std::vector<TColorRGB> results;
    {
        TrappingScope trapping;
        for (double l : {kNaN, -kNaN, kInf, -kInf, kHuge, -kHuge, kTiny, -kTiny, 1e25, 1e-300})
            results.push_back(WavelengthToRGB(l, DefaultGamma));
        // A gamma that is not above 0 is outside the function's range too.
        for (double gamma : {kNaN, 0.0, -0.0, -kTiny, -1.0, -kInf}) results.push_back(WavelengthToRGB(500, gamma));
    }
    for (std::size_t i = 0; i < results.size(); ++i) EXPECT_EQ(results[i], ColorBlack) << "case " << i;
}

TEST(GuardTest, BlackBodyOutsideTheNumbers) {
    std::vector<TColorRGB> black, hot;
    TColorRGB limit{};
    {
        TrappingScope trapping;
        for (double t : {kNaN, -kNaN, -kInf, -kHuge, -kTiny, kTiny, 1e-308, 1e-300})
            black.push_back(BlackBodyToRGB(t, DefaultGamma));
        for (double gamma : {kNaN, 0.0, -1.0, -kHuge, -kInf}) black.push_back(BlackBodyToRGB(6500, gamma));
        limit = BlackBodyToRGB(1e30, DefaultGamma);
        for (double t : {1e21, 1e22, 1e25, 1e100, 1e300, kHuge, kInf}) hot.push_back(BlackBodyToRGB(t, DefaultGamma));
        for (double t : {1e25, kInf}) hot.push_back(detail::BlackBodyToRGBDirect(t, DefaultGamma));
    }
    for (std::size_t i = 0; i < black.size(); ++i) EXPECT_EQ(black[i], ColorBlack) << "case " << i;
    // Hotter than about 1e21 K the colour no longer changes: a deep blue,
    // bluer than the slider's hottest, 11000 K (138, 162, 245).
    EXPECT_EQ(limit, (TColorRGB{75, 110, 252}));
    for (std::size_t i = 0; i < hot.size(); ++i) EXPECT_EQ(hot[i], limit) << "case " << i;
}

TEST(GuardTest, PlanckExitanceOutsideTheNumbers) {
    long double hot = 0, coldest = 0, infinite = 0, beyondDoubles = 0;
    std::vector<long double> zeros;
    {
        TrappingScope trapping;
        hot = PlanckExitance(555, 1e25);
        infinite = PlanckExitance(555, kInf);
        beyondDoubles = PlanckExitance(1e-70, 1e300);
        coldest = PlanckExitance(555, kTiny);
        for (double x : {kNaN, -kNaN, -kInf, -kHuge, -kTiny, 0.0}) {
            zeros.push_back(PlanckExitance(x, 6500));
            zeros.push_back(PlanckExitance(555, x));
        }
        for (double t : {kTiny, 1.0, 6500.0, 1e25, kHuge, kInf}) zeros.push_back(PlanckExitance(kInf, t));
        for (double l : {kTiny, 1e-300}) zeros.push_back(PlanckExitance(l, 6500));
    }
    // Where e^q - 1 is below the extended precision's resolution, the
    // Rayleigh-Jeans form c1 T / (c2 l^4) that Planck's law tends to.
    const long double rayleighJeans = 3.74183e-16L * 1e25L / (14390158.988046885L * std::pow(555.0L, 4));
    EXPECT_NEAR(static_cast<double>(hot / rayleighJeans), 1, 1e-15);
    EXPECT_EQ(infinite, HUGE_VALL);
    EXPECT_EQ(beyondDoubles, HUGE_VALL);
    EXPECT_EQ(coldest, 0);
    for (std::size_t i = 0; i < zeros.size(); ++i) EXPECT_EQ(zeros[i], 0) << "case " << i;
}

// ---- the floating-point environment ----

// The control parts of the environment: the x87 control word (precision,
// rounding, masks) and the MXCSR without its sticky flag bits. The flags
// (inexact, underflow) and the x87 instruction pointers change with any
// arithmetic and are not part of what the library promises to keep.
struct FpControl {
    unsigned short x87;
    unsigned int mxcsr;
    int round;
    bool operator==(const FpControl&) const = default;
};

void PrintTo(const FpControl& c, std::ostream* os) {
    *os << std::hex << "x87 control 0x" << c.x87 << ", mxcsr 0x" << c.mxcsr << std::dec << ", rounding "
        << c.round;
}

FpControl CurrentControl() {
    std::fenv_t env;
    std::fegetenv(&env);
    return {env.__control_word, env.__mxcsr & ~0x3Fu, std::fegetround()};
}

TEST(FpEnvironmentTest, LibraryLeavesControlAsFound) {
    const FpControl before = CurrentControl();
    std::feclearexcept(FE_ALL_EXCEPT);
    Sink sink;
    for (int level = 0; level < 256; level += 5) {
        const TColorRGB c{static_cast<std::uint8_t>(level), static_cast<std::uint8_t>(255 - level), 77};
        CheapColourFunctions(c, sink);
        PowerColourFunctions(c, sink);
        sink.Add(RGBGamma(c, 2.2));
        sink.Add(RGBUngamma(c, 2.2));
        sink.Add(HSVPercentToRGB(PackHSV(level, level % 101, 100 - level % 101)));
        sink.Add(FullAtan2(level - 128, 77 - level));
        sink.Add(Step(level - 128));
    }
    for (int nm = 370; nm <= 790; nm += 7) sink.Add(WavelengthToRGB(nm, 0.8));
    for (int kelvin = 1000; kelvin <= 11000; kelvin += 500) sink.Add(BlackBodyToRGB(kelvin, 1));
    EXPECT_EQ(CurrentControl(), before);
    EXPECT_EQ(std::fetestexcept(FE_DIVBYZERO | FE_OVERFLOW | FE_INVALID), 0);
    EXPECT_GT(sink.bytes, 0u);
}

// Also under a rounding mode and precision other than the default, which the
// library must neither depend on for its guards nor reset.
TEST(FpEnvironmentTest, ForeignRoundingModeIsKept) {
    std::fenv_t saved;
    std::fegetenv(&saved);
    std::fesetround(FE_TOWARDZERO);
    const FpControl before = CurrentControl();
    Sink sink;
    for (int level = 0; level < 256; level += 15) CheapColourFunctions(Grey(level), sink);
    sink.Add(BlackBodyToRGB(6500, 1));
    sink.Add(TruncateTo(5, 53.23288178584246));
    const FpControl after = CurrentControl();
    std::fesetenv(&saved);
    EXPECT_EQ(after, before);
    EXPECT_EQ(after.round, FE_TOWARDZERO);
}

}  // namespace
}  // namespace tonegrid_test
