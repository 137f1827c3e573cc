// Fuzz target for the reader of GIMP palettes (checks: palette_fuzz.h).
#include "palette_fuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    palettefuzz::Check(palette::Format::Gpl, palettefuzz::RoundTrip::Exact, data, size);
    return 0;
}
