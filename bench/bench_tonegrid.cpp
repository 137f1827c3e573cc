// tonegrid: cost of the conversions the window calls per slider movement, per
// pixel of its pictures, and for the 10 001-temperature black-body strip.
#include <benchmark/benchmark.h>

#include "colour/detail/blackbody.h"
#include "colour/tonegrid.h"

namespace {

using namespace tonegrid;

TColorRGB ColourAt(unsigned i)
{
    // Unsigned wrap-around is defined, and the multiplier is odd, so the low 24 bits taken below
    // do not repeat within 2^24 successive indices. Index 0 gives black and index 1 gives (177,
    // 121, 55).
    const unsigned v = i * 2654435761u;  // spread over the cube
    return {static_cast<std::uint8_t>(v), static_cast<std::uint8_t>(v >> 8),
            static_cast<std::uint8_t>(v >> 16)};
}

void BM_BlackBodyToRGB(benchmark::State& state)
{
    int kelvin = 1000;
    for (auto _ : state) {
        benchmark::DoNotOptimize(BlackBodyToRGB(kelvin, DefaultGamma));
        // Steps through the 10 001 whole temperatures from 1000 to 11000 and wraps, so no single
        // input dominates the average.
        kelvin = kelvin == 11000 ? 1000 : kelvin + 1;
    }
}
BENCHMARK(BM_BlackBodyToRGB);

void BM_BlackBodyToRGBDirect(benchmark::State& state)
{
    int kelvin = 1000;
    for (auto _ : state) {
        benchmark::DoNotOptimize(detail::BlackBodyToRGBDirect(kelvin, DefaultGamma));
        // The same walk as in BM_BlackBodyToRGB, so the two timings differ only by the conversion
        // called.
        kelvin = kelvin == 11000 ? 1000 : kelvin + 1;
    }
}
BENCHMARK(BM_BlackBodyToRGBDirect);

void BM_WavelengthToRGB(benchmark::State& state)
{
    int nm = 380;
    for (auto _ : state) {
        benchmark::DoNotOptimize(WavelengthToRGB(nm, DefaultGamma));
        nm = nm == 780 ? 380 : nm + 1;
    }
}
BENCHMARK(BM_WavelengthToRGB);

void BM_HSVPercentToRGB(benchmark::State& state)
{
    unsigned i = 0;
    for (auto _ : state) {
        // Packs 0 to 360 into the low half, 0 to 100 into the third byte and 100 down to 4 into
        // the top byte. The moduli share no factor, so a combination returns only after 361 * 101
        // * 97 iterations.
        const std::uint32_t hsv = (i % 361) | (i % 101) << 16 | (100 - i % 97) << 24;
        benchmark::DoNotOptimize(HSVPercentToRGB(hsv));
        ++i;
    }
}
BENCHMARK(BM_HSVPercentToRGB);

void BM_xyYToRGB(benchmark::State& state)
{
    unsigned i = 0;
    for (auto _ : state) {
        // x runs from 0 to 0.75 and y from 0.001 to 0.853; the + 1 keeps y off zero, by which the
        // xyY conversion divides.
        const double x = (i % 751) * 0.001, y = (i % 853 + 1) * 0.001;
        benchmark::DoNotOptimize(xyYToRGB(x, y, 0.5));
        ++i;
    }
}
BENCHMARK(BM_xyYToRGB);

void BM_RGBToLuv(benchmark::State& state)
{
    unsigned i = 0;
    for (auto _ : state) benchmark::DoNotOptimize(RGBToLuv(ColourAt(i++)));
}
BENCHMARK(BM_RGBToLuv);

// Everything the readouts derive from one colour.
void BM_ReadoutSet(benchmark::State& state)
{
    unsigned i = 0;
    for (auto _ : state) {
        const TColorRGB c = ColourAt(i++);
        benchmark::DoNotOptimize(Brightness(c));
        benchmark::DoNotOptimize(Luminance(c));
        benchmark::DoNotOptimize(TruncateTo(5, Lightness(c)));
        // Converted once, as both chromaticity readouts below come from the same triple.
        const TColorTriple luv = RGBToLuv(c);
        benchmark::DoNotOptimize(TruncateTo(5, luv.second));
        benchmark::DoNotOptimize(TruncateTo(5, luv.third));
        benchmark::DoNotOptimize(Luma(RGBToNLRGB(c)));
        benchmark::DoNotOptimize(RGBToColor(c));
    }
}
BENCHMARK(BM_ReadoutSet);

// The strip the window draws at creation: one call per whole temperature.
template <TColorRGB (*Convert)(double, double)>
void BM_BlackBodyStrip(benchmark::State& state)
{
    // One iteration is a whole strip of 10 001 conversions, so the reported time is per strip, not
    // per call.
    for (auto _ : state)
        for (int kelvin = 1000; kelvin <= 11000; ++kelvin) benchmark::DoNotOptimize(Convert(kelvin, 1.0));
}
BENCHMARK(BM_BlackBodyStrip<BlackBodyToRGB>)->Name("BM_BlackBodyStrip/fast")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BlackBodyStrip<detail::BlackBodyToRGBDirect>)
    ->Name("BM_BlackBodyStrip/direct")
    ->Unit(benchmark::kMillisecond);

}  // namespace
