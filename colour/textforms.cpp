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

#include "colour/colourtext.h"

namespace colourtext {
namespace {

using spaces::Coords;
using spaces::Space;
using tonegrid::TColorRGB;

struct FormSpec {
    TextForm form;
    std::string_view name;      // for --to and FindTextForm
    Space space;                // the space of its coordinates
    std::string_view function;  // "lab", "color", ...
    std::array<bool, 3> percent;
    int chromaIndex;            // the component whose zero makes the hue meaningless, or -1
    int fixedDecimals;          // for colours written as given (FormatColour)
};

constexpr std::array<FormSpec, TextFormCount> Forms{{
    {TextForm::Hex, "hex", Space::Srgb, "", {}, -1, 0},
    {TextForm::Rgb, "rgb", Space::Srgb, "rgb", {}, -1, 0},
    {TextForm::Hsl, "hsl", Space::Hsl, "hsl", {false, true, true}, 1, 0},
    {TextForm::Hwb, "hwb", Space::Hwb, "hwb", {false, true, true}, -1, 0},
    {TextForm::Lab, "lab", Space::Lab, "lab", {}, -1, 4},
    {TextForm::Lch, "lch", Space::Lch, "lch", {}, 1, 4},
    {TextForm::Oklab, "oklab", Space::Oklab, "oklab", {}, -1, 6},
    {TextForm::Oklch, "oklch", Space::Oklch, "oklch", {}, 1, 6},
    {TextForm::Srgb, "srgb", Space::Srgb, "color", {}, -1, 6},
    {TextForm::SrgbLinear, "srgb-linear", Space::SrgbLinear, "color", {}, -1, 6},
    {TextForm::DisplayP3, "display-p3", Space::DisplayP3, "color", {}, -1, 6},
    {TextForm::A98Rgb, "a98-rgb", Space::A98Rgb, "color", {}, -1, 6},
    {TextForm::ProphotoRgb, "prophoto-rgb", Space::ProphotoRgb, "color", {}, -1, 6},
    {TextForm::Rec2020, "rec2020", Space::Rec2020, "color", {}, -1, 6},
    {TextForm::XyzD65, "xyz-d65", Space::XyzD65, "color", {}, -1, 6},
    {TextForm::XyzD50, "xyz-d50", Space::XyzD50, "color", {}, -1, 6},
}};

const FormSpec& SpecOf(TextForm form) {
    const auto index = static_cast<std::size_t>(form);
    return Forms[index < TextFormCount ? index : 0];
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

Rounded Round(const FormSpec& spec, const Coords& c, int decimals) {
    const double scale = PowersOfTen[decimals];
    Rounded r{decimals, {}, {}};
    for (int i = 0; i < 3; ++i) r.units[i] = std::llround(c[i] * scale);
    const int hue = spaces::Info(spec.space).hueIndex;
    if (hue >= 0) {
        // A hue that rounds to a full turn is 0; beside zero chroma or
        // saturation a hue is noise, also 0.
        if (r.units[hue] == std::llround(360 * scale)) r.units[hue] = 0;
        if (spec.chromaIndex >= 0 && r.units[spec.chromaIndex] == 0) r.units[hue] = 0;
    }
    for (int i = 0; i < 3; ++i) r.value[i] = static_cast<double>(r.units[i]) / scale;
    return r;
}

// A whole number of units with `decimals` decimals: the point put in, trailing
// zeros and a lone point dropped.
void AppendUnits(std::string& out, long long units, int decimals) {
    if (units < 0) out.push_back('-');
    char digits[24];
    char* end = std::to_chars(digits, digits + sizeof digits, units < 0 ? -units : units).ptr;
    std::string_view d(digits, static_cast<std::size_t>(end - digits));
    if (static_cast<int>(d.size()) <= decimals) {
        out.append("0.");
        out.append(static_cast<std::size_t>(decimals) - d.size(), '0');
        out.append(d);
    } else {
        out.append(d.substr(0, d.size() - static_cast<std::size_t>(decimals)));
        if (decimals > 0) out.push_back('.');
        out.append(d.substr(d.size() - static_cast<std::size_t>(decimals)));
    }
    if (decimals > 0) {
        while (out.back() == '0') out.pop_back();
        if (out.back() == '.') out.pop_back();
    }
}

// The function's opening: "lab(", "color(display-p3 ".
void AppendOpening(std::string& text, const FormSpec& spec) {
    text.append(spec.function).push_back('(');
    if (spec.function == "color") text.append(spaces::Info(spec.space).name).push_back(' ');
}

std::string Write(const FormSpec& spec, const Rounded& r) {
    std::string text;
    text.reserve(48);
    AppendOpening(text, spec);
    for (int i = 0; i < 3; ++i) {
        if (i > 0) text.push_back(' ');
        AppendUnits(text, r.units[i], r.decimals);
        if (spec.percent[i]) text.push_back('%');
    }
    text.push_back(')');
    return text;
}

// Where each byte's rounding interval starts in linear light; the last entry
// is where sRGB ends (1 plus the gamut tolerance). Byte b takes linear values
// in [Bounds[b], Bounds[b + 1]); the first starts at the gamut tolerance
// below 0.
const std::array<double, 257>& LinearBounds() {
    static const std::array<double, 257> bounds = [] {
        std::array<double, 257> b{};
        b[0] = spaces::SrgbToLinear(-spaces::GamutEpsilon);
        for (int i = 1; i < 256; ++i) b[i] = spaces::SrgbToLinear((i - 0.5) / 255);
        b[256] = spaces::SrgbToLinear(1 + spaces::GamutEpsilon);
        return b;
    }();
    return bounds;
}

// Linear light of each byte value.
const std::array<double, 256>& LinearOfByte() {
    static const std::array<double, 256> table = [] {
        std::array<double, 256> t{};
        for (int i = 0; i < 256; ++i) t[i] = spaces::SrgbToLinear(i / 255.0);
        return t;
    }();
    return table;
}

enum class Fit { Inside, Outside, Close };

// Whether a linear value falls in a byte's interval; Close within a relative
// 1e-9 of an end, where the rounding of the transfer function decides (exact
// halves are common: a decimal in display-p3 can be exactly 25.5/255 in sRGB).
Fit InByte(double linear, std::uint8_t byte) {
    const std::array<double, 257>& bounds = LinearBounds();
    const double low = bounds[byte];
    const double high = bounds[byte + 1];
    const double margin = 1e-9 * (std::fabs(low) + std::fabs(high)) + 1e-300;
    if (linear < low - margin || linear > high + margin) return Fit::Outside;
    if (linear > low + margin && linear < high - margin) return Fit::Inside;
    return Fit::Close;
}

// Whether the parser's own conversion gives `color`, inside sRGB.
bool ShownAs(const FormSpec& spec, const Coords& written, TColorRGB color) {
    const spaces::Shown shown = spaces::ToShown({spec.space, written});
    return shown.inSrgb && shown.color == color;
}

// Whether coordinates read from text give `color`, inside sRGB, as the parser
// would take them.
bool ReadsBackAs(const FormSpec& spec, const Coords& written, TColorRGB color) {
    if (spec.space == Space::Hsl || spec.space == Space::Hwb) {
        return spaces::ToBytes(spaces::Convert({spec.space, written}, Space::Srgb)) == color;
    }
    if (spec.space == Space::Srgb) return ShownAs(spec, written, color);
    const Coords linear = spaces::Convert({spec.space, written}, Space::SrgbLinear);
    const Fit fits[3] = {InByte(linear[0], color.red), InByte(linear[1], color.green), InByte(linear[2], color.blue)};
    for (const Fit fit : fits)
        if (fit == Fit::Outside) return false;
    for (const Fit fit : fits)
        if (fit == Fit::Close) return ShownAs(spec, written, color);
    return true;
}

}  // namespace

std::optional<TextForm> FindTextForm(std::string_view name) {
    if (name == "xyz") return TextForm::XyzD65;
    for (const FormSpec& spec : Forms)
        if (spec.name == name) return spec.form;
    return std::nullopt;
}

std::string_view TextFormName(TextForm form) { return SpecOf(form).name; }

std::string Format(TColorRGB color, TextForm form) {
    if (form == TextForm::Hex) return FormatHex(color);
    if (form == TextForm::Rgb) return FormatRgb(color);
    const FormSpec& spec = SpecOf(form);
    Coords c;
    if (spec.space == Space::Srgb || spec.space == Space::Hsl || spec.space == Space::Hwb) {
        c = spaces::Convert({Space::Srgb, spaces::FromBytes(color)}, spec.space);
    } else {
        const std::array<double, 256>& linear = LinearOfByte();
        c = spaces::Convert({Space::SrgbLinear, {linear[color.red], linear[color.green], linear[color.blue]}},
                            spec.space);
    }
    for (int decimals = 0; decimals < MaxDecimals; ++decimals) {
        const Rounded r = Round(spec, c, decimals);
        if (ReadsBackAs(spec, r.value, color)) return Write(spec, r);
    }
    return Write(spec, Round(spec, c, MaxDecimals));
}

// Coordinates of any size (up to the spaces' limit, and what a conversion
// makes of it), written with to_chars.
std::string FormatColour(const spaces::Color& color, TextForm form) {
    const FormSpec& spec = SpecOf(form);
    if (spec.fixedDecimals == 0) return Format(spaces::ToShownBytes(color), form);
    const Coords c = spaces::Convert(color, spec.space);
    std::array<std::string, 3> numbers;
    for (int i = 0; i < 3; ++i) {
        char buffer[400];
        char* end = std::to_chars(buffer, buffer + sizeof buffer, c[i], std::chars_format::fixed,
                                  spec.fixedDecimals).ptr;
        while (end[-1] == '0') --end;
        if (end[-1] == '.') --end;
        numbers[i].assign(buffer, end);
        if (numbers[i] == "-0") numbers[i] = "0";
    }
    const int hue = spaces::Info(spec.space).hueIndex;
    if (spec.chromaIndex >= 0 && numbers[spec.chromaIndex] == "0") numbers[hue] = "0";
    std::string text;
    AppendOpening(text, spec);
    for (int i = 0; i < 3; ++i) {
        if (i > 0) text.push_back(' ');
        text.append(numbers[i]);
    }
    text.push_back(')');
    return text;
}

}  // namespace colourtext
