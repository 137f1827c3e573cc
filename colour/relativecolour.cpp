// Relative colours, CSS Color 5: "<function>(from <origin> c c c [/ alpha])"
// for rgb, rgba, hsl, hsla, hwb, lab, lch, oklab, oklch and color().
// The origin, any colour, is converted to the function's space; its
// components become the channel keywords (r g b in rgb() on the 0..255
// scale; h s l and h w b with hue in degrees and the rest in percent as
// plain numbers; l a b and l c h as lab() and lch() write them; r g b of
// color() in 0..1, x y z in the xyz spaces; alpha 0..1). A missing component
// of the origin counts as 0, an origin with a powerless hue is converted
// as exactly achromatic, and an origin that reaches lch() or oklch() with a
// chroma too small to give its hue power has chroma 0. The components are then read as the function
// reads its own, keywords and math functions included (colourtext.cpp).
#include <algorithm>
#include <array>

#include "colour/detail/cssreader.h"

namespace tonegrid::colourtext::detail {
namespace {

struct NamedForm {
    std::string_view function;
    RelativeForm form;
};

// rgba() and hsla() are rgb() and hsl() in their relative form too.
constexpr std::array<NamedForm, 9> kForms{{
    {"rgb", {tonegrid::spaces::Space::Srgb, {"r", "g", "b"}, 255}},
    {"rgba", {tonegrid::spaces::Space::Srgb, {"r", "g", "b"}, 255}},
    {"hsl", {tonegrid::spaces::Space::Hsl, {"h", "s", "l"}, 1}},
    {"hsla", {tonegrid::spaces::Space::Hsl, {"h", "s", "l"}, 1}},
    {"hwb", {tonegrid::spaces::Space::Hwb, {"h", "w", "b"}, 1}},
    {"lab", {tonegrid::spaces::Space::Lab, {"l", "a", "b"}, 1}},
    {"lch", {tonegrid::spaces::Space::Lch, {"l", "c", "h"}, 1}},
    {"oklab", {tonegrid::spaces::Space::Oklab, {"l", "a", "b"}, 1}},
    {"oklch", {tonegrid::spaces::Space::Oklch, {"l", "c", "h"}, 1}},
}};

}  // namespace

std::optional<RelativeForm> FindRelativeForm(std::string_view function,
                                             std::optional<tonegrid::spaces::Space> space)
{
    if (space) {
        const bool xyz =
            *space == tonegrid::spaces::Space::XyzD65 || *space == tonegrid::spaces::Space::XyzD50;
        return RelativeForm{*space,
                            xyz ? std::array<std::string_view, 3>{"x", "y", "z"}
                                : std::array<std::string_view, 3>{"r", "g", "b"},
                            1};
    }
    for (const NamedForm& named : kForms)
        if (SameWord(function, named.function)) return named.form;
    return std::nullopt;
}

bool AcceptFrom(Cursor& cur)
{
    const std::size_t start = cur.pos;
    if (!SameWord(cur.Word(), "from") || !IsSpace(cur.Peek())) {
        cur.pos = start;
        return false;
    }
    cur.SkipSpace();
    return true;
}

Bindings Bind(const ColourValue& origin, const RelativeForm& form)
{
    tonegrid::spaces::Coords coords = origin.coords;
    for (std::size_t i = 0; i < coords.size(); ++i)
        if (origin.missing[i]) coords[i] = 0;
    // Converted into LCh or OKLCh, a chroma too small to give the hue power
    // is exactly none: the origin is grey there.
    const bool polar =
        form.space == tonegrid::spaces::Space::Lch || form.space == tonegrid::spaces::Space::Oklch;
    tonegrid::spaces::Coords converted =
        origin.space == form.space
            ? coords
            : tonegrid::spaces::Convert({origin.space, Achromatic(origin.space, coords)}, form.space);
    if (polar && origin.space != form.space && HuePowerless(form.space, converted)) converted[1] = 0;
    Bindings bindings;
    for (std::size_t i = 0; i < 3; ++i) {
        bindings.names[i] = form.names[i];
        bindings.values[i] = converted[i] * form.scale;
    }
    bindings.names[3] = "alpha";
    bindings.values[3] = origin.alphaMissing ? 0 : origin.alpha;
    return bindings;
}

}  // namespace tonegrid::colourtext::detail
