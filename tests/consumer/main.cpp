// Uses the installed tonegrid, spaces and colourtext: their headers, functions from
// both libraries and a constant. Prints the library's version text; exit
// status 1 on a wrong result. One line still uses the namespaces' earlier
// top-level names, which compile with a deprecation warning.
#include <cstdio>
#include <string_view>
#include "colour/colourtext.h"
#include "colour/spaces.h"
#include "colour/tonegrid.h"

int main()
{
    const tonegrid::colourtext::ParseResult parsed = tonegrid::colourtext::ParseColour("hsl(220 60% 50%)");
    const tonegrid::TColorRGB blue{0x33, 0x66, 0xCC};
    const bool read = parsed && parsed.color == blue && tonegrid::colourtext::FormatHex(blue) == "#3366CC";
    const bool packed = tonegrid::RGBToColor(blue) == 0xCC6633u;
    const bool named = std::string_view(tonegrid::LibraryVersion).starts_with("tonegrid, ver. ");
    const bool brighter = tonegrid::Luminance(tonegrid::ChannelMax) > tonegrid::Luminance(blue);
    namespace spaces = tonegrid::spaces;
    const spaces::Coords lab =
        spaces::Convert({spaces::Space::Srgb, spaces::FromBytes(blue)}, spaces::Space::Lab);
    const bool spaced =
        lab[0] > 40 && lab[0] < 50 &&
        tonegrid::colourtext::Format(blue, tonegrid::colourtext::TextForm::Oklch).starts_with("oklch(");
    const bool earlierNames = ::colourtext::FormatHex(blue) == "#3366CC";  // deprecated, still built
    std::printf("%s\n", tonegrid::LibraryVersion);
    return read && packed && named && brighter && spaced && earlierNames ? 0 : 1;
}
