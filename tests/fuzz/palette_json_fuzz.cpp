// Fuzz target for the reader of Huebench's JSON palette files (checks: palette_fuzz.h).
#include "palette_fuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    palettefuzz::Check(palette::Format::Json, palettefuzz::RoundTrip::Exact, data, size);
    return 0;
}
