// perception: WCAG contrast ratio and APCA Lc over a million colour pairs,
// colour-vision simulation over a million colours, and the nearest-name
// search per colour.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "colour/contrast.h"
#include "colour/names.h"
#include "colour/palettecheck.h"
#include "colour/vision.h"

namespace {

constexpr std::size_t Million = 1000000;

std::vector<tonegrid::TColorRGB> Colours(std::size_t count, std::uint32_t seed)
{
    std::vector<tonegrid::TColorRGB> colours(count);
    for (auto& c : colours) {
        seed = seed * 1664525u + 1013904223u;
        c = {static_cast<std::uint8_t>(seed >> 8), static_cast<std::uint8_t>(seed >> 16),
             static_cast<std::uint8_t>(seed >> 24)};
    }
    return colours;
}

void BM_ContrastRatioMillionPairs(benchmark::State& state)
{
    const auto a = Colours(Million, 1), b = Colours(Million, 2);
    for (auto _ : state) {
        double sum = 0;
        for (std::size_t i = 0; i < Million; ++i) sum += tonegrid::contrast::ContrastRatio(a[i], b[i]);
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * Million));
}
BENCHMARK(BM_ContrastRatioMillionPairs)->Unit(benchmark::kMillisecond);

void BM_ApcaLcMillionPairs(benchmark::State& state)
{
    const auto a = Colours(Million, 3), b = Colours(Million, 4);
    for (auto _ : state) {
        double sum = 0;
        for (std::size_t i = 0; i < Million; ++i) sum += tonegrid::contrast::ApcaLc(a[i], b[i]);
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * Million));
}
BENCHMARK(BM_ApcaLcMillionPairs)->Unit(benchmark::kMillisecond);

// Arguments: the deficiency (protan, deutan, tritan, achroma) and the
// severity in tenths (7: between published matrices, 10: the dichromat).
void BM_SimulateMillionColours(benchmark::State& state)
{
    const auto colours = Colours(Million, 5);
    const auto deficiency = static_cast<tonegrid::vision::Deficiency>(state.range(0));
    const double severity = static_cast<double>(state.range(1)) / 10 + 0.05 * (state.range(1) < 10);
    for (auto _ : state) {
        unsigned sum = 0;
        for (const auto c : colours) {
            const auto s = tonegrid::vision::Simulate(c, deficiency, severity);
            sum += s.red + s.green + s.blue;
        }
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * Million));
}
BENCHMARK(BM_SimulateMillionColours)
    ->ArgNames({"deficiency", "severity_tenths"})
    ->ArgsProduct({{0, 1, 2, 3}, {7, 10}})
    ->Unit(benchmark::kMillisecond);

// Argument: the list (0 CSS, 148 names; 1 color-name-list, about 5000).
void BM_NearestName(benchmark::State& state)
{
    const auto colours = Colours(4096, 6);
    const auto list = static_cast<tonegrid::names::NameList>(state.range(0));
    benchmark::DoNotOptimize(tonegrid::names::Nearest(colours[0], list));  // builds the list's index
    std::size_t i = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(tonegrid::names::Nearest(colours[i++ % colours.size()], list));
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()));
}
BENCHMARK(BM_NearestName)->ArgName("list")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// A whole palette of 100 colours checked: the contrast of its 9 900 ordered
// pairs (WCAG and APCA), and its 4 950 pairs under four simulations.
void BM_PaletteCheck(benchmark::State& state)
{
    const auto colours = Colours(static_cast<std::size_t>(state.range(0)), 8);
    for (auto _ : state) {
        const tonegrid::design::ContrastMatrix matrix(colours);
        benchmark::DoNotOptimize(matrix.Ratio(0, 1));
        benchmark::DoNotOptimize(tonegrid::design::FindConflicts(colours).size());
    }
}
BENCHMARK(BM_PaletteCheck)->ArgName("colours")->Arg(100)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
