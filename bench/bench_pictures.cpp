// Cost of drawing the main window's four pictures at their layout sizes,
// and of the black-body strip drawn with one line per temperature, which the
// one-value-per-column drawing replaces.
#include <benchmark/benchmark.h>
#include <QApplication>
#include <QImage>
#include "colour/tonegrid.h"
#include "forms/image.h"
#include "ui/window/hbform.h"
#include "ui/window/pictures.h"

namespace {

QImage Bitmap(int width, int height)
{
    QImage bitmap(width, height, QImage::Format_RGB32);
    bitmap.fill(Qt::white);
    return bitmap;
}

void BM_TemperatureStrip(benchmark::State& state)
{
    QImage bitmap = Bitmap(321, 49);
    TCanvas canvas(bitmap);
    for (auto _ : state) pictures::DrawSpectrumStrip(canvas, 1000, 11000, tonegrid::BlackBodyToRGB, 1.0);
}
BENCHMARK(BM_TemperatureStrip)->Unit(benchmark::kMillisecond);

void BM_TemperatureStripEveryValue(benchmark::State& state)
{
    QImage bitmap = Bitmap(321, 49);
    TCanvas canvas(bitmap);
    for (auto _ : state)
        for (int v = 1000; v <= 11000; ++v) {
            const int x = 321 * (v - 1000) / 10000;
            canvas.MoveTo(x, 0);
            canvas.Pen.Color = static_cast<TColor>(
                tonegrid::RGBToColor(tonegrid::BlackBodyToRGB(static_cast<double>(v), 1.0)));
            canvas.LineTo(x, 49);
        }
}
BENCHMARK(BM_TemperatureStripEveryValue)->Unit(benchmark::kMillisecond);

void BM_WavelengthStrip(benchmark::State& state)
{
    QImage bitmap = Bitmap(321, 49);
    TCanvas canvas(bitmap);
    for (auto _ : state) pictures::DrawSpectrumStrip(canvas, 380, 780, tonegrid::WavelengthToRGB, 1.0);
}
BENCHMARK(BM_WavelengthStrip)->Unit(benchmark::kMillisecond);

void BM_HSVCircle(benchmark::State& state)
{
    QImage bitmap = Bitmap(161, 161);
    TCanvas canvas(bitmap);
    for (auto _ : state) pictures::DrawHSVCircle(canvas);
}
BENCHMARK(BM_HSVCircle)->Unit(benchmark::kMillisecond);

void BM_ChromaticityChart(benchmark::State& state)
{
    QImage bitmap = Bitmap(161, 161);
    TCanvas canvas(bitmap);
    for (auto _ : state) pictures::DrawChromaticityChart(canvas);
}
BENCHMARK(BM_ChromaticityChart)->Unit(benchmark::kMillisecond);

// The four pictures as the window draws them when it is created.
void BM_AllFourPictures(benchmark::State& state)
{
    QImage strip1 = Bitmap(321, 49), strip2 = Bitmap(321, 49);
    QImage circle = Bitmap(161, 161), chart = Bitmap(161, 161);
    TCanvas canvas1(strip1), canvas2(strip2), canvas3(circle), canvas4(chart);
    for (auto _ : state) {
        pictures::DrawSpectrumStrip(canvas1, 1000, 11000, tonegrid::BlackBodyToRGB, 1.0);
        pictures::DrawSpectrumStrip(canvas2, 380, 780, tonegrid::WavelengthToRGB, 1.0);
        pictures::DrawHSVCircle(canvas3);
        pictures::DrawChromaticityChart(canvas4);
    }
}
BENCHMARK(BM_AllFourPictures)->Unit(benchmark::kMillisecond);

// Creating the whole window, pictures included, for scale.
void BM_CreateWindow(benchmark::State& state)
{
    for (auto _ : state) {
        THBForm form;
        form.BuildAllPages();
        benchmark::DoNotOptimize(form.Image4);
    }
}
BENCHMARK(BM_CreateWindow)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    // The circle resolves the button face through the application palette;
    // the window needs the widget application.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
