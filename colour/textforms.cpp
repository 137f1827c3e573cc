// Colour text out in every form: the shortest text of an 8-bit colour that
// reads back as the same colour, and any colour written to a fixed number of
// decimals.
//
// The shortest text: the colour's coordinates in the form's space are written
// with 0, 1, 2, ... decimals (the same for every component, trailing zeros
// dropped) until the written numbers give the colour's bytes again, inside
// sRGB. The written numbers are read back as the parser reads them (from_chars
// of the same digits) and converted as the parser converts them. For the
// forms that are not sRGB (lab, oklch, color(display-p3 ...), ...) the check
// is made in linear light, against the linear values where each byte's
// rounding interval starts and ends, which saves the three powers of the
// transfer function at every try; the exhaustive round-trip test holds the
// check to the parser's own answer for every colour and form.
#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <vector>

#include "colour/colourtext.h"
#include "colour/detail/namelisting.h"

namespace tonegrid::colourtext {
namespace {

using tonegrid::spaces::Coords;
using tonegrid::spaces::Space;
using tonegrid::TColorRGB;

// A form is named by its function ("rgb", "lab"), a color() form by its
// space's CSS names ("display-p3"; "xyz" and "xyz-d65"), hex as "hex".
struct FormSpec {
    TextForm form;
    Space space;  // the space of its coordinates
    std::string_view function;  // "lab", "color", ...; empty for hex
    std::array<bool, 3> percent;
    int chromaIndex;  // the component whose zero makes the hue meaningless, or -1
    int fixedDecimals;  // for colours written as given (FormatColour)
};

constexpr std::array<FormSpec, TextFormCount> Forms{{
    {TextForm::Hex, Space::Srgb, "", {}, -1, 0},
    {TextForm::Rgb, Space::Srgb, "rgb", {}, -1, 0},
    {TextForm::Hsl, Space::Hsl, "hsl", {false, true, true}, 1, 0},
    {TextForm::Hwb, Space::Hwb, "hwb", {false, true, true}, -1, 0},
    {TextForm::Lab, Space::Lab, "lab", {}, -1, 4},
    {TextForm::Lch, Space::Lch, "lch", {}, 1, 4},
    {TextForm::Oklab, Space::Oklab, "oklab", {}, -1, 6},
    {TextForm::Oklch, Space::Oklch, "oklch", {}, 1, 6},
    {TextForm::Srgb, Space::Srgb, "color", {}, -1, 6},
    {TextForm::SrgbLinear, Space::SrgbLinear, "color", {}, -1, 6},
    {TextForm::DisplayP3, Space::DisplayP3, "color", {}, -1, 6},
    {TextForm::A98Rgb, Space::A98Rgb, "color", {}, -1, 6},
    {TextForm::ProphotoRgb, Space::ProphotoRgb, "color", {}, -1, 6},
    {TextForm::Rec2020, Space::Rec2020, "color", {}, -1, 6},
    {TextForm::XyzD65, Space::XyzD65, "color", {}, -1, 6},
    {TextForm::XyzD50, Space::XyzD50, "color", {}, -1, 6},
}};

const FormSpec& SpecOf(TextForm form)
{
    const auto index = static_cast<std::size_t>(form);
    return Forms[index < TextFormCount ? index : 0];
}

// Each name of the form, in the order a refusal lists them.
template <typename Each>
void ForEachName(const FormSpec& spec, Each each)
{
    if (spec.function != "color") {
        each(spec.function.empty() ? std::string_view("hex") : spec.function);
        return;
    }
    for (const tonegrid::spaces::CssName& css : tonegrid::spaces::CssNames())
        if (css.space == spec.space) each(css.name);
}

// More decimals than any colour needs; the search ends here.
constexpr int MaxDecimals = 12;
constexpr std::array<double, MaxDecimals + 1> PowersOfTen{1,   1e1, 1e2, 1e3,  1e4,  1e5, 1e6,
                                                          1e7, 1e8, 1e9, 1e10, 1e11, 1e12};

// Coordinates rounded to a number of decimals: each as the whole number of
// units of the last decimal, and as the double that reading its text gives
// (units / 10^decimals, correctly rounded as from_chars rounds the text).
struct Rounded {
    int decimals;
    std::array<long long, 3> units;
    Coords value;
};

Rounded Round(const FormSpec& spec, const Coords& c, int decimals)
{
    const double scale = PowersOfTen[decimals];
    Rounded r{decimals, {}, {}};
    // Half away from zero; the coordinates of an 8-bit colour times 10^12
    // stay far below 2^63.
    for (int i = 0; i < 3; ++i) {
        const double x = c[i] * scale;
        r.units[i] = static_cast<long long>(x < 0 ? x - 0.5 : x + 0.5);
    }
    const int hue = tonegrid::spaces::Info(spec.space).hueIndex;
    if (hue >= 0) {
        // A hue that rounds to a full turn is 0; beside zero chroma or
        // saturation a hue is noise, also 0.
        if (r.units[hue] == static_cast<long long>(360 * scale)) r.units[hue] = 0;
        if (spec.chromaIndex >= 0 && r.units[spec.chromaIndex] == 0) r.units[hue] = 0;
    }
    for (int i = 0; i < 3; ++i) r.value[i] = static_cast<double>(r.units[i]) / scale;
    return r;
}

// A whole number of units with `decimals` decimals: the point put in, trailing
// zeros and a lone point dropped. Returns the end.
char* WriteUnits(char* p, long long units, int decimals)
{
    if (units < 0) *p++ = '-';
    char digits[24];
    const char* end = std::to_chars(digits, digits + sizeof digits, units < 0 ? -units : units).ptr;
    const int count = static_cast<int>(end - digits);
    const int whole = count - decimals;  // digits before the point
    if (whole <= 0) {
        *p++ = '0';
    } else {
        p = std::copy(digits, digits + whole, p);
    }
    int last = count;  // one past the last fraction digit that is not a trailing zero
    while (last > std::max(whole, 0) && digits[last - 1] == '0') --last;
    if (last > std::max(whole, 0)) {
        *p++ = '.';
        for (int i = whole; i < 0; ++i) *p++ = '0';
        p = std::copy(digits + std::max(whole, 0), digits + last, p);
    }
    return p;
}

// The function's opening: "lab(", "color(display-p3 ". Returns the end.
char* WriteOpening(char* p, const FormSpec& spec)
{
    p = std::copy(spec.function.begin(), spec.function.end(), p);
    *p++ = '(';
    if (spec.function == "color") {
        const std::string_view name = tonegrid::spaces::Info(spec.space).name;
        p = std::copy(name.begin(), name.end(), p);
        *p++ = ' ';
    }
    return p;
}

void Write(std::string& out, const FormSpec& spec, const Rounded& r)
{
    char buffer[160];
    char* p = WriteOpening(buffer, spec);
    for (int i = 0; i < 3; ++i) {
        if (i > 0) *p++ = ' ';
        p = WriteUnits(p, r.units[i], r.decimals);
        if (spec.percent[i]) *p++ = '%';
    }
    *p++ = ')';
    out.append(buffer, p);
}

// Where each byte's rounding interval starts in linear light, with a margin
// of a relative 1e-9 either side; the last entry is where sRGB ends (1 plus
// the gamut tolerance). Byte b takes linear values from bound b to bound
// b + 1; the first starts at the gamut tolerance below 0.
struct Bound {
    double below, above;  // the bound minus and plus its margin
};

const std::array<Bound, 257>& LinearBounds()
{
    static const std::array<Bound, 257> bounds = [] {
        std::array<Bound, 257> b{};
        for (int i = 0; i <= 256; ++i) {
            const double at = i == 0     ? tonegrid::spaces::SrgbToLinear(-spaces::GamutEpsilon)
                              : i == 256 ? tonegrid::spaces::SrgbToLinear(1 + tonegrid::spaces::GamutEpsilon)
                                         : tonegrid::spaces::SrgbToLinear((i - 0.5) / 255);
            const double margin = 1e-9 * std::fabs(at) + 1e-300;
            b[i] = {at - margin, at + margin};
        }
        return b;
    }();
    return bounds;
}


enum class Fit { Inside, Outside, Close };

// Whether a linear value falls in a byte's interval; Close within a relative
// 1e-9 of an end, where the rounding of the transfer function decides (exact
// halves are common: a decimal in display-p3 can be exactly 25.5/255 in sRGB).
Fit InByte(double linear, std::uint8_t byte, const std::array<Bound, 257>& bounds)
{
    const Bound& low = bounds[byte];
    const Bound& high = bounds[byte + 1];
    if (linear < low.below || linear > high.above) return Fit::Outside;
    if (linear > low.above && linear < high.below) return Fit::Inside;
    return Fit::Close;
}

// Whether the parser's own conversion gives `color`, inside sRGB.
bool ShownAs(const FormSpec& spec, const Coords& written, TColorRGB color)
{
    const tonegrid::spaces::Shown shown = tonegrid::spaces::ToShown({spec.space, written});
    return shown.inSrgb && shown.color == color;
}

bool LinearFits(const FormSpec& spec, const Coords& linear, const Coords& written, TColorRGB color);

// Whether coordinates read from text give `color`, inside sRGB, as the parser
// would take them.
bool ReadsBackAs(const FormSpec& spec, const Coords& written, TColorRGB color)
{
    if (spec.space == Space::Hsl || spec.space == Space::Hwb) {
        return tonegrid::spaces::ToBytes(tonegrid::spaces::Convert({spec.space, written}, Space::Srgb)) ==
               color;
    }
    if (spec.space == Space::Srgb) return ShownAs(spec, written, color);
    return LinearFits(spec, tonegrid::spaces::Convert({spec.space, written}, Space::SrgbLinear), written,
                      color);
}

// Whether linear-light sRGB values fit `color`'s bytes, inside sRGB; near an
// edge the reader's own conversion of `written` decides.
bool LinearFits(const FormSpec& spec, const Coords& linear, const Coords& written, TColorRGB color)
{
    const std::array<Bound, 257>& bounds = LinearBounds();
    const Fit fits[3] = {InByte(linear[0], color.red, bounds), InByte(linear[1], color.green, bounds),
                         InByte(linear[2], color.blue, bounds)};
    for (const Fit fit : fits)
        if (fit == Fit::Outside) return false;
    for (const Fit fit : fits)
        if (fit == Fit::Close) return ShownAs(spec, written, color);
    return true;
}

}  // namespace

std::optional<TextForm> FindTextForm(std::string_view name)
{
    for (const FormSpec& spec : Forms) {
        bool named = false;
        ForEachName(spec, [&](std::string_view formName) { named |= formName == name; });
        if (named) return spec.form;
    }
    return std::nullopt;
}

std::string_view TextFormName(TextForm form)
{
    const FormSpec& spec = SpecOf(form);
    if (spec.function.empty()) return "hex";
    return spec.function == "color" ? tonegrid::spaces::Info(spec.space).name : spec.function;
}

std::string TextFormNames()
{
    std::vector<std::string_view> names;
    for (const FormSpec& spec : Forms)
        ForEachName(spec, [&](std::string_view name) { names.push_back(name); });
    return tonegrid::detail::ListedWithOr(names);
}

// The rectangular form (OKLab, CIELAB) of a polar form's candidate, the hue
// turned from the colour's own hue by the rounding's small angle: cos and sin
// of that angle by their series (exact to double precision below a degree),
// which spares a sine and cosine at every try. A hue rounded to 0 from near
// a full turn, or set to 0 beside zero chroma, is turned directly.
struct Turning {
    double hue, cos, sin;  // the colour's own hue in degrees, and its cosine and sine
};

Coords Rectangular(const Rounded& r, const Turning& own)
{
    constexpr double RadiansPerDegree = 3.14159265358979323846 / 180;
    const double chroma = r.value[1];
    double delta = r.value[2] - own.hue;
    if (chroma == 0) return {r.value[0], 0, 0};
    double cos, sin;
    if (std::fabs(delta) < 1) {
        delta *= RadiansPerDegree;
        const double d2 = delta * delta;
        const double cosDelta = 1 - d2 / 2 * (1 - d2 / 12 * (1 - d2 / 30 * (1 - d2 / 56)));
        const double sinDelta = delta * (1 - d2 / 6 * (1 - d2 / 20 * (1 - d2 / 42 * (1 - d2 / 72))));
        cos = own.cos * cosDelta - own.sin * sinDelta;
        sin = own.sin * cosDelta + own.cos * sinDelta;
    } else {
        cos = std::cos(r.value[2] * RadiansPerDegree);
        sin = std::sin(r.value[2] * RadiansPerDegree);
    }
    return {r.value[0], chroma * cos, chroma * sin};
}

std::string Format(TColorRGB color, TextForm form)
{
    std::string text;
    AppendFormat(text, color, form);
    return text;
}

void AppendFormat(std::string& out, TColorRGB color, TextForm form)
{
    if (form == TextForm::Hex) {
        AppendHex(out, color);
        return;
    }
    if (form == TextForm::Rgb) {
        out.append(FormatRgb(color));
        return;
    }
    const FormSpec& spec = SpecOf(form);
    Coords c;
    if (spec.space == Space::Srgb || spec.space == Space::Hsl || spec.space == Space::Hwb) {
        c = tonegrid::spaces::Convert({Space::Srgb, tonegrid::spaces::FromBytes(color)}, spec.space);
    } else {
        c = tonegrid::spaces::Convert({Space::SrgbLinear, tonegrid::spaces::LinearFromBytes(color)},
                                      spec.space);
    }
    // The spaces whose linear light the check computes directly.
    const bool polar = spec.space == Space::Lch || spec.space == Space::Oklch;
    const bool direct = polar || spec.space == Space::Lab || spec.space == Space::Oklab ||
                        spec.space == Space::XyzD65 || spec.space == Space::XyzD50 ||
                        spec.space == Space::SrgbLinear;
    const Space rectangular = spec.space == Space::Lch     ? Space::Lab
                              : spec.space == Space::Oklch ? Space::Oklab
                                                           : spec.space;
    Turning own{c[2], 1, 0};
    if (polar) {
        own.cos = std::cos(c[2] * 3.14159265358979323846 / 180);
        own.sin = std::sin(c[2] * 3.14159265358979323846 / 180);
    }
    for (int decimals = 0; decimals < MaxDecimals; ++decimals) {
        const Rounded r = Round(spec, c, decimals);
        const bool fits = direct ? LinearFits(spec,
                                              tonegrid::spaces::LinearSrgbOfFinite(
                                                  rectangular, polar ? Rectangular(r, own) : r.value),
                                              r.value, color)
                                 : ReadsBackAs(spec, r.value, color);
        if (fits) {
            Write(out, spec, r);
            return;
        }
    }
    Write(out, spec, Round(spec, c, MaxDecimals));
}

// Coordinates of any size (up to the spaces' limit, and what a conversion
// makes of it), written with to_chars.
std::string FormatColour(const tonegrid::spaces::Colour& color, TextForm form)
{
    const FormSpec& spec = SpecOf(form);
    if (spec.fixedDecimals == 0) return Format(tonegrid::spaces::ToShownBytes(color), form);
    const Coords c = tonegrid::spaces::Convert(color, spec.space);
    char buffers[3][400];
    std::array<std::string_view, 3> numbers;
    for (int i = 0; i < 3; ++i) {
        char* end = std::to_chars(buffers[i], buffers[i] + sizeof buffers[i], c[i], std::chars_format::fixed,
                                  spec.fixedDecimals)
                        .ptr;
        while (end[-1] == '0') --end;
        if (end[-1] == '.') --end;
        numbers[i] = {buffers[i], static_cast<std::size_t>(end - buffers[i])};
        if (numbers[i] == "-0") numbers[i] = "0";
    }
    const int hue = tonegrid::spaces::Info(spec.space).hueIndex;
    if (spec.chromaIndex >= 0 && numbers[spec.chromaIndex] == "0") numbers[hue] = "0";
    char opening[40];
    std::string text(opening, WriteOpening(opening, spec));
    for (int i = 0; i < 3; ++i) {
        if (i > 0) text.push_back(' ');
        text.append(numbers[i]);
    }
    text.push_back(')');
    return text;
}

}  // namespace tonegrid::colourtext
