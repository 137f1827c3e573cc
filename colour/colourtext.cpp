// Colour text in: one small reader per form over a cursor. The entry point
// skips white space, reads one colour and demands the end of the text.
//
// Forms (ASCII letters in any case; white space is space, tab, LF, CR, FF):
//   hex       '#'? then 3, 4, 6 or 8 hex digits (the 4th/7th-8th are alpha)
//   name      one of the 148 CSS names
//   rgb()     legacy: rgb( c , c , c [, alpha] ), c all numbers or all
//             percentages; modern: rgb( c c c [/ alpha] ), c a number, a
//             percentage or none, mixed freely. rgba() is the same.
//   hsl()     legacy: hsl( hue , s% , l% [, alpha] ); modern:
//             hsl( hue s l [/ alpha] ), s and l percentages, numbers
//             (meaning percent) or none. hsla() is the same.
//   hwb()     modern only: hwb( hue w b [/ alpha] ), w and b as s and l.
//   lab(), oklab()  modern only: ( L a b [/ alpha] ), each a number, a
//             percentage or none.
//   lch(), oklch()  modern only: ( L C hue [/ alpha] ).
//   color()   modern only: color( space c c c [/ alpha] ), space one of the
//             predefined spaces (srgb, srgb-linear, display-p3, a98-rgb,
//             prophoto-rgb, rec2020, xyz, xyz-d50, xyz-d65), c a number,
//             a percentage or none.
// A hex code without '#' has 6 or 8 digits: a short word such as "bad" or
// "cafe" is read as a name (and refused), not as a colour.
// Numbers follow CSS: [+-]? (d+ (.d+)? | .d+) ([eE][+-]?d+)?, a '%' or a
// unit directly after. Tokens need no white space between them where they
// are distinct (rgb(1-2-3) is 1, -2, -3), as in CSS.
//
// Values, as CSS Color 4 computes them:
//   channel   number n -> n, percentage p -> p/100 * 255, none -> 0
//   hue       number or deg as degrees, grad * 0.9, rad * 180/pi,
//             turn * 360, taken modulo a turn into [0, 360)
//   hsl       s below 0 counts as 0; f(n) = l - s*min(l,1-l) *
//             max(-1, min(k-3, 9-k, 1)) with k = (n + hue/30) mod 12,
//             red f(0), green f(8), blue f(4)
//   hwb       w + b >= 1 gives the grey w / (w + b); otherwise the hsl
//             colour (hue, 100%, 50%) times (1 - w - b), plus w
//   lab       L clamped to 0..100, 100% = 100; a and b 100% = 125
//   lch       L as lab, C below 0 counts as 0, 100% = 150
//   oklab     L clamped to 0..1, 100% = 1; a and b 100% = 0.4
//   oklch     L as oklab, C below 0 counts as 0, 100% = 0.4
//   color()   components as written, 100% = 1
//   channel   byte = the real on the 0..255 scale clamped to 0..255 and
//             rounded to nearest (halves up)
// The colours of lab(), lch(), oklab(), oklch() and color() may lie outside
// sRGB: they are brought into it by CSS Color 4's gamut mapping, and the
// result says so.
// Alpha is read by the same rules and dropped.
// A number is out of range when its size overflows a double (about 1.8e308);
// one too small for a double counts as 0. Every finite value is taken as
// CSS takes it (rgb(300 0 0) is red).
#include "colour/colourtext.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <optional>

#include "colour/detail/cssreader.h"
#include "colour/detail/namedcolours.h"

namespace tonegrid::colourtext {
namespace {

using tonegrid::TColorRGB;
using namespace detail;

// The value of each byte as a hex digit, -1 for a byte that is none.
constexpr std::array<std::int8_t, 256> kHexValues = [] {
    std::array<std::int8_t, 256> values{};
    for (int c = 0; c < 256; ++c) {
        const char l = Lower(static_cast<char>(c));
        values[static_cast<std::size_t>(c)] = static_cast<std::int8_t>(IsDigit(l)             ? l - '0'
                                                                       : l >= 'a' && l <= 'f' ? l - 'a' + 10
                                                                                              : -1);
    }
    return values;
}();

constexpr int HexValue(char c) { return kHexValues[static_cast<unsigned char>(c)]; }

// What a refusal says was expected.
constexpr const char* kColour = "a colour name, a hex code or a colour function";
constexpr const char* kName = "a colour name";
constexpr const char* kFunction =
    "rgb(), rgba(), hsl(), hsla(), hwb(), lab(), lch(), oklab(), oklch(), color() or color-mix()";
// "a colour space (srgb, srgb-linear, ... or xyz-d65)": the spaces color() takes.
const char* SpaceExpected()
{
    static const std::string text = "a colour space (" + tonegrid::spaces::PredefinedNames() + ")";
    return text.c_str();
}
constexpr const char* kShortHexNeedsHash = "'#' before a hex code of 3 or 4 digits";
constexpr const char* kOpenParen = "'(' right after the function name";
constexpr const char* kHexDigit = "a hex digit";
constexpr const char* kEnd = "the end of the text";
constexpr const char* kComma = "','";
constexpr const char* kCloseParen = "')'";
constexpr const char* kAngleUnit = "an angle unit (deg, grad, rad or turn)";
constexpr const char* kSmallerNumber = "a number of at most about 1.8e308 in size";
constexpr const char* kTransparent = "an opaque colour ('transparent' has no colour)";
constexpr const char* kCurrentColor = "a colour of its own ('currentcolor' stands for another)";

}  // namespace

// ---- numbers and components -------------------------------------------------

namespace detail {

// A CSS number at the cursor; nothing (cursor unmoved) when none starts here.
// The digits are converted by from_chars, which is correctly rounded and
// linear in their length; a size beyond a double is reported, not guessed.
std::optional<Number> ReadNumber(Cursor& cur)
{
    const std::string_view t = cur.text;
    std::size_t p = cur.pos;
    const bool negative = cur.At('-');
    if (cur.At('-') || cur.At('+')) ++p;
    const std::size_t mantissa = p;
    const std::size_t intEnd = cur.RunEnd(p, IsDigit);
    std::size_t end = intEnd;
    if (end + 1 < t.size() && t[end] == '.' && IsDigit(t[end + 1])) end = cur.RunEnd(end + 1, IsDigit);
    if (end == mantissa) return std::nullopt;
    const std::size_t mantissaEnd = end;
    std::int64_t exponent = 0;  // saturated: only its sign and rough size matter below
    if (end < t.size() && (t[end] == 'e' || t[end] == 'E')) {
        std::size_t e = end + 1;
        const bool expNegative = e < t.size() && t[e] == '-';
        if (e < t.size() && (t[e] == '+' || t[e] == '-')) ++e;
        if (e < t.size() && IsDigit(t[e])) {
            end = cur.RunEnd(e, IsDigit);
            for (; e < end; ++e)
                exponent = std::min<std::int64_t>(exponent * 10 + (t[e] - '0'), 1'000'000'000);
            if (expNegative) exponent = -exponent;
        }
    }
    cur.pos = end;
    Number n;
    const auto [ptr, ec] = std::from_chars(t.data() + mantissa, t.data() + end, n.value);
    if (ec == std::errc::result_out_of_range) {
        // Too large or too small: the decimal order of the leading digit tells.
        std::int64_t digitIndex = 0;
        std::int64_t order = 0;
        bool zero = true;
        for (std::size_t i = mantissa; i < mantissaEnd; ++i) {
            if (t[i] == '.') continue;
            if (t[i] != '0') {
                order = static_cast<std::int64_t>(intEnd - mantissa) - digitIndex + exponent;
                zero = false;
                break;
            }
            ++digitIndex;
        }
        n.value = 0;
        n.tooLarge = !zero && order > 0;
    }
    if (negative) n.value = -n.value;
    return n;
}

// A unit directly after a number: an identifier start.
bool StartsUnit(const Cursor& cur)
{
    const std::string_view t = cur.text;
    const std::size_t p = cur.pos;
    if (p >= t.size()) return false;
    if (IsLetter(t[p]) || t[p] == '_') return true;
    return t[p] == '-' && p + 1 < t.size() && (IsLetter(t[p + 1]) || t[p + 1] == '_' || t[p + 1] == '-');
}

// One component: a number, a percentage, a number with a unit, 'none', a
// math function or a channel keyword of a relative colour. Refuses with
// `expected` where no such token starts.
std::optional<Token> ReadToken(Cursor& cur, const char* expected)
{
    Token token;
    token.start = cur.pos;
    if (IsLetter(cur.Peek())) {
        const std::string_view word = cur.Word();
        if (SameWord(word, "none")) {
            token.kind = Kind::None;
            return token;
        }
        if (cur.At('(') && IsMathFunction(word)) return ReadMath(cur, word, token.start);
        if (const std::optional<double> bound = BoundValue(cur.bindings, word)) {
            token.value = *bound;
            return token;
        }
        cur.Fail(token.start, expected);
        return std::nullopt;
    }
    const std::optional<Number> number = ReadNumber(cur);
    if (!number) {
        cur.Fail(token.start, expected);
        return std::nullopt;
    }
    if (number->tooLarge) {
        cur.Fail(token.start, kSmallerNumber);
        return std::nullopt;
    }
    token.value = number->value;
    if (cur.Accept('%')) {
        token.kind = Kind::Percentage;
    } else if (StartsUnit(cur)) {
        token.kind = Kind::Dimension;
        token.unitStart = cur.pos;
        token.unit = cur.Word();
    }
    return token;
}

}  // namespace detail

namespace {

// What a component of a colour function stands for. The scaled slots take
// a number as it is and a percentage of their full scale (PercentScale).
enum class Slot {
    Channel,
    Hue,
    Fraction,
    Alpha,
    Lightness,
    LabAxis,
    LabChroma,
    OkLightness,
    OkAxis,
    OkChroma,
    Unit
};

constexpr double PercentScale(Slot slot)
{
    switch (slot) {
    case Slot::Lightness: return 100;
    case Slot::LabAxis: return 125;
    case Slot::LabChroma: return 150;
    case Slot::OkAxis:
    case Slot::OkChroma: return 0.4;
    default: return 1;
    }
}
enum class Syntax { Modern, Legacy };

// What a slot takes, by syntax. In legacy rgb() the channels all take the
// kind of the first (`first`, Kind::None while reading the first itself).
bool Allowed(Slot slot, Syntax syntax, Kind kind, Kind first)
{
    if (syntax == Syntax::Modern)
        return slot == Slot::Hue ? kind != Kind::Percentage : kind != Kind::Dimension;
    switch (slot) {
    case Slot::Channel:
        return first == Kind::None ? kind == Kind::Number || kind == Kind::Percentage : kind == first;
    case Slot::Hue: return kind == Kind::Number || kind == Kind::Dimension;
    case Slot::Fraction: return kind == Kind::Percentage;
    case Slot::Alpha: return kind == Kind::Number || kind == Kind::Percentage;
    default: return false;  // the scaled slots are modern only
    }
}

const char* ExpectedFor(Slot slot, Syntax syntax, Kind first)
{
    const bool modern = syntax == Syntax::Modern;
    switch (slot) {
    case Slot::Channel:
        if (modern) return "a number, a percentage or 'none'";
        if (first == Kind::Number) return "a number, as the first value is";
        if (first == Kind::Percentage) return "a percentage, as the first value is";
        return "a number or a percentage";
    case Slot::Hue: return modern ? "a hue (a number or an angle) or 'none'" : "a hue (a number or an angle)";
    case Slot::Fraction: return modern ? "a percentage, a number or 'none'" : "a percentage";
    case Slot::Alpha:
        return modern ? "an alpha value (a number or a percentage) or 'none'"
                      : "an alpha value (a number or a percentage)";
    default: return "a number, a percentage or 'none'";
    }
}

struct AngleUnit {
    std::string_view name;
    double degrees;  // one unit in degrees
};
constexpr std::array<AngleUnit, 4> kAngleUnits{
    {{"deg", 1.0}, {"grad", 0.9}, {"rad", 180 / std::numbers::pi}, {"turn", 360.0}}};

// An angle in degrees in [0, 360), reduced by whole turns in its own unit
// first, so that large angles keep their place on the circle (1e300turn is
// a whole number of turns) and never overflow.
double HueDegrees(double value, double unitDegrees)
{
    if (!std::isfinite(value)) return 0;  // an infinite hue (from calc()) is 0, as CSS takes it
    const double h = std::fmod(std::fmod(value, 360 / unitDegrees) * unitDegrees, 360.0);
    return h < 0 ? h + 360 : h;
}

// The value a component gives its slot: a channel on the 0..255 scale, a hue
// in degrees, a fraction (saturation, lightness, whiteness, blackness) in
// percent; 'none' is 0.
std::optional<double> ReadComponent(Cursor& cur, Slot slot, Syntax syntax, Kind first, Kind* kind = nullptr)
{
    const char* expected = ExpectedFor(slot, syntax, first);
    const std::optional<Token> token = ReadToken(cur, expected);
    if (!token) return std::nullopt;
    if (kind) *kind = token->kind;
    if (!Allowed(slot, syntax, token->kind, first)) {
        cur.Fail(token->start, expected);
        return std::nullopt;
    }
    if (token->kind == Kind::None) return 0.0;
    switch (slot) {
    case Slot::Channel: return token->kind == Kind::Percentage ? token->value / 100 * 255 : token->value;
    case Slot::Hue: {
        if (token->kind == Kind::Number) return HueDegrees(token->value, 1.0);
        for (const AngleUnit& unit : kAngleUnits)
            if (SameWord(token->unit, unit.name)) return HueDegrees(token->value, unit.degrees);
        cur.Fail(token->unitStart, kAngleUnit);
        return std::nullopt;
    }
    case Slot::Fraction:
    case Slot::Alpha: return token->value;
    default: return token->kind == Kind::Percentage ? token->value / 100 * PercentScale(slot) : token->value;
    }
}

// ---- conversions to bytes --------------------------------------------------

using Channels = std::array<double, 3>;

std::uint8_t Byte(double scaled)
{
    if (!(scaled > 0)) return 0;
    if (scaled >= 255) return 255;
    return static_cast<std::uint8_t>(std::round(scaled));
}

// A colour of the sRGB forms, which clamp into sRGB as CSS does.
Parsed InSrgb(TColorRGB color)
{
    const tonegrid::spaces::Colour source{tonegrid::spaces::Space::Srgb, tonegrid::spaces::FromBytes(color)};
    ColourValue value{source.space, source.coords};
    value.bytes = color;
    return {color, source, true, value};
}

// An rgb() channel on the 0..255 scale as an sRGB component, clamped.
double UnitChannel(double scaled) { return scaled > 0 ? std::min(scaled, 255.0) / 255 : 0.0; }

// rgb() channels on the 0..255 scale.
Parsed FromRgb(const Channels& v)
{
    Parsed parsed = InSrgb({Byte(v[0]), Byte(v[1]), Byte(v[2])});
    parsed.value.coords = {UnitChannel(v[0]), UnitChannel(v[1]), UnitChannel(v[2])};
    parsed.value.bytes.reset();
    return parsed;
}

// hsl() and hwb() in degrees and percent, through the spaces' conversion
// (computed in percent, so that exact halves of 255 round up).
Parsed FromHsl(const Channels& v)
{
    const tonegrid::spaces::Coords hsl{v[0], std::max(0.0, v[1]), v[2]};
    Parsed parsed = InSrgb(tonegrid::spaces::ToBytes(
        tonegrid::spaces::Convert({tonegrid::spaces::Space::Hsl, hsl}, tonegrid::spaces::Space::Srgb)));
    parsed.value = {tonegrid::spaces::Space::Hsl, hsl};
    return parsed;
}

Parsed FromHwb(const Channels& v)
{
    Parsed parsed = InSrgb(tonegrid::spaces::ToBytes(
        tonegrid::spaces::Convert({tonegrid::spaces::Space::Hwb, v}, tonegrid::spaces::Space::Srgb)));
    parsed.value = {tonegrid::spaces::Space::Hwb, v};
    return parsed;
}

// A colour of the other spaces: gamut-mapped into sRGB where it lies outside.
Parsed FromSpace(tonegrid::spaces::Space space, const Channels& v)
{
    const tonegrid::spaces::Colour color{space, v};
    const tonegrid::spaces::Shown shown = tonegrid::spaces::ToShown(color);
    return {shown.color, color, shown.inSrgb, {space, v}};
}

// A relative rgb(), hsl() or hwb(): not clamped into sRGB as the absolute
// forms are, but kept and gamut-mapped like color(srgb ...).
Parsed FromRelativeSrgb(tonegrid::spaces::Space space, const Channels& v)
{
    if (space == tonegrid::spaces::Space::Srgb) return FromSpace(space, {v[0] / 255, v[1] / 255, v[2] / 255});
    Parsed parsed = FromSpace(tonegrid::spaces::Space::Srgb,
                              tonegrid::spaces::Convert({space, v}, tonegrid::spaces::Space::Srgb));
    parsed.value = {space, v};
    return parsed;
}

Parsed FromLab(const Channels& v)
{
    return FromSpace(tonegrid::spaces::Space::Lab, {std::clamp(v[0], 0.0, 100.0), v[1], v[2]});
}
Parsed FromLch(const Channels& v)
{
    return FromSpace(tonegrid::spaces::Space::Lch, {std::clamp(v[0], 0.0, 100.0), std::max(0.0, v[1]), v[2]});
}
Parsed FromOklab(const Channels& v)
{
    return FromSpace(tonegrid::spaces::Space::Oklab, {std::clamp(v[0], 0.0, 1.0), v[1], v[2]});
}
Parsed FromOklch(const Channels& v)
{
    return FromSpace(tonegrid::spaces::Space::Oklch, {std::clamp(v[0], 0.0, 1.0), std::max(0.0, v[1]), v[2]});
}

// ---- the forms ---------------------------------------------------------------

struct FunctionForm {
    std::string_view name;
    std::array<Slot, 3> slots;
    bool hasLegacy;
    Parsed (*convert)(const Channels&);  // nullptr for color(), whose space comes first
};

constexpr std::array<FunctionForm, 10> kFunctions{{
    {"rgb", {Slot::Channel, Slot::Channel, Slot::Channel}, true, FromRgb},
    {"rgba", {Slot::Channel, Slot::Channel, Slot::Channel}, true, FromRgb},
    {"hsl", {Slot::Hue, Slot::Fraction, Slot::Fraction}, true, FromHsl},
    {"hsla", {Slot::Hue, Slot::Fraction, Slot::Fraction}, true, FromHsl},
    {"hwb", {Slot::Hue, Slot::Fraction, Slot::Fraction}, false, FromHwb},
    {"lab", {Slot::Lightness, Slot::LabAxis, Slot::LabAxis}, false, FromLab},
    {"lch", {Slot::Lightness, Slot::LabChroma, Slot::Hue}, false, FromLch},
    {"oklab", {Slot::OkLightness, Slot::OkAxis, Slot::OkAxis}, false, FromOklab},
    {"oklch", {Slot::OkLightness, Slot::OkChroma, Slot::Hue}, false, FromOklch},
    {"color", {Slot::Unit, Slot::Unit, Slot::Unit}, false, nullptr},
}};

const FunctionForm* FindFunction(std::string_view word)
{
    for (const FunctionForm& form : kFunctions)
        if (SameWord(word, form.name)) return &form;
    return nullptr;
}

// A function's components, which are missing ('none'), and alpha.
struct Arguments {
    Channels values{};
    std::array<bool, 3> missing{};
    double alpha = 1;
    bool alphaMissing = false;
};

// The components and closing parenthesis of a function, the cursor after
// its '('. The separator after the first component picks the syntax; a
// relative colour has only the modern one, and its alpha is the origin's
// unless given.
std::optional<Arguments> ReadArguments(Cursor& cur, const FunctionForm& form)
{
    Arguments args;
    Channels& values = args.values;
    if (cur.bindings) args.alpha = cur.bindings->values[3];
    cur.SkipSpace();
    const std::size_t firstStart = cur.pos;
    Kind first = Kind::None;
    const auto value0 = ReadComponent(cur, form.slots[0], Syntax::Modern, Kind::None, &first);
    if (!value0) return std::nullopt;
    values[0] = *value0;
    args.missing[0] = first == Kind::None;
    cur.SkipSpace();
    const Syntax syntax = form.hasLegacy && !cur.bindings && cur.At(',') ? Syntax::Legacy : Syntax::Modern;
    if (syntax == Syntax::Legacy && !Allowed(form.slots[0], syntax, first, Kind::None)) {
        cur.Fail(firstStart, ExpectedFor(form.slots[0], syntax, Kind::None));
        return std::nullopt;
    }
    for (std::size_t i = 1; i < 3; ++i) {
        if (syntax == Syntax::Legacy) {
            if (!cur.Accept(',')) {
                cur.Fail(cur.pos, kComma);
                return std::nullopt;
            }
            cur.SkipSpace();
        }
        Kind kind = Kind::Number;
        const auto value = ReadComponent(cur, form.slots[i], syntax, first, &kind);
        if (!value) return std::nullopt;
        values[i] = *value;
        args.missing[i] = kind == Kind::None;
        cur.SkipSpace();
    }
    const char alphaMark = syntax == Syntax::Legacy ? ',' : '/';
    if (cur.Accept(alphaMark)) {
        cur.SkipSpace();
        Kind kind = Kind::Number;
        const auto alpha = ReadComponent(cur, Slot::Alpha, syntax, first, &kind);
        if (!alpha) return std::nullopt;
        const double fraction = kind == Kind::Percentage ? *alpha / 100 : *alpha;
        args.alpha = fraction > 0 ? std::min(fraction, 1.0) : 0.0;
        args.alphaMissing = kind == Kind::None;
        cur.SkipSpace();
    } else if (!cur.At(')')) {
        cur.Fail(cur.pos, syntax == Syntax::Legacy ? "',' or ')'" : "'/' or ')'");
        return std::nullopt;
    }
    if (!cur.Accept(')')) {
        cur.Fail(cur.pos, kCloseParen);
        return std::nullopt;
    }
    return args;
}

// Sets the cursor's channel keywords for the time of a relative colour's
// components, and takes them away again on every path.
class BindingsScope {
public:
    BindingsScope(Cursor& cur, const Bindings* bindings) : cur_(cur), saved_(cur.bindings)
    {
        cur_.bindings = bindings;
    }
    ~BindingsScope() { cur_.bindings = saved_; }
    BindingsScope(const BindingsScope&) = delete;
    BindingsScope& operator=(const BindingsScope&) = delete;

private:
    Cursor& cur_;
    const Bindings* saved_;
};

// `word` (at `start`) followed by '(' at the cursor. color() names its
// space before the components; a relative colour names its origin first
// ("from <colour>"), and its components may use the origin's channel
// keywords.
std::optional<Parsed> ReadFunction(Cursor& cur, std::string_view word, std::size_t start)
{
    if (SameWord(word, "color-mix")) return ReadColorMix(cur);
    const FunctionForm* form = FindFunction(word);
    if (!form) {
        cur.Fail(start, kFunction);
        return std::nullopt;
    }
    cur.Accept('(');
    cur.SkipSpace();
    std::optional<Parsed> origin;
    if (AcceptFrom(cur)) {
        const Nesting nesting(cur);
        if (nesting.TooDeep()) {
            cur.Fail(cur.pos, kShallower);
            return std::nullopt;
        }
        BindingsScope outside(cur, nullptr);
        origin = ReadColour(cur);
        if (!origin) return std::nullopt;
    }
    std::optional<tonegrid::spaces::Space> space;
    if (!form->convert) {
        cur.SkipSpace();
        const std::size_t spaceStart = cur.pos;
        space = tonegrid::spaces::FindPredefined(cur.Word());
        if (!space) {
            cur.Fail(spaceStart, SpaceExpected());
            return std::nullopt;
        }
    }
    Bindings bindings;
    std::optional<RelativeForm> relative;
    if (origin) {
        relative = FindRelativeForm(form->name, space);
        bindings = Bind(origin->value, *relative);
    }
    BindingsScope scope(cur, origin ? &bindings : nullptr);
    const std::optional<Arguments> args = ReadArguments(cur, *form);
    if (!args) return std::nullopt;
    const bool srgbFamily =
        relative && !space &&
        (relative->space == tonegrid::spaces::Space::Srgb ||
         relative->space == tonegrid::spaces::Space::Hsl || relative->space == tonegrid::spaces::Space::Hwb);
    Parsed parsed = space        ? FromSpace(*space, args->values)
                    : srgbFamily ? FromRelativeSrgb(relative->space, args->values)
                                 : form->convert(args->values);
    parsed.value.missing = args->missing;
    parsed.value.alpha = args->alpha;
    parsed.value.alphaMissing = args->alphaMissing;
    return parsed;
}

// 3, 4, 6 or 8 hex digits at the cursor (after '#' or alone).
std::optional<Parsed> ReadHex(Cursor& cur)
{
    const std::size_t start = cur.pos;
    std::size_t end = start;
    while (end < cur.text.size() && HexValue(cur.text[end]) >= 0) ++end;
    const std::size_t count = end - start;
    if (count > 8) {
        cur.Fail(start + 8, kEnd);
        return std::nullopt;
    }
    if (count != 3 && count != 4 && count != 6 && count != 8) {
        cur.Fail(start + count, kHexDigit);
        return std::nullopt;
    }
    const std::string_view d = cur.text.substr(start, count);
    cur.pos = start + count;
    auto channel = [&](std::size_t i) {
        if (count <= 4) return static_cast<std::uint8_t>(HexValue(d[i]) * 17);
        return static_cast<std::uint8_t>(HexValue(d[2 * i]) * 16 + HexValue(d[2 * i + 1]));
    };
    Parsed parsed = InSrgb({channel(0), channel(1), channel(2)});
    if (count == 4 || count == 8) parsed.value.alpha = channel(3) / 255.0;
    return parsed;
}

std::optional<Parsed> ReadName(Cursor& cur, std::string_view word, std::size_t start)
{
    if (const auto color = detail::FindNamedColour(word)) return InSrgb(*color);
    if (SameWord(word, "transparent")) {
        // Inside a mix or as an origin it is a colour: black, alpha 0.
        if (cur.depth > 0) {
            Parsed parsed = InSrgb({0, 0, 0});
            parsed.value.alpha = 0;
            return parsed;
        }
        cur.Fail(start, kTransparent);
    } else if (SameWord(word, "currentcolor")) {
        cur.Fail(start, kCurrentColor);
    } else {
        cur.Fail(start, kName);
    }
    return std::nullopt;
}

bool AllHex(std::string_view word)
{
    return std::all_of(word.begin(), word.end(), [](char c) { return HexValue(c) >= 0; });
}

}  // namespace

// One colour in any form at the cursor. A word is a function before '(';
// hex digits when it starts with a digit (no name does) or is 6 or 8 hex
// digits; otherwise a name. Without '#' a hex code has 6 or 8 digits.
std::optional<Parsed> detail::ReadColour(Cursor& cur)
{
    if (cur.Accept('#')) return ReadHex(cur);
    const std::size_t start = cur.pos;
    const std::string_view word = cur.Word();
    if (word.empty()) {
        cur.Fail(start, kColour);
        return std::nullopt;
    }
    if (cur.At('(')) return ReadFunction(cur, word, start);
    const bool longHex = AllHex(word) && (word.size() == 6 || word.size() == 8);
    if (IsDigit(word.front()) || longHex) {
        if (AllHex(word) && (word.size() == 3 || word.size() == 4)) {
            cur.Fail(start, kShortHexNeedsHash);
            return std::nullopt;
        }
        cur.pos = start;
        return ReadHex(cur);
    }
    if (FindFunction(word)) {
        cur.Fail(cur.pos, kOpenParen);
        return std::nullopt;
    }
    return ReadName(cur, word, start);
}

Parsed detail::Show(const ColourValue& value)
{
    tonegrid::spaces::Coords coords = value.coords;
    for (std::size_t i = 0; i < coords.size(); ++i)
        if (value.missing[i]) coords[i] = 0;
    const bool cylindricalSrgb =
        value.space == tonegrid::spaces::Space::Hsl || value.space == tonegrid::spaces::Space::Hwb;
    Parsed parsed =
        cylindricalSrgb
            ? FromSpace(tonegrid::spaces::Space::Srgb,
                        tonegrid::spaces::Convert({value.space, coords}, tonegrid::spaces::Space::Srgb))
            : FromSpace(value.space, coords);
    parsed.value = value;
    return parsed;
}

ParseResult ParseColour(std::string_view text)
{
    Cursor cur{text};
    cur.SkipSpace();
    ParseResult result;
    if (const std::optional<Parsed> parsed = ReadColour(cur)) {
        cur.SkipSpace();
        if (cur.AtEnd()) {
            result.ok = true;
            result.color = parsed->color;
            result.source = parsed->source;
            result.inSrgb = parsed->inSrgb;
            result.alpha = parsed->value.alphaMissing ? 0.0 : parsed->value.alpha;
            return result;
        }
        cur.Fail(cur.pos, kEnd);
    }
    result.position = cur.failPos;
    result.expected = cur.expected;
    return result;
}

std::string ParseResult::Message() const
{
    if (ok) return {};
    return "expected " + expected + " at character " + std::to_string(position + 1);
}

}  // namespace tonegrid::colourtext
