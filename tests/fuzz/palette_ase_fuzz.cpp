// Fuzz target for the reader of Adobe Swatch Exchange files (checks: palette_fuzz.h).
#include "palette_fuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    palettefuzz::Check(palette::Format::Ase, palettefuzz::RoundTrip::Exact, data, size);
    return 0;
}
