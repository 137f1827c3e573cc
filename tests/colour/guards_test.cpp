// The guard promise: with division by zero, overflow and invalid operations
// trapping, every function runs over every input the window can give it
// without a trap; and the library leaves the floating-point environment as
// it found it. A trap ends the test process with SIGFPE, failing the test.
#include <bit>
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
void CheapColourFunctions(TColorRGB c, Sink& sink)
{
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
void PowerColourFunctions(TColorRGB c, Sink& sink)
{
    sink.Add(Lightness(c));
    sink.Add(RGBToLuv(c));
    sink.Add(RGBToNLRGB(c));
    sink.Add(NLRGBToRGB(c));
    sink.Add(TruncateTo(5, RGBToLuv(c).second));
}

// The trapping scope is real, for SSE doubles and for x87 extended values:
// an overflow or an invalid operation inside it ends the process.
TEST(GuardDeathTest, TrappingScopeTrapsSseAndX87)
{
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
TEST(GuardTest, ReadoutsOfEveryColourWithExceptionsTrapped)
{
    EXPECT_TRUE(ForEveryColour([](TColorRGB c) -> AssertionResult {
        const long double luminance = Luminance(c), luma = Luma(c);
        const TColorTriple xyz = RGBToXYZ(c);
        const long double u = CIEuPrime(xyz), v = CIEvPrime(xyz);
        const TColorTriple chromaticity = XYZToxyz(xyz);
        if (luminance < 0 || luminance > 255.000000000001L || luma < 0 || luma > 255.000000000001L)
            return AssertionFailure() << "luminance " << static_cast<double>(luminance) << ", luma "
                                      << static_cast<double>(luma);
        if (u < 0 || u >= 1 || v < 0 || v >= 1)
            return AssertionFailure() << "u'v' " << static_cast<double>(u) << ", " << static_cast<double>(v);
        const double sum = chromaticity.first + chromaticity.second + chromaticity.third;
        if (c != ColorBlack && std::fabs(sum - 1) > 1e-15)
            return AssertionFailure() << "xyz " << chromaticity;
        return AssertionSuccess();
    }));
}

// The powers act on one channel or on the luminance; all channel levels are
// covered through the greys and through colours of every level in each
// channel with the others at 0, 1, 128, 254 and 255, plus a stride of 5
// through the cube.
TEST(GuardTest, PowerFunctionsWithExceptionsTrapped)
{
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
TEST(GuardTest, YPbPrPageChainWithExceptionsTrapped)
{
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

TEST(GuardTest, SpectralSlidersWithExceptionsTrapped)
{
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
TEST(GuardTest, DocumentedBadInputsWithExceptionsTrapped)
{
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

TEST(GuardTest, WavelengthOutsideTheNumbersIsBlack)
{
    std::vector<TColorRGB> results;
    {
        TrappingScope trapping;
        for (double l : {kNaN, -kNaN, kInf, -kInf, kHuge, -kHuge, kTiny, -kTiny, 1e25, 1e-300})
            results.push_back(WavelengthToRGB(l, DefaultGamma));
        // A gamma that is not above 0 is outside the function's range too.
        for (double gamma : {kNaN, 0.0, -0.0, -kTiny, -1.0, -kInf})
            results.push_back(WavelengthToRGB(500, gamma));
    }
    for (std::size_t i = 0; i < results.size(); ++i) EXPECT_EQ(results[i], ColorBlack) << "case " << i;
}

TEST(GuardTest, BlackBodyOutsideTheNumbers)
{
    std::vector<TColorRGB> black, hot;
    TColorRGB limit{};
    {
        TrappingScope trapping;
        for (double t : {kNaN, -kNaN, -kInf, -kHuge, -kTiny, kTiny, 1e-308, 1e-300})
            black.push_back(BlackBodyToRGB(t, DefaultGamma));
        for (double gamma : {kNaN, 0.0, -1.0, -kHuge, -kInf}) black.push_back(BlackBodyToRGB(6500, gamma));
        limit = BlackBodyToRGB(1e30, DefaultGamma);
        for (double t : {1e21, 1e22, 1e25, 1e100, 1e300, kHuge, kInf})
            hot.push_back(BlackBodyToRGB(t, DefaultGamma));
        for (double t : {1e25, kInf}) hot.push_back(detail::BlackBodyToRGBDirect(t, DefaultGamma));
    }
    for (std::size_t i = 0; i < black.size(); ++i) EXPECT_EQ(black[i], ColorBlack) << "case " << i;
    // Hotter than about 1e21 K the colour no longer changes: a deep blue,
    // bluer than the slider's hottest, 11000 K (138, 162, 245).
    EXPECT_EQ(limit, (TColorRGB{75, 110, 252}));
    for (std::size_t i = 0; i < hot.size(); ++i) EXPECT_EQ(hot[i], limit) << "case " << i;
}

TEST(GuardTest, PlanckExitanceOutsideTheNumbers)
{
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

// Every other function that takes a real answers any double without a trap:
// not a number in gives not a number out (or a colour's channel 0), results
// beyond the double range are infinities, and where the formula is undefined
// (a power of a negative base, infinity minus infinity) the real result is not
// a number. A colour's channel is 255 for +infinity and 0 for -infinity and
// for not a number. Each row is one call and the result the header documents.
constexpr double kSNaN = std::numeric_limits<double>::signaling_NaN();

// A real result or a colour, compared with NaN equal to NaN.
struct Outcome {
    long double real = 0;
    TColorRGB colour{};
    TColorTriple triple{};
    enum { kReal, kColour, kTriple } kind = kReal;
    Outcome(long double r) : real(r), kind(kReal) {}
    Outcome(TColorRGB c) : colour(c), kind(kColour) {}
    Outcome(TColorTriple t) : triple(t), kind(kTriple) {}
};

bool SameReal(long double a, long double b)
{
    if (std::isnan(a) || std::isnan(b)) return std::isnan(a) && std::isnan(b);
    if (std::isinf(a) || std::isinf(b) || b == 0) return a == b;
    return std::fabs(a / b - 1) < 1e-15L;
}

AssertionResult Same(const Outcome& got, const Outcome& want)
{
    bool same = false;
    switch (want.kind) {
    case Outcome::kReal: same = SameReal(got.real, want.real); break;
    case Outcome::kColour: same = got.colour == want.colour; break;
    case Outcome::kTriple:
        same = SameReal(got.triple.first, want.triple.first) &&
               SameReal(got.triple.second, want.triple.second) &&
               SameReal(got.triple.third, want.triple.third);
        break;
    }
    if (same) return AssertionSuccess();
    if (want.kind == Outcome::kReal) return AssertionFailure() << "got " << static_cast<double>(got.real);
    if (want.kind == Outcome::kColour) return AssertionFailure() << "got " << got.colour;
    return AssertionFailure() << "got " << got.triple;
}

struct AnyDoubleRow {
    const char* call;
    Outcome (*run)();
    Outcome expected;
};

constexpr double kPi = 3.141592653589793;

const AnyDoubleRow kAnyDoubleRows[] = {
    {"XYZToRGB(NaN, 0.5, 0.5)", [] { return Outcome(XYZToRGB(kNaN, 0.5, 0.5)); }, TColorRGB{0, 0, 0}},
    {"XYZToRGB(sNaN, 0, 0)", [] { return Outcome(XYZToRGB(kSNaN, 0, 0)); }, TColorRGB{0, 0, 0}},
    {"XYZToRGB(inf, 0, 0)", [] { return Outcome(XYZToRGB(kInf, 0, 0)); }, TColorRGB{255, 0, 255}},
    {"XYZToRGB(huge, 0, 0)", [] { return Outcome(XYZToRGB(kHuge, 0, 0)); }, TColorRGB{255, 0, 255}},
    {"XYZToRGB(-huge, 0, 0)", [] { return Outcome(XYZToRGB(-kHuge, 0, 0)); }, TColorRGB{0, 255, 0}},
    {"XYZToRGB(inf, inf, inf)", [] { return Outcome(XYZToRGB(kInf, kInf, kInf)); }, TColorRGB{0, 0, 0}},
    {"XYZToRGB(0, tiny, 0)", [] { return Outcome(XYZToRGB(0, kTiny, 0)); }, TColorRGB{0, 0, 0}},
    {"xyYToRGB(NaN, 0.3, 1)", [] { return Outcome(xyYToRGB(kNaN, 0.3, 1)); }, TColorRGB{0, 0, 0}},
    {"xyYToRGB(0.3, 0.3, inf)", [] { return Outcome(xyYToRGB(0.3, 0.3, kInf)); }, TColorRGB{0, 0, 0}},
    {"xyYToRGB(0.3, tiny, 1)", [] { return Outcome(xyYToRGB(0.3, kTiny, 1)); }, TColorRGB{0, 0, 255}},
    {"xyYToXYZ(0.5, tiny, huge)", [] { return Outcome(xyYToXYZ(0.5, kTiny, kHuge)); },
     TColorTriple{kInf, kHuge, kInf}},
    {"xyYToXYZ(0.3, -0, NaN)", [] { return Outcome(xyYToXYZ(0.3, -0.0, kNaN)); }, TColorTriple{0, 0, 0}},
    {"YPbPrToRGB(NaN, 0, 0)", [] { return Outcome(YPbPrToRGB(kNaN, 0, 0)); }, TColorRGB{0, 0, 0}},
    {"YPbPrToRGB(inf, 0, 0)", [] { return Outcome(YPbPrToRGB(kInf, 0, 0)); }, TColorRGB{255, 255, 255}},
    {"YPbPrToRGB(0.5, huge, 0)", [] { return Outcome(YPbPrToRGB(0.5, kHuge, 0)); }, TColorRGB{127, 0, 255}},
    {"YPbPrToRGB(inf, -inf, 0)", [] { return Outcome(YPbPrToRGB(kInf, -kInf, 0)); }, TColorRGB{255, 255, 0}},
    {"XYZToxyY(huge, huge, 0)", [] { return Outcome(XYZToxyY(kHuge, kHuge, 0)); },
     TColorTriple{0.5, 0.5, kHuge}},
    {"XYZToxyY(1, -1, 0)", [] { return Outcome(XYZToxyY(1, -1, 0)); }, TColorTriple{kInf, -kInf, -1}},
    {"XYZToxyY(sNaN, 1, 1)", [] { return Outcome(XYZToxyY(kSNaN, 1, 1)); }, TColorTriple{kNaN, kNaN, 1}},
    {"XYZToxyz(1, -1, 0)", [] { return Outcome(XYZToxyz(1, -1, 0)); }, TColorTriple{kInf, -kInf, kNaN}},
    {"XYZToxyz(tiny, 0, 0)", [] { return Outcome(XYZToxyz(kTiny, 0, 0)); }, TColorTriple{1, 0, 0}},
    {"XYZToxyz(inf, 1, 1)", [] { return Outcome(XYZToxyz(kInf, 1, 1)); }, TColorTriple{kNaN, 0, 0}},
    {"CIEuPrime(huge, 0, 0)", [] { return Outcome(CIEuPrime(kHuge, 0, 0)); }, 4.0L},
    {"CIEuPrime(-15, 1, 0)", [] { return Outcome(CIEuPrime(-15, 1, 0)); }, -HUGE_VALL},
    {"CIEvPrime(-15, 1, 0)", [] { return Outcome(CIEvPrime(-15, 1, 0)); }, HUGE_VALL},
    {"CIEuPrime(inf, 0, 0)", [] { return Outcome(CIEuPrime(kInf, 0, 0)); }, static_cast<long double>(kNaN)},
    {"CIEvPrime(1, huge, -huge)", [] { return Outcome(CIEvPrime(1, kHuge, -kHuge)); }, 0.75L},
    {"GammaPower(NaN, 255, 2.2)", [] { return Outcome(GammaPower(kNaN, 255, 2.2)); },
     static_cast<long double>(kNaN)},
    {"GammaPower(-1, 1, 2.2)", [] { return Outcome(GammaPower(-1, 1, 2.2)); },
     static_cast<long double>(kNaN)},
    {"GammaPower(2, 1, 2)", [] { return Outcome(GammaPower(2, 1, 2)); }, 4.0L},
    {"GammaPower(1e300, 1e-300, 2)", [] { return Outcome(GammaPower(1e300, 1e-300, 2)); }, HUGE_VALL},
    {"GammaPower(huge, huge, 2)", [] { return Outcome(GammaPower(kHuge, kHuge, 2)); },
     static_cast<long double>(kHuge)},
    {"GammaPower(0, 1, -1)", [] { return Outcome(GammaPower(0, 1, -1)); }, HUGE_VALL},
    {"GammaPower(1, inf, 2)", [] { return Outcome(GammaPower(1, kInf, 2)); }, static_cast<long double>(kNaN)},
    {"GammaPower(0.25, 1, inf)", [] { return Outcome(GammaPower(0.25, 1, kInf)); }, 0.0L},
    {"GammaRoot(0.25, 1, 0)", [] { return Outcome(GammaRoot(0.25, 1, 0)); }, 0.0L},
    {"GammaRoot(0.25, 1, tiny)", [] { return Outcome(GammaRoot(0.25, 1, kTiny)); }, 0.0L},
    {"GammaRoot(0.25, 1, sNaN)", [] { return Outcome(GammaRoot(0.25, 1, kSNaN)); },
     static_cast<long double>(kNaN)},
    {"EncodeRec709(-1, 1)", [] { return Outcome(EncodeRec709(-1, 1)); }, -4.5L},
    {"EncodeRec709(NaN, 1)", [] { return Outcome(EncodeRec709(kNaN, 1)); }, static_cast<long double>(kNaN)},
    {"EncodeRec709(huge, 0.5)", [] { return Outcome(EncodeRec709(kHuge, 0.5)); }, HUGE_VALL},
    {"DecodeRec709(huge, 1)", [] { return Outcome(DecodeRec709(kHuge, 1)); }, HUGE_VALL},
    {"DecodeRec709(-inf, 1)", [] { return Outcome(DecodeRec709(-kInf, 1)); }, -HUGE_VALL},
    {"DecodeRec709(-1, 1)", [] { return Outcome(DecodeRec709(-1, 1)); }, -1 / 4.5L},
    {"RGBGamma((255, 128, 0), NaN)",
     [] {
         return Outcome(RGBGamma({255, 128, 0}, kNaN));
     },
     TColorRGB{255, 0, 0}},
    {"RGBUngamma((255, 128, 0), 0)",
     [] {
         return Outcome(RGBUngamma({255, 128, 0}, 0));
     },
     TColorRGB{255, 0, 0}},
    {"FullAtan2(NaN, 1)", [] { return Outcome(FullAtan2(kNaN, 1)); }, static_cast<long double>(kNaN)},
    {"FullAtan2(0, sNaN)", [] { return Outcome(FullAtan2(0, kSNaN)); }, static_cast<long double>(kNaN)},
    {"FullAtan2(inf, inf)", [] { return Outcome(FullAtan2(kInf, kInf)); }, kPi / 4},
    {"FullAtan2(-inf, 1)", [] { return Outcome(FullAtan2(-kInf, 1)); }, 1.5L * kPi},
    {"Step(sNaN)", [] { return Outcome(Step(kSNaN)); }, 0.0L},
    {"Step(-0)", [] { return Outcome(Step(-0.0)); }, 1.0L},
    {"TruncateTo(2, sNaN)", [] { return Outcome(TruncateTo(2, kSNaN)); }, static_cast<long double>(kNaN)},
    {"TruncateTo(2, -inf)", [] { return Outcome(TruncateTo(2, -kInf)); }, -HUGE_VALL},
    {"WavelengthToRGB(sNaN, 1)", [] { return Outcome(WavelengthToRGB(kSNaN, 1)); }, ColorBlack},
    {"WavelengthToRGB(500, sNaN)", [] { return Outcome(WavelengthToRGB(500, kSNaN)); }, ColorBlack},
    {"PlanckExitance(sNaN, 6500)", [] { return Outcome(PlanckExitance(kSNaN, 6500)); }, 0.0L},
    {"BlackBodyToRGB(sNaN, 1)", [] { return Outcome(BlackBodyToRGB(kSNaN, 1)); }, ColorBlack},
    {"BlackBodyToRGB(6500, sNaN)", [] { return Outcome(BlackBodyToRGB(6500, kSNaN)); }, ColorBlack},
};

TEST(GuardTest, AnyDoubleGivesTheDocumentedResult)
{
    std::vector<Outcome> results;
    {
        TrappingScope trapping;
        for (const AnyDoubleRow& row : kAnyDoubleRows) results.push_back(row.run());
    }
    for (std::size_t i = 0; i < results.size(); ++i)
        EXPECT_TRUE(Same(results[i], kAnyDoubleRows[i].expected)) << kAnyDoubleRows[i].call;
}

// Every combination of the awkward numbers, trapped; real results are kept
// as doubles, as callers keep them, so a result beyond the double range
// would trap on the way too.
TEST(GuardTest, AnyDoubleCombinationWithExceptionsTrapped)
{
    const double awkward[] = {kNaN,   -kNaN, kSNaN, kInf, -kInf, kHuge, -kHuge, kTiny,
                              -kTiny, 0.0,   -0.0,  1.0,  -1.0,  0.5,   1e-300, 1e300};
    Sink sink;
    double kept = 0;
    unsigned reals = 0;
    // Triples are kept by their bits: arithmetic on infinities or a
    // signalling NaN passed through would trap in the test itself.
    std::uint64_t tripleBits = 0;
    const auto keep = [&tripleBits](const TColorTriple& t) {
        tripleBits ^= std::bit_cast<std::uint64_t>(t.first) ^ std::bit_cast<std::uint64_t>(t.second) ^
                      std::bit_cast<std::uint64_t>(t.third);
    };
    {
        TrappingScope trapping;
        for (double a : awkward)
            for (double b : awkward) {
                for (double c : awkward) {
                    sink.Add(XYZToRGB(a, b, c));
                    sink.Add(xyYToRGB(a, b, c));
                    sink.Add(YPbPrToRGB(a, b, c));
                    keep(XYZToxyz(a, b, c));
                    keep(XYZToxyY(a, b, c));
                    keep(xyYToXYZ(a, b, c));
                    for (long double r :
                         {CIEuPrime(a, b, c), CIEvPrime(a, b, c), GammaPower(a, b, c), GammaRoot(a, b, c)}) {
                        kept = static_cast<double>(r);
                        reals += kept == kept;
                    }
                }
                for (long double r : {EncodeRec709(a, b), DecodeRec709(a, b), FullAtan2(a, b),
                                      PlanckExitance(a, b), TruncateTo(3, a)}) {
                    kept = static_cast<double>(r);
                    reals += kept == kept;
                }
                sink.Add(WavelengthToRGB(a, b));
                sink.Add(BlackBodyToRGB(a, b));
            }
        for (double a : awkward) {
            kept = static_cast<double>(Step(a));
            sink.Add(RGBGamma({255, 128, 0}, a));
            sink.Add(RGBUngamma({255, 128, 0}, a));
        }
    }
    EXPECT_GT(sink.bytes, 0u);
    EXPECT_GT(reals, 0u);
    EXPECT_NE(tripleBits, 0u);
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

void PrintTo(const FpControl& c, std::ostream* os)
{
    *os << std::hex << "x87 control 0x" << c.x87 << ", mxcsr 0x" << c.mxcsr << std::dec << ", rounding "
        << c.round;
}

FpControl CurrentControl()
{
    std::fenv_t env;
    std::fegetenv(&env);
    return {env.__control_word, env.__mxcsr & ~0x3Fu, std::fegetround()};
}

TEST(FpEnvironmentTest, LibraryLeavesControlAsFound)
{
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
TEST(FpEnvironmentTest, ForeignRoundingModeIsKept)
{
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
