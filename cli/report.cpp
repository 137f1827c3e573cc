#include "cli/report.h"

#include "colour/colourtext.h"
#include "base/realtext.h"

#include <array>
#include <cmath>
#include <utility>
#include <charconv>
#include <type_traits>

using namespace tonegrid;

namespace cli {

namespace {

void AppendInt(std::string& out, long long value)
{
    char buffer[24];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
    out.append(buffer, end);
}

// The shortest text that reads back to the same double; zero of either sign
// is "0". Returns the end of the text.
char* WriteShortest(char* p, char* end, double value)
{
    if (value == 0) {
        *p = '0';
        return p + 1;
    }
    return std::to_chars(p, end, value).ptr;
}

// The JSON members after "input", appended to the output; numbers go
// through a small buffer each, which holds any of them.
class JsonFields {
public:
    explicit JsonFields(std::string& out) : out_(out) {}
    void Text(std::string_view text) { out_.append(text); }
    void Hex(TColorRGB color) { tonegrid::colourtext::AppendHex(out_, color); }
    void Int(long long value)
    {
        char buffer[24];
        out_.append(buffer, std::to_chars(buffer, buffer + sizeof buffer, value).ptr);
    }
    void Real(double value)
    {
        char buffer[32];
        out_.append(buffer, WriteShortest(buffer, buffer + sizeof buffer, value));
    }
    template <typename T>
    void Array(std::initializer_list<T> values)
    {
        char separator = '[';
        for (const T value : values) {
            out_.push_back(separator);
            if constexpr (std::is_floating_point_v<T>)
                Real(value);
            else
                Int(value);
            separator = ',';
        }
        out_.push_back(']');
    }

private:
    std::string& out_;
};

// Rows of the readable block, named as the window names them, values from
// column 18 (the name column of the parameters page, one space after).
constexpr std::size_t NameColumn = 17;

void AppendName(std::string& out, std::string_view name)
{
    out.append(name);
    out.append(NameColumn - name.size(), ' ');
}

// One row: the name, then the values separated by spaces, each written by
// `write` (whole numbers or the window's real text).
template <typename T, typename Writer>
void AppendRow(std::string& out, std::string_view name, std::initializer_list<T> values, Writer write)
{
    AppendName(out, name);
    const char* separator = "";
    for (const T value : values) {
        out.append(separator);
        write(out, value);
        separator = " ";
    }
    out.push_back('\n');
}

void AppendIntRow(std::string& out, std::string_view name, std::initializer_list<long long> values)
{
    AppendRow(out, name, values, AppendInt);
}

void AppendRealRow(std::string& out, std::string_view name, std::initializer_list<long double> values)
{
    AppendRow(out, name, values,
              [](std::string& text, long double value) { realtext::AppendRealText(text, value); });
}

}  // namespace

namespace {

// Components smaller than this in size are rounding noise of an achromatic
// colour (a grey's a, b and chroma come out near 1e-14) and written as 0;
// a hue beside zero chroma is 0 too.
constexpr double AchromaticNoise = 1e-9;

tonegrid::spaces::Coords Rectangular(tonegrid::spaces::Coords c)
{
    for (int i = 1; i < 3; ++i)
        if (std::fabs(c[i]) < AchromaticNoise) c[i] = 0;
    return c;
}

tonegrid::spaces::Coords Polar(tonegrid::spaces::Coords c)
{
    if (c[1] < AchromaticNoise) c[1] = c[2] = 0;
    return c;
}

}  // namespace

Description Describe(TColorRGB color)
{
    return Describe(color, {tonegrid::spaces::Space::Srgb, tonegrid::spaces::FromBytes(color)}, true);
}

Description Describe(TColorRGB color, const tonegrid::spaces::Colour& source, bool inSrgb)
{
    // RGBToNLRGB works channel by channel, so one table of its 256 results
    // (made once by the library) gives the R'G'B' that three values share.
    static const std::array<std::uint8_t, 256> nonLinearChannel = [] {
        std::array<std::uint8_t, 256> table{};
        for (int v = 0; v < 256; ++v) {
            const auto byte = static_cast<std::uint8_t>(v);
            table[v] = RGBToNLRGB({byte, byte, byte}).red;
        }
        return table;
    }();
    const TColorRGB nonLinear{nonLinearChannel[color.red], nonLinearChannel[color.green],
                              nonLinearChannel[color.blue]};
    // A colour given as bytes reaches XYZ from a table of linear light by a
    // matrix alone.
    const bool bytes = source.space == tonegrid::spaces::Space::Srgb && inSrgb &&
                       source.coords == tonegrid::spaces::FromBytes(color);
    const tonegrid::spaces::Colour linear =
        bytes ? tonegrid::spaces::Colour{tonegrid::spaces::Space::SrgbLinear,
                                         tonegrid::spaces::LinearFromBytes(color)}
              : tonegrid::spaces::Colour{
                    tonegrid::spaces::Space::SrgbLinear,
                    tonegrid::spaces::Convert(source, tonegrid::spaces::Space::SrgbLinear)};
    const tonegrid::spaces::Coords xyz = tonegrid::spaces::Convert(linear, tonegrid::spaces::Space::XyzD65);
    // A colour given as bytes goes to each space from XYZ, the polar forms
    // from their rectangular ones; a colour given in a space keeps its
    // coordinates there, and converts directly within its family.
    const auto in = [&](tonegrid::spaces::Space space) {
        if (source.space == space) return source.coords;
        return bytes ? tonegrid::spaces::FromXyzD65(space, xyz) : tonegrid::spaces::Convert(source, space);
    };
    const tonegrid::spaces::Coords lab = in(tonegrid::spaces::Space::Lab);
    const tonegrid::spaces::Coords oklab = in(tonegrid::spaces::Space::Oklab);
    const auto polar = [&](tonegrid::spaces::Space space, tonegrid::spaces::Space rectangular,
                           const tonegrid::spaces::Coords& coords) {
        if (source.space == space) return source.coords;
        return bytes ? tonegrid::spaces::Convert({rectangular, coords}, space)
                     : tonegrid::spaces::Convert(source, space);
    };
    return {color,
            RGBToColor(color),
            Brightness(color),
            tonegrid::readouts::CMYKPositions(color),
            tonegrid::readouts::HSVPositions(color),
            nonLinear,
            tonegrid::readouts::YPbPrOfNonLinear(nonLinear),
            RGBToxyY(color),
            Luminance(color),
            tonegrid::readouts::ShownLightnessAndLuv(color),
            tonegrid::readouts::ShownLumaOfNonLinear(nonLinear),
            inSrgb,
            linear.coords,
            in(tonegrid::spaces::Space::XyzD65),
            Rectangular(lab),
            Polar(polar(tonegrid::spaces::Space::Lch, tonegrid::spaces::Space::Lab, lab)),
            Rectangular(oklab),
            Polar(polar(tonegrid::spaces::Space::Oklch, tonegrid::spaces::Space::Oklab, oklab)),
            in(tonegrid::spaces::Space::DisplayP3)};
}

void AppendShortest(std::string& out, double value)
{
    char buffer[32];
    out.append(buffer, WriteShortest(buffer, buffer + sizeof buffer, value));
}

void AppendJson(std::string& out, std::string_view input, const Description& d)
{
    out.append("{\"input\":");
    AppendJsonString(out, input);
    JsonFields f(out);
    f.Text(",\"hex\":\"");
    f.Hex(d.color);
    f.Text("\",\"int\":");
    f.Int(d.packed);
    f.Text(",\"rgb\":");
    f.Array<int>({d.color.red, d.color.green, d.color.blue});
    f.Text(",\"brightness\":");
    f.Int(d.brightness);
    f.Text(",\"cmyk\":");
    f.Array<int>({d.cmyk.cyan, d.cmyk.magenta, d.cmyk.yellow, d.cmyk.black});
    f.Text(",\"hsv\":");
    f.Array<int>({d.hsv.hue, d.hsv.saturation, d.hsv.value});
    f.Text(",\"rgb_nonlinear\":");
    f.Array<int>({d.nonLinear.red, d.nonLinear.green, d.nonLinear.blue});
    f.Text(",\"ypbpr\":");
    f.Array<double>({d.ypbpr.first, d.ypbpr.second, d.ypbpr.third});
    f.Text(",\"xyY\":");
    f.Array<double>({d.xyY.first, d.xyY.second, d.xyY.third});
    f.Text(",\"luminance\":");
    f.Real(static_cast<double>(d.luminance));
    f.Text(",\"lightness\":");
    f.Real(static_cast<double>(d.lightnessLuv.lightness));
    f.Text(",\"luv\":");
    f.Array<double>({static_cast<double>(d.lightnessLuv.u), static_cast<double>(d.lightnessLuv.v)});
    f.Text(",\"luma\":");
    f.Real(static_cast<double>(d.luma));
    const std::pair<const char*, const tonegrid::spaces::Coords*> spaceMembers[] = {
        {",\"srgb_linear\":", &d.srgbLinear},
        {",\"xyz_d65\":", &d.xyzD65},
        {",\"lab\":", &d.lab},
        {",\"lch\":", &d.lch},
        {",\"oklab\":", &d.oklab},
        {",\"oklch\":", &d.oklch},
        {",\"display_p3\":", &d.displayP3}};
    for (const auto& [name, coords] : spaceMembers) {
        f.Text(name);
        f.Array<double>({(*coords)[0], (*coords)[1], (*coords)[2]});
    }
    f.Text(d.inSrgb ? ",\"in_srgb\":true}\n" : ",\"in_srgb\":false}\n");
}

void AppendBlock(std::string& out, std::string_view input, const Description& d)
{
    AppendName(out, "Input:");
    out.append(input);
    out.push_back('\n');
    AppendIntRow(out, "RGB red:", {d.color.red});
    AppendIntRow(out, "RGB green:", {d.color.green});
    AppendIntRow(out, "RGB blue:", {d.color.blue});
    AppendIntRow(out, "Brightness (Br):", {d.brightness});
    AppendRealRow(out, "Luminance (Y):", {d.luminance});
    AppendRealRow(out, "Lightness (L*):", {d.lightnessLuv.lightness});
    AppendRealRow(out, "CIELUV u*:", {d.lightnessLuv.u});
    AppendRealRow(out, "CIELUV v*:", {d.lightnessLuv.v});
    AppendRealRow(out, "Luma (Y'):", {d.luma});
    AppendName(out, "HTML hex:");
    tonegrid::colourtext::AppendHex(out, d.color);
    out.push_back('\n');
    AppendIntRow(out, "24-bit Integer:", {d.packed});
    AppendIntRow(out, "CMY(K):", {d.cmyk.cyan, d.cmyk.magenta, d.cmyk.yellow, d.cmyk.black});
    AppendIntRow(out, "HSV:", {d.hsv.hue, d.hsv.saturation, d.hsv.value});
    AppendIntRow(out, "R'G'B':", {d.nonLinear.red, d.nonLinear.green, d.nonLinear.blue});
    AppendRealRow(out, "YPbPr:", {d.ypbpr.first, d.ypbpr.second, d.ypbpr.third});
    AppendRealRow(out, "CIE xyY:", {d.xyY.first, d.xyY.second, d.xyY.third});
    const std::pair<std::string_view, const tonegrid::spaces::Coords*> spaceRows[] = {
        {"sRGB linear:", &d.srgbLinear}, {"XYZ (D65):", &d.xyzD65}, {"Lab (D50):", &d.lab},
        {"LCh (D50):", &d.lch},          {"OKLab:", &d.oklab},      {"OKLCh:", &d.oklch},
        {"Display P3:", &d.displayP3}};
    // For people a component that is zero up to rounding reads 0 (blue's
    // Display P3 green is -1.8e-16); the JSON line keeps the value as it is.
    const auto shown = [](double v) {
        return std::fabs(v) < AchromaticNoise ? 0.0L : static_cast<long double>(v);
    };
    for (const auto& [name, coords] : spaceRows)
        AppendRealRow(out, name, {shown((*coords)[0]), shown((*coords)[1]), shown((*coords)[2])});
    AppendName(out, "In sRGB:");
    out.append(d.inSrgb ? "yes\n" : "no (shown gamut-mapped)\n");
    out.push_back('\n');
}

void AppendReport(std::string& out, std::string_view input, const Description& description,
                  OutputFormat format)
{
    if (format == OutputFormat::Json)
        AppendJson(out, input, description);
    else
        AppendBlock(out, input, description);
}

}  // namespace cli
