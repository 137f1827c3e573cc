// Uses the installed tonegrid: its header, a function from the library and a
// constant. Prints the library's version text; exit status 1 on a wrong result.
#include <cstdio>
#include <string_view>
#include "colour/tonegrid.h"

int main()
{
    const tonegrid::TColorRGB blue{0x33, 0x66, 0xCC};
    const bool packed = tonegrid::RGBToColor(blue) == 0xCC6633u;
    const bool named = std::string_view(tonegrid::LibraryVersion).starts_with("tonegrid, ver. ");
    const bool brighter = tonegrid::Luminance(tonegrid::ChannelMax) > tonegrid::Luminance(blue);
    std::printf("%s\n", tonegrid::LibraryVersion);
    return packed && named && brighter ? 0 : 1;
}
