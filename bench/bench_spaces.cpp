// spaces: a conversion between spaces through XYZ, the gamut mapping of a
// colour outside sRGB (the binary search in OKLCh), and the differences.
#include <benchmark/benchmark.h>

#include "colour/spaces.h"

namespace {

using tonegrid::spaces::Space;

tonegrid::spaces::Coords Varied(unsigned& v)
{
    v = v * 2654435761u + 1;
    return {(v & 0xFF) / 255.0, (v >> 8 & 0xFF) / 255.0, (v >> 16 & 0xFF) / 255.0};
}

void BM_ConvertSrgbToOklch(benchmark::State& state)
{
    unsigned v = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(tonegrid::spaces::Convert({Space::Srgb, Varied(v)}, Space::Oklch));
}
BENCHMARK(BM_ConvertSrgbToOklch);

void BM_ConvertP3ToLab(benchmark::State& state)
{
    unsigned v = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(tonegrid::spaces::Convert({Space::DisplayP3, Varied(v)}, Space::Lab));
}
BENCHMARK(BM_ConvertP3ToLab);

// Display P3 colours, about a quarter of them outside sRGB.
void BM_MapP3ToSrgb(benchmark::State& state)
{
    unsigned v = 0;
    for (auto _ : state) benchmark::DoNotOptimize(tonegrid::spaces::MapToSrgb({Space::DisplayP3, Varied(v)}));
}
BENCHMARK(BM_MapP3ToSrgb);

void BM_DeltaE2000(benchmark::State& state)
{
    unsigned v = 0;
    for (auto _ : state) {
        const tonegrid::spaces::Coords a = Varied(v);
        const tonegrid::spaces::Coords b = Varied(v);
        benchmark::DoNotOptimize(
            tonegrid::spaces::DeltaE2000({a[0] * 100, a[1] * 200 - 100, a[2] * 200 - 100},
                                         {b[0] * 100, b[1] * 200 - 100, b[2] * 200 - 100}));
    }
}
BENCHMARK(BM_DeltaE2000);

}  // namespace
