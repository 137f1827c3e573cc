// Uses the installed tonegrid and colourtext: their headers, functions from
// both libraries and a constant. Prints the library's version text; exit
// status 1 on a wrong result.
#include <cstdio>
#include <string_view>
#include "colour/colourtext.h"
#include "colour/tonegrid.h"

int main()
{
    const colourtext::ParseResult parsed = colourtext::ParseColour("hsl(220 60% 50%)");
    const tonegrid::TColorRGB blue{0x33, 0x66, 0xCC};
    const bool read = parsed && parsed.color == blue && colourtext::FormatHex(blue) == "#3366CC";
    const bool packed = tonegrid::RGBToColor(blue) == 0xCC6633u;
    const bool named = std::string_view(tonegrid::LibraryVersion).starts_with("tonegrid, ver. ");
    const bool brighter = tonegrid::Luminance(tonegrid::ChannelMax) > tonegrid::Luminance(blue);
    std::printf("%s\n", tonegrid::LibraryVersion);
    return read && packed && named && brighter ? 0 : 1;
}
