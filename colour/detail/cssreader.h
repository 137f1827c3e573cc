#pragma once
// The colour-text reader's inside, shared by its files: the cursor over the
// text, a component token, a colour as CSS computes it (with its missing
// components and alpha, which color-mix() and relative colours need), and
// the readers that call one another: a colour (colourtext.cpp), color-mix()
// (colourmix.cpp), a relative colour's origin (relativecolour.cpp) and the
// math functions (cssmath.cpp). Not installed.
#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

#include "colour/spaces.h"
#include "colour/tonegrid.h"

namespace tonegrid::colourtext::detail {

constexpr bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f'; }
constexpr bool IsDigit(char c) { return c >= '0' && c <= '9'; }
constexpr bool IsLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
constexpr bool IsWordChar(char c) { return IsLetter(c) || IsDigit(c) || c == '-' || c == '_'; }
constexpr char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// `word` equals the lower-case `name` in any letter case.
constexpr bool SameWord(std::string_view word, std::string_view name)
{
    if (word.size() != name.size()) return false;
    for (std::size_t i = 0; i < word.size(); ++i)
        if (Lower(word[i]) != name[i]) return false;
    return true;
}

// The channel keywords of a relative colour and their values (r g b alpha,
// h s l alpha, ...).
struct Bindings {
    std::array<std::string_view, 4> names;
    std::array<double, 4> values{};
};

// The value of a channel keyword, if `word` is one.
inline std::optional<double> BoundValue(const Bindings* bindings, std::string_view word)
{
    if (!bindings) return std::nullopt;
    for (std::size_t i = 0; i < bindings->names.size(); ++i)
        if (SameWord(word, bindings->names[i])) return bindings->values[i];
    return std::nullopt;
}

// How deep colours and math functions may nest inside one another, and how
// many terms one math function may hold: beyond, the text is refused (never
// a stack overflow, never quadratic work).
inline constexpr int MaxNesting = 32;
inline constexpr int MaxMathTerms = 1000;

// The reading position in the text and the first refusal met.
struct Cursor {
    std::string_view text;
    std::size_t pos = 0;
    std::size_t failPos = 0;
    const char* expected = nullptr;
    const Bindings* bindings = nullptr;  // inside a relative colour's components
    int depth = 0;  // colours and math functions open around the cursor

    bool AtEnd() const { return pos >= text.size(); }
    char Peek() const { return pos < text.size() ? text[pos] : '\0'; }
    bool At(char c) const { return pos < text.size() && text[pos] == c; }
    bool Accept(char c)
    {
        if (!At(c)) return false;
        ++pos;
        return true;
    }
    void SkipSpace()
    {
        while (pos < text.size() && IsSpace(text[pos])) ++pos;
    }
    std::size_t RunEnd(std::size_t from, bool (*in)(char)) const
    {
        while (from < text.size() && in(text[from])) ++from;
        return from;
    }
    std::string_view Word()
    {
        const std::size_t start = pos;
        pos = RunEnd(pos, [](char c) { return IsWordChar(c); });
        return text.substr(start, pos - start);
    }
    bool Fail(std::size_t at, const char* what)
    {
        failPos = at;
        expected = what;
        return false;
    }
};

// One level deeper for the time of a nested reading; refuses at MaxNesting.
class Nesting {
public:
    explicit Nesting(Cursor& cur) : cur_(cur) { ++cur_.depth; }
    ~Nesting() { --cur_.depth; }
    Nesting(const Nesting&) = delete;
    Nesting& operator=(const Nesting&) = delete;
    bool TooDeep() const { return cur_.depth > MaxNesting; }

private:
    Cursor& cur_;
};
inline constexpr const char* kShallower = "less deeply nested colours and math functions";

struct Number {
    double value = 0;
    bool tooLarge = false;
};
// A CSS number at the cursor; nothing (cursor unmoved) when none starts here.
std::optional<Number> ReadNumber(Cursor& cur);
// A unit directly after a number: an identifier starts at the cursor.
bool StartsUnit(const Cursor& cur);

enum class Kind { Number, Percentage, Dimension, None };

struct Token {
    Kind kind = Kind::Number;
    double value = 0;
    std::size_t start = 0;
    std::string_view unit;  // of a Dimension
    std::size_t unitStart = 0;
};

// One component: a number, a percentage, a number with a unit, 'none', a
// math function or a channel keyword. Refuses with `expected` where none
// starts.
std::optional<Token> ReadToken(Cursor& cur, const char* expected);

// A colour as CSS computes it: components in its space (sRGB forms 0..1,
// hsl() and hwb() in their own space), each possibly missing ('none'),
// and alpha.
struct ColourValue {
    tonegrid::spaces::Space space = tonegrid::spaces::Space::Srgb;
    tonegrid::spaces::Coords coords{};
    std::array<bool, 3> missing{};
    double alpha = 1;
    bool alphaMissing = false;
    // The bytes of a hex code or a name (`coords` are then exactly them), so
    // that a conversion can take linear light from a table.
    std::optional<tonegrid::TColorRGB> bytes{};
};

// What a colour text stands for: the bytes shown, the colour as written
// (missing components as 0), and the colour with its missing components.
struct Parsed {
    tonegrid::TColorRGB color;
    tonegrid::spaces::Colour source;
    bool inSrgb;
    ColourValue value;
};

// A colour value as shown: missing components count as 0, hsl() and hwb()
// go to sRGB, a colour outside sRGB is gamut-mapped.
Parsed Show(const ColourValue& value);

// One colour in any form at the cursor (colourtext.cpp).
std::optional<Parsed> ReadColour(Cursor& cur);

// color-mix(...), the cursor on its '(' (colourmix.cpp).
std::optional<Parsed> ReadColorMix(Cursor& cur);

// A math function (calc(), min(), sin(), ...) named `name`, the cursor on
// its '(': its value as a number, a percentage or an angle in degrees
// (a Dimension with unit "deg"). Channel keywords of the cursor's bindings
// are numbers. nullopt for a word that is no math function, with the cursor
// unmoved and no refusal recorded (cssmath.cpp).
bool IsMathFunction(std::string_view name);
std::optional<Token> ReadMath(Cursor& cur, std::string_view name, std::size_t start);

// Whether the hue of a colour in a polar space (lch, oklch, hsl, hwb) is
// powerless: (about) no chroma or saturation, or whiteness + blackness at
// least (about) 100%; the thresholds are CSS Color 4's sample code's. Such a
// colour is converted to another space as exactly achromatic (Achromatic);
// (colourmix.cpp).
bool HuePowerless(tonegrid::spaces::Space space, const tonegrid::spaces::Coords& coords);
tonegrid::spaces::Coords Achromatic(tonegrid::spaces::Space space, tonegrid::spaces::Coords coords);

// A relative colour: the keywords of its function (rgb, rgba, hsl, hsla,
// hwb, lab, lch, oklab, oklch, and color() by its space), and the origin
// colour bound to them (relativecolour.cpp).
struct RelativeForm {
    tonegrid::spaces::Space space;
    std::array<std::string_view, 3> names;
    double scale;  // of the three components: 255 for rgb()
};
std::optional<RelativeForm> FindRelativeForm(std::string_view function,
                                             std::optional<tonegrid::spaces::Space> space);
// The word 'from' and white space at the cursor (which then moves past them).
bool AcceptFrom(Cursor& cur);
// The origin converted to the form's space, its missing components as 0.
Bindings Bind(const ColourValue& origin, const RelativeForm& form);

}  // namespace tonegrid::colourtext::detail
