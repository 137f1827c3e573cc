// Conversions between the spaces, all through CIE XYZ relative to D65.
//
//   RGB space  -> XYZ   linearise each component with the space's transfer
//                       function (odd: f(-x) = -f(x)), then its matrix; the
//                       D50 spaces (prophoto-rgb) adapt with Bradford
//   XYZ D50   <-> D65   CSS Color 4's Bradford matrices
//   Lab (D50)           XYZ D50 over the D50 white, f(t) = cbrt(t) above
//                       eps = 216/24389, else (kappa t + 16) / 116 with
//                       kappa = 24389/27; L = 116 f(Y) - 16,
//                       a = 500 (f(X) - f(Y)), b = 200 (f(Y) - f(Z))
//   Lab D65             the same over the D65 white, without adaptation
//   OKLab               XYZ D65 -> LMS, cube roots, -> Lab (Ottosson's
//                       matrices as CSS recalculated them for its D65)
//   LCh, OKLCh          polar forms: C = hypot(a, b), h = atan2(b, a) in
//                       degrees [0, 360)
//   HSL, HWB            on sRGB, as CSS Color 4's sample code
#include "colour/spaces.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "colour/detail/namelisting.h"

namespace tonegrid::spaces {
namespace {

using Matrix = std::array<Coords, 3>;

// v is a column vector, so chained calls apply right to left: Multiply(XyzToSrgb,
// Multiply(D50ToD65, c)) adapts first and leaves XYZ second.
Coords Multiply(const Matrix& m, const Coords& v)
{
    return {m[0][0] * v[0] + m[0][1] * v[1] + m[0][2] * v[2],
            m[1][0] * v[0] + m[1][1] * v[1] + m[1][2] * v[2],
            m[2][0] * v[0] + m[2][1] * v[1] + m[2][2] * v[2]};
}

// ---- whites and adaptation -------------------------------------------------

// The whites from their 4-figure chromaticities, Y = 1.
constexpr Coords D50White{0.3457 / 0.3585, 1.0, (1.0 - 0.3457 - 0.3585) / 0.3585};
// Chromaticity (x, y) becomes X = x / y and Z = (1 - x - y) / y, so this white is about (0.9505,
// 1, 1.0891).
constexpr Coords D65White{0.3127 / 0.3290, 1.0, (1.0 - 0.3127 - 0.3290) / 0.3290};

// This matrix and D50ToD65 are inverses of each other. A change to one without the other would
// make round trips through Lab, LCh or prophoto-rgb drift.
constexpr Matrix D65ToD50{{{1.0479297925449969, 0.022946870601609652, -0.05019226628920524},
                           {0.02962780877005599, 0.9904344267538799, -0.017073799063418826},
                           {-0.009243040646204504, 0.015055191490298152, 0.7518742814281371}}};
constexpr Matrix D50ToD65{{{0.955473421488075, -0.02309845494876471, 0.06325924320057072},
                           {-0.0283697093338637, 1.0099953980813041, 0.021041441191917323},
                           {0.012314014864481998, -0.020507649298898964, 1.330365926242124}}};

// ---- RGB spaces --------------------------------------------------------------

// A transfer function applied to |x| with the sign of x kept.
template <typename F>
double Odd(double x, F f)
{
    // f receives magnitudes only, so the fractional powers below get no negative base, which
    // std::pow would turn into NaN. signbit also sends -0.0 down the mirrored branch.
    return std::signbit(x) ? -f(-x) : f(x);
}

double LinearSrgb(double x)
{
    // Near black the curve is a straight line; above 0.04045 it is a power. A component of 0.5
    // gives (0.555 / 1.055)^2.4, about 0.214.
    return Odd(x, [](double a) { return a < 0.04045 ? a / 12.92 : std::pow((a + 0.055) / 1.055, 2.4); });
}
double GammaSrgb(double x)
{
    // The threshold is the linear image of the one in LinearSrgb: 0.04045 / 12.92 is about
    // 0.0031308. The two must move together to stay inverse.
    return Odd(x, [](double a) { return a > 0.0031308 ? 1.055 * std::pow(a, 1 / 2.4) - 0.055 : 12.92 * a; });
}
double LinearA98(double x)
{
    // There is no straight piece near zero here, so negative components depend entirely on Odd.
    return Odd(x, [](double a) { return std::pow(a, 563.0 / 256); });
}
double GammaA98(double x)
{
    return Odd(x, [](double a) { return std::pow(a, 256.0 / 563); });
}
double LinearProphoto(double x)
{
    // The two pieces meet exactly: 16/512 is 2^-5, and both 2^-5 / 16 and (2^-5)^1.8 give 2^-9,
    // the 1/512 that GammaProphoto tests.
    return Odd(x, [](double a) { return a <= 16.0 / 512 ? a / 16 : std::pow(a, 1.8); });
}
double GammaProphoto(double x)
{
    return Odd(x, [](double a) { return a >= 1.0 / 512 ? std::pow(a, 1 / 1.8) : 16 * a; });
}
// Alpha and Beta are tied to each other: with these digits the straight piece and the power piece
// meet at linear Beta, where both give about 0.0812. Rounding one of them alone opens a step in
// the curve.
constexpr double Rec2020Alpha = 1.09929682680944;
constexpr double Rec2020Beta = 0.018053968510807;
double LinearRec2020(double x)
{
    return Odd(x, [](double a) {
        // Beta is a linear value, so the encoded cut-off is Beta * 4.5, about 0.0812.
        return a < Rec2020Beta * 4.5 ? a / 4.5 : std::pow((a + Rec2020Alpha - 1) / Rec2020Alpha, 1 / 0.45);
    });
}
double GammaRec2020(double x)
{
    return Odd(x, [](double a) {
        return a > Rec2020Beta ? Rec2020Alpha * std::pow(a, 0.45) - (Rec2020Alpha - 1) : 4.5 * a;
    });
}
// Lets the already linear spaces and XYZ go through the same code as the gamma-encoded ones.
double Identity(double x) { return x; }

// What one RGB-like space needs in both directions. linear and gamma must undo each other, as must
// toXyz and fromXyz, since conversions in and out each use one half.
struct RgbSpace {
    double (*linear)(double);
    double (*gamma)(double);
    Matrix toXyz;  // linear RGB -> XYZ under the space's own white
    Matrix fromXyz;  // and back
    // When set, RgbToXyzD65 and XyzD65ToRgb add the Bradford step; the matrices themselves must
    // then be for D50.
    bool d50;  // the space's white is D50
};

// CSS Color 4 writes most matrices as exact fractions, computed from the
// spaces' chromaticities and whites.
constexpr Matrix SrgbToXyz{{{506752.0 / 1228815, 87881.0 / 245763, 12673.0 / 70218},
                            {87098.0 / 409605, 175762.0 / 245763, 12673.0 / 175545},
                            {7918.0 / 409605, 87881.0 / 737289, 1001167.0 / 1053270}}};
constexpr Matrix XyzToSrgb{{{12831.0 / 3959, -329.0 / 214, -1974.0 / 3959},
                            {-851781.0 / 878810, 1648619.0 / 878810, 36519.0 / 878810},
                            {705.0 / 12673, -2585.0 / 12673, 705.0 / 667}}};
constexpr Matrix P3ToXyz{{{608311.0 / 1250200, 189793.0 / 714400, 198249.0 / 1000160},
                          {35783.0 / 156275, 247089.0 / 357200, 198249.0 / 2500400},
                          {0.0, 32229.0 / 714400, 5220557.0 / 5000800}}};
constexpr Matrix XyzToP3{{{446124.0 / 178915, -333277.0 / 357830, -72051.0 / 178915},
                          {-14852.0 / 17905, 63121.0 / 35810, 423.0 / 17905},
                          {11844.0 / 330415, -50337.0 / 660830, 316169.0 / 330415}}};
constexpr Matrix A98ToXyz{{{573536.0 / 994567, 263643.0 / 1420810, 187206.0 / 994567},
                           {591459.0 / 1989134, 6239551.0 / 9945670, 374412.0 / 4972835},
                           {53769.0 / 1989134, 351524.0 / 4972835, 4929758.0 / 4972835}}};
constexpr Matrix XyzToA98{{{1829569.0 / 896150, -506331.0 / 896150, -308931.0 / 896150},
                           {-851781.0 / 878810, 1648619.0 / 878810, 36519.0 / 878810},
                           {16779.0 / 1248040, -147721.0 / 1248040, 1266979.0 / 1248040}}};
// ProPhoto RGB's white is D50: its matrices go to and from XYZ D50.
constexpr Matrix ProphotoToXyz{{{0.7977666449006423, 0.13518129740053308, 0.0313477341283922},
                                {0.2880748288194013, 0.711835234241873, 0.00008993693872564},
                                {0.0, 0.0, 0.8251046025104602}}};
constexpr Matrix XyzToProphoto{{{1.3457868816471583, -0.25557208737979464, -0.05110186497554526},
                                {-0.5446307051249019, 1.5082477428451468, 0.02052744743642139},
                                {0.0, 0.0, 1.2119675456389452}}};
constexpr Matrix Rec2020ToXyz{{{63426534.0 / 99577255, 20160776.0 / 139408157, 47086771.0 / 278816314},
                               {26158966.0 / 99577255, 472592308.0 / 697040785, 8267143.0 / 139408157},
                               {0.0, 19567812.0 / 697040785, 295819943.0 / 278816314}}};
constexpr Matrix XyzToRec2020{{{30757411.0 / 17917100, -6372589.0 / 17917100, -4539589.0 / 17917100},
                               {-19765991.0 / 29648200, 47925759.0 / 29648200, 467509.0 / 29648200},
                               {792561.0 / 44930125, -1921689.0 / 44930125, 42328811.0 / 44930125}}};
// For the XYZ spaces, so that xyz-d50 comes down to the Bradford step alone and xyz-d65 to no
// change.
constexpr Matrix Unit{{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}};

// The RGB-like spaces (XYZ is RGB with identity matrices), or nullptr.
const RgbSpace* RgbOf(Space space)
{
    // Static storage keeps the returned pointers valid for the whole run; callers own nothing.
    static constexpr RgbSpace srgb{LinearSrgb, GammaSrgb, SrgbToXyz, XyzToSrgb, false};
    static constexpr RgbSpace srgbLinear{Identity, Identity, SrgbToXyz, XyzToSrgb, false};
    static constexpr RgbSpace p3{LinearSrgb, GammaSrgb, P3ToXyz, XyzToP3, false};
    static constexpr RgbSpace a98{LinearA98, GammaA98, A98ToXyz, XyzToA98, false};
    static constexpr RgbSpace prophoto{LinearProphoto, GammaProphoto, ProphotoToXyz, XyzToProphoto, true};
    static constexpr RgbSpace rec2020{LinearRec2020, GammaRec2020, Rec2020ToXyz, XyzToRec2020, false};
    static constexpr RgbSpace xyzD65{Identity, Identity, Unit, Unit, false};
    static constexpr RgbSpace xyzD50{Identity, Identity, Unit, Unit, true};
    switch (space) {
    case Space::Srgb: return &srgb;
    case Space::SrgbLinear: return &srgbLinear;
    case Space::DisplayP3: return &p3;
    case Space::A98Rgb: return &a98;
    case Space::ProphotoRgb: return &prophoto;
    case Space::Rec2020: return &rec2020;
    case Space::XyzD65: return &xyzD65;
    case Space::XyzD50: return &xyzD50;
    // ToXyz and FromXyz take nullptr as the sign to go on to their own switch. HSL and HWB also
    // end here, although they are built on sRGB.
    default: return nullptr;
    }
}

// Nothing is clipped: components below 0 or above 1 keep their excess, so a wide-gamut colour
// survives the trip through a smaller space.
Coords RgbToXyzD65(const RgbSpace& rgb, const Coords& c)
{
    const Coords xyz = Multiply(rgb.toXyz, {rgb.linear(c[0]), rgb.linear(c[1]), rgb.linear(c[2])});
    return rgb.d50 ? Multiply(D50ToD65, xyz) : xyz;
}

Coords XyzD65ToRgb(const RgbSpace& rgb, const Coords& xyz)
{
    // The reverse order of RgbToXyzD65: adaptation comes before the matrix, because fromXyz
    // expects XYZ under the space's own white.
    const Coords l = Multiply(rgb.fromXyz, rgb.d50 ? Multiply(D65ToD50, xyz) : xyz);
    return {rgb.gamma(l[0]), rgb.gamma(l[1]), rgb.gamma(l[2])};
}

// ---- CIELAB ------------------------------------------------------------------

constexpr double LabEpsilon = 216.0 / 24389;
// LabKappa * LabEpsilon is exactly 8, the L* at which the cube root and the straight line meet;
// there f is 6/29 by either formula.
constexpr double LabKappa = 24389.0 / 27;

Coords XyzToLab(const Coords& xyz, const Coords& white)
{
    Coords f;
    for (int i = 0; i < 3; ++i) {
        const double t = xyz[i] / white[i];
        // The white itself has t = 1 in each component, so f is 1 throughout and the result is L =
        // 100, a = b = 0. The straight piece also takes t that is zero or negative.
        f[i] = t > LabEpsilon ? std::cbrt(t) : (LabKappa * t + 16) / 116;
    }
    return {116 * f[1] - 16, 500 * (f[0] - f[1]), 200 * (f[1] - f[2])};
}

Coords LabToXyz(const Coords& lab, const Coords& white)
{
    // Solves the forward formulas backwards: L gives f(Y) alone, and a and b then give f(X) and
    // f(Z) as offsets from it.
    const double f1 = (lab[0] + 16) / 116;
    const double f0 = lab[1] / 500 + f1;
    const double f2 = f1 - lab[2] / 200;
    auto inverse = [](double f) {
        const double cube = f * f * f;
        // The test is on the cube, which is t itself on the upper branch, so it uses the same
        // LabEpsilon as XyzToLab.
        return cube > LabEpsilon ? cube : (116 * f - 16) / LabKappa;
    };
    // Y can be decided from L directly, with the limit at 8. L = 50 gives f1 = 66/116 and Y of
    // about 0.184.
    const double y = lab[0] > LabKappa * LabEpsilon ? f1 * f1 * f1 : lab[0] / LabKappa;
    return {inverse(f0) * white[0], y * white[1], inverse(f2) * white[2]};
}

// ---- OKLab -------------------------------------------------------------------

constexpr Matrix XyzToLms{{{0.8190224379967030, 0.3619062600528904, -0.1288737815209879},
                           {0.0329836539323885, 0.9292868615863434, 0.0361446663506424},
                           {0.0481771893596242, 0.2642395317527308, 0.6335478284694309}}};
// The first row sums to 1 and the other two to 0, up to rounding, so equal cube roots (a grey)
// give that value as L and no a or b.
constexpr Matrix LmsToOklab{{{0.2104542683093140, 0.7936177747023054, -0.0040720430116193},
                             {1.9779985324311684, -2.4285922420485799, 0.4505937096174110},
                             {0.0259040424655478, 0.7827717124575296, -0.8086757549230774}}};
// The inverse of XyzToLms, as OklabToLms is of LmsToOklab; each pair has to be replaced together.
constexpr Matrix LmsToXyz{{{1.2268798758459243, -0.5578149944602171, 0.2813910456659647},
                           {-0.0405757452148008, 1.1122868032803170, -0.0717110580655164},
                           {-0.0763729366746601, -0.4214933324022432, 1.5869240198367816}}};
constexpr Matrix OklabToLms{{{1.0, 0.3963377773761749, 0.2158037573099136},
                             {1.0, -0.1055613458156586, -0.0638541728258133},
                             {1.0, -0.0894841775298119, -1.2914855480194092}}};

// cbrt takes negative arguments where pow with 1/3 would give NaN, and LMS can be negative for
// colours outside the visible range.
Coords XyzToOklab(const Coords& xyz)
{
    const Coords lms = Multiply(XyzToLms, xyz);
    return Multiply(LmsToOklab, {std::cbrt(lms[0]), std::cbrt(lms[1]), std::cbrt(lms[2])});
}

Coords OklabToXyz(const Coords& oklab)
{
    const Coords l = Multiply(OklabToLms, oklab);
    // Plain products keep the sign, so negative values cube back to what XyzToOklab took the root
    // of.
    return Multiply(LmsToXyz, {l[0] * l[0] * l[0], l[1] * l[1] * l[1], l[2] * l[2] * l[2]});
}

// ---- polar forms -------------------------------------------------------------

constexpr double DegreesPerRadian = 180 / std::numbers::pi;

// A hue in [0, 360).
double Turn(double degrees)
{
    // A hue already in range is returned untouched, without any rounding.
    if (degrees >= 0 && degrees < 360) return degrees;
    // fmod keeps the sign of its argument: 730 becomes 10, but -30 stays -30 and needs the 360
    // added to become 330.
    const double h = std::fmod(degrees, 360.0);
    return h < 0 ? h + 360 : (h >= 360 ? 0 : h);
}

Coords ToPolar(const Coords& lab)
{
    const double chroma = std::hypot(lab[1], lab[2]);
    // The comparison with 0 is exact: a chroma of 1e-16 left over from rounding still gets a hue
    // from atan2. Code that treats near-greys specially has to look at the chroma.
    const double hue = chroma == 0 ? 0 : Turn(std::atan2(lab[2], lab[1]) * DegreesPerRadian);
    return {lab[0], chroma, hue};
}

// A negative chroma is accepted and lands on the opposite side of the grey axis. Lightness passes
// through unchanged in both directions.
Coords FromPolar(const Coords& lch)
{
    const double radians = lch[2] / DegreesPerRadian;
    return {lch[0], lch[1] * std::cos(radians), lch[1] * std::sin(radians)};
}

// ---- HSL and HWB (on sRGB) ---------------------------------------------------

// Hue in degrees of sRGB components, and the spread max - min; 0 for greys.
struct HueOfRgb {
    double hue = 0;
    double max, min;
};

// The largest component selects a third of the colour circle, and the difference of the other two,
// over the spread, gives the place within it in units of 60 degrees.
HueOfRgb RgbHue(const Coords& c)
{
    HueOfRgb h{0, std::max({c[0], c[1], c[2]}), std::min({c[0], c[1], c[2]})};
    const double d = h.max - h.min;
    // Keeps the divisions below from dividing by zero; a grey leaves with hue 0.
    if (d == 0) return h;
    double sector;
    // Ties need no care, as both branches agree: yellow (1, 1, 0) gives sector 1 here, and 2 - 1 =
    // 1 in the green branch.
    if (h.max == c[0]) {
        // Between magenta and red the quotient is negative, and 6 brings it back into the circle:
        // (1, 0, 0.5) gives -0.5 + 6 = 5.5, which is 330 degrees.
        sector = (c[1] - c[2]) / d + (c[1] < c[2] ? 6 : 0);
    } else if (h.max == c[1]) {
        sector = (c[2] - c[0]) / d + 2;
    } else {
        sector = (c[0] - c[1]) / d + 4;
    }
    h.hue = Turn(sector * 60);
    return h;
}

Coords SrgbToHsl(const Coords& c)
{
    const HueOfRgb h = RgbHue(c);
    const double lightness = (h.max + h.min) / 2;
    double saturation = 0;
    double hue = h.hue;
    // Lightness 0 or 1 with a spread happens only outside the gamut, as with (-0.5, 0.5, 0), and
    // would make the divisor below zero.
    if (h.max != h.min && lightness != 0 && lightness != 1) {
        // For (0.2, 0.4, 0.6) lightness is 0.4 and saturation 0.2 / 0.4, which is 50%; the hue is
        // 210.
        saturation = (h.max - lightness) / std::min(lightness, 1 - lightness);
        // A lightness below 0 or above 1 makes the divisor negative. Turning the hue by half a
        // circle and flipping the sign describes the same colour with a saturation that is not
        // negative.
        if (saturation < 0) {  // out-of-gamut inputs, as CSS's sample code
            hue = Turn(hue + 180);
            saturation = -saturation;
        }
    }
    return {saturation == 0 ? 0 : hue, saturation * 100, lightness * 100};
}

// The HSL channel function of CSS Color 4, on the percent scale so that
// exact values (50% of 255) stay exact: saturation and lightness in
// percent in, channel in percent out.
double HslChannelPercent(double n, double hue, double saturation, double lightness)
{
    // n is 0 for red, 8 for green and 4 for blue. For hsl(210 50% 40%) these give k = 7, 3 and 11,
    // hence x = 1, 0 and -1; a is 20, so the channels are 20, 40 and 60 percent.
    const double k = std::fmod(n + hue / 30, 12.0);
    const double x = std::max(-1.0, std::min({k - 3, 9 - k, 1.0}));
    const double a = saturation * std::min(lightness, 100 - lightness) / 100;
    // With x at 0 the channel is the lightness itself, whatever a is; an infinite a times 0 would
    // be NaN.
    return lightness - (x == 0 ? 0.0 : a * x);
}

Coords HslToSrgb(const Coords& hsl)
{
    // HslChannelPercent needs a hue that is not negative: at -90 red would get k = -3 and x = -1,
    // where 270 gives k = 9 and x = 0.
    const double hue = Turn(hsl[0]);
    return {HslChannelPercent(0, hue, hsl[1], hsl[2]) / 100, HslChannelPercent(8, hue, hsl[1], hsl[2]) / 100,
            HslChannelPercent(4, hue, hsl[1], hsl[2]) / 100};
}

// Whiteness is the smallest component and blackness what the largest lacks to 1, so (0.2, 0.4,
// 0.6) is hwb(210 20% 40%).
Coords SrgbToHwb(const Coords& c)
{
    const HueOfRgb h = RgbHue(c);
    return {h.hue, h.min * 100, (1 - h.max) * 100};
}

// Whiteness and blackness in percent; a channel is c (100 - w - b) + w
// percent, computed so that exact halves stay exact.
Coords HwbToSrgb(const Coords& hwb)
{
    const double white = hwb[1];
    const double black = hwb[2];
    // Whiteness and blackness that fill the whole leave no room for hue, so only their proportion
    // counts: 60% and 60% give a grey of 0.5. The sum is at least 100 here, so the division is
    // well defined.
    if (white + black >= 100) {
        const double grey = white / (white + black);
        return {grey, grey, grey};
    }
    const double hue = Turn(hwb[0]);
    Coords c;
    for (int i = 0; i < 3; ++i) {
        static constexpr double Offsets[3] = {0, 8, 4};
        // The pure hue is HSL at full saturation and half lightness.
        const double pure = HslChannelPercent(Offsets[i], hue, 100, 50) / 100;
        // For hwb(210 20% 40%) green has pure = 0.5, and (0.5 * 40 + 20) / 100 gives 0.4.
        c[i] = (pure * (100 - white - black) + white) / 100;
    }
    return c;
}

// ---- entry --------------------------------------------------------------------

// A coordinate as the functions take it: finite and within the limit.
double Sane(double v)
{
    // NaN has to be caught first, because clamp compares and would hand it back. Infinities become
    // the limit.
    if (std::isnan(v)) return 0;
    return std::clamp(v, -CoordinateLimit, CoordinateLimit);
}

// Coordinates as the functions take them: hues reduced to a turn first.
Coords Sane(const Colour& color)
{
    Coords c;
    const int hue = Info(color.space).hueIndex;
    // Clamping comes before Turn, since fmod of an infinity is NaN. A space without a hue has
    // hueIndex -1, which matches no i.
    for (int i = 0; i < 3; ++i) c[i] = i == hue ? Turn(Sane(color.coords[i])) : Sane(color.coords[i]);
    return c;
}

// Expects coordinates that have been through Sane. HSL and HWB take sRGB's entry from RgbOf, which
// is not null for that space.
Coords ToXyz(Space space, const Coords& c)
{
    if (const RgbSpace* rgb = RgbOf(space)) return RgbToXyzD65(*rgb, c);
    switch (space) {
    case Space::Lab: return Multiply(D50ToD65, LabToXyz(c, D50White));
    case Space::Lch: return Multiply(D50ToD65, LabToXyz(FromPolar(c), D50White));
    case Space::LabD65: return LabToXyz(c, D65White);
    case Space::LchD65: return LabToXyz(FromPolar(c), D65White);
    case Space::Oklab: return OklabToXyz(c);
    case Space::Oklch: return OklabToXyz(FromPolar(c));
    case Space::Hsl: return RgbToXyzD65(*RgbOf(Space::Srgb), HslToSrgb(c));
    case Space::Hwb: return RgbToXyzD65(*RgbOf(Space::Srgb), HwbToSrgb(c));
    // The value is passed on as XYZ D65, so a new space needs a case here or an entry in RgbOf,
    // and likewise in FromXyz.
    default: return c;
    }
}

// Each case undoes the one in ToXyz step by step; the polar forms take the result of their
// rectangular space and call ToPolar last.
Coords FromXyz(Space space, const Coords& xyz)
{
    if (const RgbSpace* rgb = RgbOf(space)) return XyzD65ToRgb(*rgb, xyz);
    switch (space) {
    case Space::Lab: return XyzToLab(Multiply(D65ToD50, xyz), D50White);
    case Space::Lch: return ToPolar(XyzToLab(Multiply(D65ToD50, xyz), D50White));
    case Space::LabD65: return XyzToLab(xyz, D65White);
    case Space::LchD65: return ToPolar(XyzToLab(xyz, D65White));
    case Space::Oklab: return XyzToOklab(xyz);
    case Space::Oklch: return ToPolar(XyzToOklab(xyz));
    case Space::Hsl: return SrgbToHsl(XyzD65ToRgb(*RgbOf(Space::Srgb), xyz));
    case Space::Hwb: return SrgbToHwb(XyzD65ToRgb(*RgbOf(Space::Srgb), xyz));
    default: return xyz;
    }
}

// The space a polar or cylindrical space is a form of.
enum class Family { Srgb, Lab, LabD65, Oklab, Other };

// CIELAB under D50 and under D65 are separate families: treating them as one would let Convert
// skip the change of white.
Family FamilyOf(Space space)
{
    switch (space) {
    case Space::Srgb:
    case Space::Hsl:
    case Space::Hwb: return Family::Srgb;
    case Space::Lab:
    case Space::Lch: return Family::Lab;
    case Space::LabD65:
    case Space::LchD65: return Family::LabD65;
    case Space::Oklab:
    case Space::Oklch: return Family::Oklab;
    // Other is not a family whose members share a base; Convert has to exclude it before
    // comparing.
    default: return Family::Other;
    }
}

// The family's base form (sRGB, Lab, OKLab) of a colour in it, and back.
Coords ToBase(Space space, const Coords& c)
{
    // Spaces that are their own base, such as Lab, fall through to default unchanged.
    switch (space) {
    case Space::Hsl: return HslToSrgb(c);
    case Space::Hwb: return HwbToSrgb(c);
    case Space::Lch:
    case Space::LchD65:
    case Space::Oklch: return FromPolar(c);
    default: return c;
    }
}

// Must handle the same spaces as ToBase. Convert pairs the two, with a different space on each
// side when it changes between forms.
Coords FromBase(Space space, const Coords& c)
{
    switch (space) {
    case Space::Hsl: return SrgbToHsl(c);
    case Space::Hwb: return SrgbToHwb(c);
    case Space::Lch:
    case Space::LchD65:
    case Space::Oklch: return ToPolar(c);
    default: return c;
    }
}

// Every space with its name, and every name CSS gives one: CSS's names first,
// in the order CSS Color 5 lists color-mix()'s interpolation spaces, then the
// names of the spaces that are Huebench's own. "xyz" is xyz-d65's second
// name, where CSS lists it.
enum class Naming : std::uint8_t { Css, CssSecond, Own };
// One name of a space. A space may have several rows, but exactly one whose naming is not
// CssSecond.
struct Row {
    SpaceInfo info;
    Naming naming;
};
// The order is visible to users, because CssNameTable and the lists of names keep it. The extra
// place is for xyz-d65's second name.
constexpr std::array<Row, SpaceCount + 1> Rows{{
    {{Space::Srgb, "srgb", "sRGB", true, true, -1}, Naming::Css},
    {{Space::SrgbLinear, "srgb-linear", "linear sRGB", true, true, -1}, Naming::Css},
    {{Space::DisplayP3, "display-p3", "Display P3", true, true, -1}, Naming::Css},
    {{Space::A98Rgb, "a98-rgb", "Adobe RGB (1998)", true, true, -1}, Naming::Css},
    {{Space::ProphotoRgb, "prophoto-rgb", "ProPhoto RGB", true, true, -1}, Naming::Css},
    {{Space::Rec2020, "rec2020", "Rec. 2020", true, true, -1}, Naming::Css},
    {{Space::Lab, "lab", "CIELAB (D50)", false, false, -1}, Naming::Css},
    {{Space::Oklab, "oklab", "OKLab", false, false, -1}, Naming::Css},
    {{Space::XyzD65, "xyz", "CIE XYZ (D65)", false, true, -1}, Naming::CssSecond},
    {{Space::XyzD50, "xyz-d50", "CIE XYZ (D50)", false, true, -1}, Naming::Css},
    {{Space::XyzD65, "xyz-d65", "CIE XYZ (D65)", false, true, -1}, Naming::Css},
    {{Space::Hsl, "hsl", "HSL", false, false, 0}, Naming::Css},
    {{Space::Hwb, "hwb", "HWB", false, false, 0}, Naming::Css},
    {{Space::Lch, "lch", "CIE LCh (D50)", false, false, 2}, Naming::Css},
    {{Space::Oklch, "oklch", "OKLCh", false, false, 2}, Naming::Css},
    {{Space::LabD65, "lab-d65", "CIELAB (D65)", false, false, -1}, Naming::Own},
    {{Space::LchD65, "lch-d65", "CIE LCh (D65)", false, false, 2}, Naming::Own},
}};

// Each space's own row, indexed by the space.
constexpr std::array<SpaceInfo, SpaceCount> Infos = [] {
    std::array<SpaceInfo, SpaceCount> infos{};
    // Second names are skipped, so Info(Space::XyzD65) gives "xyz-d65" although "xyz" comes first
    // in Rows.
    for (const Row& row : Rows)
        if (row.naming != Naming::CssSecond) infos[static_cast<std::size_t>(row.info.space)] = row.info;
    return infos;
}();
static_assert(
    [] {
        // The name test catches an entry that no row has filled, even where its space happens to
        // match the index.
        for (std::size_t i = 0; i < SpaceCount; ++i)
            if (Infos[i].space != static_cast<Space>(i) || Infos[i].name.empty()) return false;
        return true;
    }(),
    "every space has one row of its own");

// Counted from Rows at compile time, so a new row resizes the table by itself. The 17 rows less
// the two named Own make 15, with "xyz" included.
constexpr std::size_t CssNameCount = static_cast<std::size_t>(
    std::count_if(Rows.begin(), Rows.end(), [](const Row& row) { return row.naming != Naming::Own; }));
constexpr std::array<CssName, CssNameCount> CssNameTable = [] {
    std::array<CssName, CssNameCount> names{};
    std::size_t n = 0;
    // Must select by the same condition as CssNameCount; then n ends exactly at the size of the
    // array.
    for (const Row& row : Rows)
        if (row.naming != Naming::Own) names[n++] = {row.info.name, row.info.space};
    return names;
}();

// `name` is the lowercase `css` in any letter case.
bool SameName(std::string_view name, std::string_view css)
{
    // The sizes are compared first because equal reads css for as many characters as name has.
    // Only A to Z are folded, independent of locale, so css must already be lowercase.
    return name.size() == css.size() && std::equal(name.begin(), name.end(), css.begin(), [](char x, char y) {
               return (x >= 'A' && x <= 'Z' ? static_cast<char>(x - 'A' + 'a') : x) == y;
           });
}

// takes limits which spaces count, so a name that is known but not allowed in this place gives
// nothing, just like an unknown one.
template <typename Takes>
std::optional<Space> FindCss(std::string_view name, Takes takes)
{
    for (const CssName& css : CssNameTable)
        if (takes(css.space) && SameName(name, css.name)) return css.space;
    return std::nullopt;
}

template <typename Takes>
std::string ListCss(Takes takes)
{
    // Sized for the case where takes accepts everything; only the first n entries are filled and
    // passed on.
    std::array<std::string_view, CssNameCount> names;
    std::size_t n = 0;
    for (const CssName& css : CssNameTable)
        if (takes(css.space)) names[n++] = css.name;
    return tonegrid::detail::ListedWithOr(std::span(names).first(n));
}

// Indexes without a range check, which holds because it is called with spaces taken from
// CssNameTable.
bool IsPredefined(Space space) { return Infos[static_cast<std::size_t>(space)].predefined; }
bool IsAny(Space) { return true; }

}  // namespace

const SpaceInfo& Info(Space space)
{
    const auto index = static_cast<std::size_t>(space);
    // A value outside the enum gets the first space's entry in place of a read past the array.
    return Infos[index < SpaceCount ? index : 0];
}

// The span refers to a constant table with static storage, so callers may keep it.
std::span<const CssName> CssNames() { return CssNameTable; }

// Accepts the RGB and XYZ names alone: "lab" is found by FindInterpolation but not here, and
// "lab-d65" by neither.
std::optional<Space> FindPredefined(std::string_view name) { return FindCss(name, IsPredefined); }
std::optional<Space> FindInterpolation(std::string_view name) { return FindCss(name, IsAny); }

std::string PredefinedNames() { return ListCss(IsPredefined); }
std::string InterpolationNames() { return ListCss(IsAny); }

// Sane makes NaN count as 0 and keeps infinities out of the power function.
double SrgbToLinear(double component) { return LinearSrgb(Sane(component)); }
double LinearToSrgb(double linear) { return GammaSrgb(Sane(linear)); }

// A shorter way to Convert(..., SrgbLinear) for frequent spaces: the same matrices in the same
// order, without Sane. The coordinates must therefore be finite already; a NaN would pass straight
// through to the result.
Coords LinearSrgbOfFinite(Space space, const Coords& c)
{
    switch (space) {
    case Space::SrgbLinear: return c;
    case Space::XyzD65: return Multiply(XyzToSrgb, c);
    case Space::XyzD50: return Multiply(XyzToSrgb, Multiply(D50ToD65, c));
    case Space::Lab: return Multiply(XyzToSrgb, Multiply(D50ToD65, LabToXyz(c, D50White)));
    case Space::LabD65: return Multiply(XyzToSrgb, LabToXyz(c, D65White));
    case Space::Oklab: return Multiply(XyzToSrgb, OklabToXyz(c));
    default: return Convert({space, c}, Space::SrgbLinear);
    }
}

// The input is not passed through Sane either, so it has to be finite. It pairs with
// LinearSrgbOfFinite for work done in linear sRGB.
Coords OklabOfLinearSrgb(const Coords& linear) { return XyzToOklab(Multiply(SrgbToXyz, linear)); }

Coords ToXyzD65(const Colour& color) { return ToXyz(color.space, Sane(color)); }

// Wrapping the coordinates as a Colour lets Sane limit them; XYZ has no hue, so nothing is reduced
// to a turn.
Coords FromXyzD65(Space space, const Coords& xyz) { return FromXyz(space, Sane(Colour{Space::XyzD65, xyz})); }

Coords Convert(const Colour& color, Space to)
{
    const Coords c = Sane(color);
    // Going to the base and back also settles other spellings of a colour: hwb(0 60% 60%) becomes
    // 50% and 50%, and a negative chroma becomes positive with the hue turned by 180.
    if (color.space == to) return FromBase(to, ToBase(to, c));  // normalised (hue of greys 0)
    // These two shortcuts leave out the matrices, whose rounding could make the equal components
    // of a grey differ slightly.
    if (color.space == Space::Srgb && to == Space::SrgbLinear)
        return {LinearSrgb(c[0]), LinearSrgb(c[1]), LinearSrgb(c[2])};
    if (color.space == Space::SrgbLinear && to == Space::Srgb)
        return {GammaSrgb(c[0]), GammaSrgb(c[1]), GammaSrgb(c[2])};
    const Family family = FamilyOf(color.space);
    // Forms of one space convert without XYZ, for instance HSL to HWB through sRGB. Display P3 and
    // Rec. 2020 are both Other yet have different primaries, so without the first test one would
    // be returned unchanged as the other.
    if (family != Family::Other && family == FamilyOf(to)) return FromBase(to, ToBase(color.space, c));
    return FromXyz(to, ToXyz(color.space, c));
}

}  // namespace tonegrid::spaces
