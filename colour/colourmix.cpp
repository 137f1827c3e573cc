// color-mix(), CSS Color 5:
//   color-mix( [in <space> [<hue-method> hue]? ,]? <colour> <percentage>? [, ...]* )
// a percentage before or after its colour, one colour or more, OKLab when no
// space is named. The spaces: srgb, srgb-linear, display-p3, a98-rgb,
// prophoto-rgb, rec2020, lab, oklab, xyz, xyz-d50, xyz-d65 (rectangular) and
// hsl, hwb, lch, oklch (polar, which alone take a hue method: shorter, the
// default, longer, increasing or decreasing).
//
// Percentages (0% to 100% each): left out, each takes an equal share of what
// the given ones leave of 100% (none below 0); all left out, equal shares.
// A sum above 100% is scaled down to 100%, a sum below 100% is scaled up and
// the result's alpha multiplied by the sum (0%: equal shares, alpha 0).
//
// Mixing, as CSS Color 4 interpolates: each colour is converted to the
// space, its missing components carried into the analogous components there
// (reds r and x, greens g and y, blues b and z, lightness, colourfulness
// (chroma, saturation), hue, the a and b axes); a hue powerless before the
// conversion or made powerless by it (chroma or saturation about 0, or
// whiteness + blackness at least 100%) is missing too. A colour already in
// the space keeps its hue as written. A component missing in one colour takes the
// other's value; missing in both, it stays missing. The components except
// hue are premultiplied by alpha, mixed linearly and divided by the mixed
// alpha. Hues are mixed along the arc the method picks. Three colours or
// more mix in turn: the first two, then that mix with the third in the
// share of all so far, and so on.
#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <span>
#include <vector>

#include "colour/colourtext.h"
#include "colour/detail/cssreader.h"

namespace tonegrid::colourtext::detail {
namespace {

using tonegrid::spaces::Space;

enum class Hue { Shorter, Longer, Increasing, Decreasing };

// Analogous components across spaces, for carrying missing ones forward.
enum class Analog : std::uint8_t { Red, Green, Blue, Lightness, Colourfulness, Hue, AxisA, AxisB, Other };

struct MixSpace {
    Space space;
    std::array<Analog, 3> analogs;
};

constexpr std::array<Analog, 3> kRgb{Analog::Red, Analog::Green, Analog::Blue};
constexpr std::array<Analog, 3> kLab{Analog::Lightness, Analog::AxisA, Analog::AxisB};
constexpr std::array<Analog, 3> kLch{Analog::Lightness, Analog::Colourfulness, Analog::Hue};

// Each interpolation space (every space of tonegrid::spaces::CssNames) with its components.
constexpr std::array<MixSpace, 14> kSpaces{{
    {Space::Srgb, kRgb},
    {Space::SrgbLinear, kRgb},
    {Space::DisplayP3, kRgb},
    {Space::A98Rgb, kRgb},
    {Space::ProphotoRgb, kRgb},
    {Space::Rec2020, kRgb},
    {Space::XyzD65, kRgb},
    {Space::XyzD50, kRgb},
    {Space::Lab, kLab},
    {Space::Oklab, kLab},
    {Space::Hsl, {Analog::Hue, Analog::Colourfulness, Analog::Lightness}},
    {Space::Hwb, {Analog::Hue, Analog::Other, Analog::Other}},
    {Space::Lch, kLch},
    {Space::Oklch, kLch},
}};

const MixSpace* FindMixSpace(Space space)
{
    for (const MixSpace& s : kSpaces)
        if (s.space == space) return &s;
    return nullptr;
}

// The analogous components of a space (any space a colour can be in).
std::array<Analog, 3> AnalogsOf(Space space)
{
    if (const MixSpace* mixSpace = FindMixSpace(space)) return mixSpace->analogs;
    return {Analog::Other, Analog::Other, Analog::Other};  // lab-d65 and lch-d65: no CSS colour is in them
}

constexpr std::array<std::pair<std::string_view, Hue>, 4> kHueMethods{{
    {"shorter", Hue::Shorter},
    {"longer", Hue::Longer},
    {"increasing", Hue::Increasing},
    {"decreasing", Hue::Decreasing},
}};

// "an interpolation space (srgb, srgb-linear, ... or oklch)".
const char* MixSpaceExpected()
{
    static const std::string text = "an interpolation space (" + tonegrid::spaces::InterpolationNames() + ")";
    return text.c_str();
}
constexpr const char* kPercentage = "a percentage from 0% to 100%";

}  // namespace

bool HuePowerless(Space space, const tonegrid::spaces::Coords& c)
{
    switch (space) {
    case Space::Lch: return c[1] <= 0.0015;
    case Space::Oklch: return c[1] <= 0.000004;
    case Space::Hsl: return std::fabs(c[1]) < 0.001;
    case Space::Hwb: return c[1] + c[2] >= 100 - 0.001 - 1e-9;  // 1e-9: 49.999 + 50 is a hair below 99.999
    default: return false;
    }
}

tonegrid::spaces::Coords Achromatic(Space space, tonegrid::spaces::Coords c)
{
    if (!HuePowerless(space, c)) return c;
    if (space == Space::Hwb) {
        const double sum = c[1] + c[2];
        c[1] = c[1] / sum * 100;
        c[2] = c[2] / sum * 100;
    } else {
        c[1] = 0;  // chroma or saturation
    }
    return c;
}

namespace {

// What a space's second and third components are as a set: saturation and
// lightness or whiteness and blackness, the a and b axes, chroma and hue.
enum class Pair { None, HslHwb, Axes, Polar };

Pair PairOf(Space space)
{
    switch (space) {
    case Space::Hsl:
    case Space::Hwb: return Pair::HslHwb;
    case Space::Lab:
    case Space::Oklab: return Pair::Axes;
    case Space::Lch:
    case Space::Oklch: return Pair::Polar;
    default: return Pair::None;
    }
}

// A colour converted to the mixing space, its missing components carried.
ColourValue ToMixSpace(const ColourValue& colour, const MixSpace& to)
{
    if (colour.space == to.space) return colour;
    tonegrid::spaces::Coords coords = colour.coords;
    for (std::size_t i = 0; i < 3; ++i)
        if (colour.missing[i]) coords[i] = 0;
    ColourValue out;
    out.space = to.space;
    // A hex code or a name: linear light from the table, no power function
    // (not for hsl and hwb, which the conversion reaches from sRGB directly).
    const bool table = colour.bytes && to.space != Space::Hsl && to.space != Space::Hwb;
    if (table && to.space == Space::Oklab)  // the default space, the way Convert takes without its checks
        out.coords = tonegrid::spaces::OklabOfLinearSrgb(tonegrid::spaces::LinearFromBytes(*colour.bytes));
    else if (table)
        out.coords = tonegrid::spaces::Convert(
            {Space::SrgbLinear, tonegrid::spaces::LinearFromBytes(*colour.bytes)}, to.space);
    else
        out.coords = tonegrid::spaces::Convert({colour.space, Achromatic(colour.space, coords)}, to.space);
    out.alpha = colour.alpha;
    out.alphaMissing = colour.alphaMissing;
    const std::array<Analog, 3> from = AnalogsOf(colour.space);
    // A powerless hue of the colour's own space is carried as missing too.
    const bool hueless = HuePowerless(colour.space, colour.coords);
    const bool carried = hueless || colour.missing[0] || colour.missing[1] || colour.missing[2];
    for (std::size_t i = 0; i < 3 && carried; ++i) {
        if (to.analogs[i] == Analog::Other) continue;
        for (std::size_t j = 0; j < 3; ++j) {
            const bool gone = colour.missing[j] || (hueless && from[j] == Analog::Hue);
            if (gone && from[j] == to.analogs[i]) out.missing[i] = true;
        }
    }
    // Analogous sets carried whole when all of one is missing: whiteness and
    // blackness as saturation and lightness, the a and b axes as chroma and
    // hue, and back.
    const Pair fromPair = PairOf(colour.space);
    const Pair toPair = PairOf(to.space);
    const bool analogous = (fromPair == Pair::HslHwb && toPair == Pair::HslHwb) ||
                           (fromPair == Pair::Axes && toPair == Pair::Polar) ||
                           (fromPair == Pair::Polar && toPair == Pair::Axes);
    if (analogous && colour.missing[1] && colour.missing[2]) out.missing[1] = out.missing[2] = true;
    // An achromatic colour stays so in HSL: its conversion's rounding would
    // give a near-white or near-black any saturation.
    if (hueless && to.space == Space::Hsl) out.coords[1] = 0;
    for (std::size_t i = 0; i < 3; ++i)
        if (to.analogs[i] == Analog::Hue && HuePowerless(to.space, out.coords)) out.missing[i] = true;
    return out;
}

double Turn(double degrees)
{
    const double h = std::fmod(degrees, 360.0);
    return h < 0 ? h + 360 : h;
}

// Two hues (degrees in [0, 360)) made ready for a linear mix along the arc
// the method picks.
void FixHues(Hue method, double& h1, double& h2)
{
    const double d = h2 - h1;
    switch (method) {
    case Hue::Shorter:
        if (d > 180)
            h1 += 360;
        else if (d < -180)
            h2 += 360;
        break;
    case Hue::Longer:
        if (d > 0 && d < 180)
            h1 += 360;
        else if (d > -180 && d <= 0)
            h2 += 360;
        break;
    case Hue::Increasing:
        if (d < 0) h2 += 360;
        break;
    case Hue::Decreasing:
        if (d > 0) h1 += 360;
        break;
    }
}

// a and b mixed, b in the share t (0..1).
ColourValue MixTwo(const ColourValue& a, const ColourValue& b, double t, const MixSpace& space, Hue method)
{
    ColourValue out;
    out.space = space.space;
    out.alphaMissing = a.alphaMissing && b.alphaMissing;
    const double alphaA = a.alphaMissing ? (b.alphaMissing ? 1 : b.alpha) : a.alpha;
    const double alphaB = b.alphaMissing ? alphaA : b.alpha;
    const double alpha = alphaA + (alphaB - alphaA) * t;
    out.alpha = alpha;
    for (std::size_t i = 0; i < 3; ++i) {
        if (a.missing[i] && b.missing[i]) {
            out.missing[i] = true;
            continue;
        }
        double x = a.missing[i] ? b.coords[i] : a.coords[i];
        double y = b.missing[i] ? a.coords[i] : b.coords[i];
        if (space.analogs[i] == Analog::Hue) {
            x = Turn(x);
            y = Turn(y);
            FixHues(method, x, y);
            out.coords[i] = Turn(x + (y - x) * t);
            continue;
        }
        const double mixed = x * alphaA + (y * alphaB - x * alphaA) * t;
        out.coords[i] = alpha != 0 ? mixed / alpha : mixed;
    }
    return out;
}

struct Entry {
    ColourValue colour;
    std::optional<double> percent;
    double share = 0;  // of the mix, once the percentages are normalised
};

// The percentages normalised into each entry's share (the shares sum to 1);
// returns the alpha multiplier. Percentages that sum to 0% mix each colour
// half and half into the mix of those before it, with alpha 0
// and alpha 0.
double Share(std::span<Entry> entries)
{
    double given = 0;
    std::size_t omitted = 0;
    for (const Entry& e : entries) {
        if (e.percent)
            given += *e.percent;
        else
            ++omitted;
    }
    const double each = omitted ? std::max(0.0, 100 - given) / static_cast<double>(omitted) : 0;
    double sum = 0;
    for (Entry& e : entries) {
        e.share = e.percent ? *e.percent : each;
        sum += e.share;
    }
    if (!(sum > 0)) {
        // Each colour half and half into the mix of those before it.
        double half = 1;
        for (std::size_t i = entries.size(); i-- > 1;) entries[i].share = half /= 2;
        entries[0].share = half;
        return 0;
    }
    for (Entry& e : entries) e.share /= sum;
    return sum < 100 ? sum / 100 : 1.0;
}

// "in <space> [<method> hue]?" at the cursor, before the ','.
bool ReadMethod(Cursor& cur, const MixSpace*& space, Hue& method)
{
    cur.SkipSpace();
    const std::size_t spaceStart = cur.pos;
    const std::optional<Space> named = tonegrid::spaces::FindInterpolation(cur.Word());
    space = named ? FindMixSpace(*named) : nullptr;
    if (!space) return cur.Fail(spaceStart, MixSpaceExpected());
    cur.SkipSpace();
    if (!IsLetter(cur.Peek())) return true;
    const std::size_t methodStart = cur.pos;
    const std::string_view word = cur.Word();
    const bool polar = space->analogs[0] == Analog::Hue || space->analogs[2] == Analog::Hue;
    bool found = false;
    for (const auto& [methodName, value] : kHueMethods) {
        if (SameWord(word, methodName)) {
            method = value;
            found = true;
        }
    }
    if (!found)
        return cur.Fail(methodStart,
                        polar ? "a hue method (shorter, longer, increasing or decreasing) or ','" : "','");
    if (!polar) return cur.Fail(methodStart, "',' (only hsl, hwb, lch and oklch take a hue method)");
    cur.SkipSpace();
    const std::size_t hueStart = cur.pos;
    if (!SameWord(cur.Word(), "hue")) return cur.Fail(hueStart, "'hue'");
    cur.SkipSpace();
    return true;
}

// A percentage starts here: a number or a math function.
bool StartsPercentage(const Cursor& cur)
{
    const char c = cur.Peek();
    if (IsDigit(c) || c == '.' || c == '+' || c == '-') return true;
    if (!IsLetter(c)) return false;
    Cursor probe = cur;
    const std::string_view word = probe.Word();
    return probe.At('(') && IsMathFunction(word);
}

std::optional<double> ReadPercentage(Cursor& cur)
{
    const std::size_t start = cur.pos;
    const std::optional<Token> token = ReadToken(cur, kPercentage);
    if (!token) return std::nullopt;
    if (token->kind != Kind::Percentage) {
        cur.Fail(start, kPercentage);
        return std::nullopt;
    }
    // A math function's percentage is clamped into range; a number written
    // out of range is an error.
    if (IsLetter(cur.text[start])) return std::clamp(token->value, 0.0, 100.0);
    if (!(token->value >= 0 && token->value <= 100)) {
        cur.Fail(start, kPercentage);
        return std::nullopt;
    }
    return token->value;
}

// One colour and its percentage, either order.
std::optional<Entry> ReadEntry(Cursor& cur)
{
    Entry entry;
    if (StartsPercentage(cur)) {
        entry.percent = ReadPercentage(cur);
        if (!entry.percent) return std::nullopt;
        cur.SkipSpace();
        const std::optional<Parsed> colour = ReadColour(cur);
        if (!colour) return std::nullopt;
        entry.colour = colour->value;
        cur.SkipSpace();
        return entry;
    }
    const std::optional<Parsed> colour = ReadColour(cur);
    if (!colour) return std::nullopt;
    entry.colour = colour->value;
    cur.SkipSpace();
    if (!cur.At(',') && !cur.At(')')) {
        entry.percent = ReadPercentage(cur);
        if (!entry.percent) return std::nullopt;
        cur.SkipSpace();
    }
    return entry;
}

// The entries mixed, their percentages normalised first, in `space` along
// the hue `method`: the colour color-mix() computes.
Parsed MixEntries(std::span<Entry> entries, const MixSpace& space, Hue method)
{
    const double alphaFactor = Share(entries);
    ColourValue mixed = ToMixSpace(entries[0].colour, space);
    double soFar = entries[0].share;
    for (std::size_t i = 1; i < entries.size(); ++i) {
        const double share = entries[i].share;
        const double t = soFar + share > 0 ? share / (soFar + share) : 0;
        mixed = MixTwo(mixed, ToMixSpace(entries[i].colour, space), t, space, method);
        soFar += share;
    }
    mixed.alpha *= alphaFactor;
    return Show(mixed);
}

// One colour of a mix given alone: read as color-mix() reads its colours
// (one level deep, so 'transparent' is a colour), the whole text.
std::optional<Parsed> ReadMixColour(std::string_view text, ParseResult& refusal)
{
    Cursor cur{text};
    cur.depth = 1;
    cur.SkipSpace();
    std::optional<Parsed> colour = ReadColour(cur);
    if (colour) {
        cur.SkipSpace();
        if (cur.AtEnd()) return colour;
        cur.Fail(cur.pos, "the end of the text");
    }
    refusal.position = cur.failPos;
    refusal.expected = cur.expected;
    return std::nullopt;
}

}  // namespace

std::optional<Parsed> ReadColorMix(Cursor& cur)
{
    const std::size_t open = cur.pos;
    const Nesting nesting(cur);
    if (nesting.TooDeep()) {
        cur.Fail(open, kShallower);
        return std::nullopt;
    }
    cur.Accept('(');
    cur.SkipSpace();
    const MixSpace* space = FindMixSpace(Space::Oklab);
    Hue method = Hue::Shorter;
    {
        Cursor probe = cur;
        if (SameWord(probe.Word(), "in") && IsSpace(probe.Peek())) {
            cur.pos = probe.pos;
            if (!ReadMethod(cur, space, method)) return std::nullopt;
            if (!cur.Accept(',')) {
                cur.Fail(cur.pos, "','");
                return std::nullopt;
            }
            cur.SkipSpace();
        }
    }
    std::vector<Entry> entries;
    entries.reserve(4);  // one allocation for the usual two or three colours
    for (;;) {
        std::optional<Entry> entry = ReadEntry(cur);
        if (!entry) return std::nullopt;
        entries.push_back(*entry);
        if (cur.Accept(')')) break;
        if (!cur.Accept(',')) {
            cur.Fail(cur.pos, "',' or ')'");
            return std::nullopt;
        }
        cur.SkipSpace();
    }
    return MixEntries(entries, *space, method);
}

}  // namespace tonegrid::colourtext::detail

namespace tonegrid::colourtext {

std::optional<MixMethod> FindMixMethod(std::string_view text)
{
    detail::Cursor cur{text};
    cur.SkipSpace();
    if (!detail::SameWord(cur.Word(), "in") || !detail::IsSpace(cur.Peek())) return std::nullopt;
    const detail::MixSpace* space = nullptr;
    detail::Hue hue = detail::Hue::Shorter;
    if (!detail::ReadMethod(cur, space, hue) || !cur.AtEnd()) return std::nullopt;
    return MixMethod{static_cast<std::uint8_t>(space - detail::kSpaces.data()),
                     static_cast<std::uint8_t>(hue)};
}

MixOutcome MixColours(MixMethod method, std::string_view a, std::string_view b, double percentB)
{
    MixOutcome outcome;
    std::array<detail::Entry, 2> entries;
    for (int i = 0; i < 2; ++i) {
        std::optional<detail::Parsed> colour = detail::ReadMixColour(i == 0 ? a : b, outcome.result);
        if (!colour) {
            outcome.refused = i + 1;
            return outcome;
        }
        entries[static_cast<std::size_t>(i)].colour = colour->value;
    }
    entries[1].percent = percentB;
    const detail::MixSpace& space = method.space < detail::kSpaces.size()
                                        ? detail::kSpaces[method.space]
                                        : *detail::FindMixSpace(tonegrid::spaces::Space::Oklab);
    const detail::Parsed mixed = detail::MixEntries(entries, space, static_cast<detail::Hue>(method.hue & 3));
    outcome.result.ok = true;
    outcome.result.color = mixed.color;
    outcome.result.source = mixed.source;
    outcome.result.inSrgb = mixed.inSrgb;
    outcome.result.alpha = mixed.value.alphaMissing ? 0.0 : mixed.value.alpha;
    return outcome;
}

}  // namespace tonegrid::colourtext
