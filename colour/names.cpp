// Nearest colour names.
//
// Each list is kept with the OKLab coordinates of its colours (spaces
// library: the bytes read as sRGB, converted to OKLab), computed on first
// use. A search is a scan for the smallest squared distance, which orders
// the names as ΔEOK does; the winner's ΔEOK is then taken from the spaces
// library.
#include "colour/names.h"

#include <vector>

#include "colour/detail/colournamelist.h"
#include "colour/detail/namedcolours.h"
#include "colour/spaces.h"

namespace tonegrid::names {
namespace {

tonegrid::spaces::Coords OklabOf(tonegrid::TColorRGB color)
{
    return tonegrid::spaces::Convert({tonegrid::spaces::Space::Srgb, tonegrid::spaces::FromBytes(color)},
                                     tonegrid::spaces::Space::Oklab);
}

struct Index {
    std::vector<NamedColour> names;
    std::vector<tonegrid::spaces::Coords> oklab;
};

Index MakeIndex(std::span<const NamedColour> names)
{
    Index index{{names.begin(), names.end()}, {}};
    index.oklab.reserve(names.size());
    for (const NamedColour& named : names) index.oklab.push_back(OklabOf(named.color));
    return index;
}

std::vector<NamedColour> CssNames()
{
    std::vector<NamedColour> names;
    for (const tonegrid::colourtext::detail::NamedColour& css : tonegrid::colourtext::detail::NamedColours)
        names.push_back({css.name, css.color});
    return names;
}

const Index& IndexOf(NameList list)
{
    static const Index css = MakeIndex(CssNames());
    static const Index colorNameList = MakeIndex(detail::ColourNameList());
    return list == NameList::Css ? css : colorNameList;
}

}  // namespace

std::span<const NamedColour> Names(NameList list) { return IndexOf(list).names; }

std::string_view Source(NameList list)
{
    return list == NameList::Css ? "CSS Color 4" : detail::ColourNameListSource;
}

NameMatch Nearest(tonegrid::TColorRGB color, NameList list)
{
    const Index& index = IndexOf(list);
    const tonegrid::spaces::Coords target = OklabOf(color);
    std::size_t best = 0;
    double bestDistance = 0;
    for (std::size_t i = 0; i < index.oklab.size(); ++i) {
        const tonegrid::spaces::Coords& c = index.oklab[i];
        const double d0 = c[0] - target[0], d1 = c[1] - target[1], d2 = c[2] - target[2];
        const double distance = d0 * d0 + d1 * d1 + d2 * d2;
        if (i == 0 || distance < bestDistance) {
            best = i;
            bestDistance = distance;
        }
    }
    const NamedColour& named = index.names[best];
    const bool exact =
        named.color.red == color.red && named.color.green == color.green && named.color.blue == color.blue;
    return {named, exact ? 0.0 : tonegrid::spaces::DeltaEOK(target, index.oklab[best]), exact};
}

}  // namespace tonegrid::names
