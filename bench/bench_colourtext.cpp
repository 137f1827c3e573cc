// colourtext: reading a colour text, short and at sizes from 1 KB to 1 MB
// (the time per byte stays flat where reading is linear), and the formatters.
#include <benchmark/benchmark.h>

#include <string>

#include "colour/colourtext.h"

namespace {

void BM_ParseShort(benchmark::State& state)
{
    const char* texts[] = {"#3366cc", "cornflowerblue", "rgb(51, 102, 204)", "hsl(220 60% 50% / 0.5)",
                           "hwb(0.6turn 20% 20%)"};
    unsigned i = 0;
    for (auto _ : state) benchmark::DoNotOptimize(tonegrid::colourtext::ParseColour(texts[i++ % 5]));
}
BENCHMARK(BM_ParseShort);

// Long texts of the shapes that could make a reader quadratic: white space,
// one long number, a long hex run, a long word, and colours repeated.
std::string LongText(int shape, std::size_t size)
{
    switch (shape) {
    case 0: return std::string(size, ' ') + "red";
    case 1: return "rgb(" + std::string(size, '1') + " 0 0)";
    case 2: return "#" + std::string(size, 'a');
    case 3: return std::string(size, 'q');
    default: {
        std::string s;
        while (s.size() < size) s += "rgb(1 2 3)";
        return s;
    }
    }
}

void BM_ParseLong(benchmark::State& state)
{
    const std::string text =
        LongText(static_cast<int>(state.range(0)), static_cast<std::size_t>(state.range(1)));
    for (auto _ : state) benchmark::DoNotOptimize(tonegrid::colourtext::ParseColour(text));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                            static_cast<std::int64_t>(text.size()));
}
BENCHMARK(BM_ParseLong)
    ->ArgNames({"shape", "bytes"})
    ->ArgsProduct({{0, 1, 2, 3, 4}, {1 << 10, 1 << 15, 1 << 20}})
    ->Unit(benchmark::kMicrosecond);

void BM_FormatAll(benchmark::State& state)
{
    unsigned v = 0;
    for (auto _ : state) {
        v = v * 2654435761u + 1;
        const tonegrid::TColorRGB c{static_cast<std::uint8_t>(v), static_cast<std::uint8_t>(v >> 8),
                                    static_cast<std::uint8_t>(v >> 16)};
        benchmark::DoNotOptimize(tonegrid::colourtext::FormatHex(c));
        benchmark::DoNotOptimize(tonegrid::colourtext::FormatRgb(c));
        benchmark::DoNotOptimize(tonegrid::colourtext::FormatHsl(c));
    }
}
BENCHMARK(BM_FormatAll);

// Reading today's forms, with the conversion and (for the last two) the gamut
// mapping into sRGB.
void BM_ParseSpaces(benchmark::State& state)
{
    const char* texts[] = {"lab(54.29 80.8 69.89)", "oklch(0.532 0.168 262.293)",
                           "color(display-p3 0.25 0.395 0.774)", "color(display-p3 1 0 0)",
                           "oklch(0.7 0.4 150)"};
    unsigned i = 0;
    for (auto _ : state) benchmark::DoNotOptimize(tonegrid::colourtext::ParseColour(texts[i++ % 5]));
}
BENCHMARK(BM_ParseSpaces);

// The shortest text that reads back, one form at a time (the form's number
// in tonegrid::colourtext::TextForm), over varied colours.
void BM_FormatShortest(benchmark::State& state)
{
    const auto form = static_cast<tonegrid::colourtext::TextForm>(state.range(0));
    unsigned v = 0;
    for (auto _ : state) {
        v = v * 2654435761u + 1;
        const tonegrid::TColorRGB c{static_cast<std::uint8_t>(v), static_cast<std::uint8_t>(v >> 8),
                                    static_cast<std::uint8_t>(v >> 16)};
        benchmark::DoNotOptimize(tonegrid::colourtext::Format(c, form));
    }
    state.SetLabel(std::string(tonegrid::colourtext::TextFormName(form)));
}
BENCHMARK(BM_FormatShortest)->DenseRange(2, static_cast<int>(tonegrid::colourtext::TextFormCount) - 1);

}  // namespace

BENCHMARK_MAIN();
