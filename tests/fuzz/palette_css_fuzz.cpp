// Fuzz target for the reader of CSS custom properties (checks: palette_fuzz.h).
#include "palette_fuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    palettefuzz::Check(palette::Format::Css, palettefuzz::RoundTrip::SameColoursAndStableFile, data, size);
    return 0;
}
