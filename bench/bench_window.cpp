// The window's colour handlers against Qt's own colour dialog update, on the
// offscreen platform: one full change through the RGB master (DisplayRGB,
// readouts, pushes, label texts), one temperature change, and
// QColorDialog::setCurrentColor with the same colours; the window's creation
// and the first building of each page that is not built at start; and the
// first opening of the "More" panel; the "Generate" tab's swatches for a new
// colour.
#include <array>
#include <cstdlib>
#include <memory>
#include <benchmark/benchmark.h>
#include <QColorDialog>
#include <QComboBox>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QCoreApplication>
#include <QTemporaryDir>
#include <memory>
#include "forms/application.h"
#include "ui/window/hbform.h"
#include "ui/more/generatetab.h"
#include "ui/more/morepanel.h"
#include "ui/more/moreswitch.h"

namespace {

// Colours visited in turn, so that every iteration really changes the colour.
constexpr std::array<std::array<int, 3>, 4> kColours{
    {{{250, 100, 100}}, {{10, 11, 255}}, {{171, 205, 239}}, {{0, 128, 64}}}};

// The window on screen (offscreen platform) on its start pages, as a user has it.
THBForm* Form()
{
    static THBForm* form = [] {
        auto* f = new THBForm;
        f->BuildAllPages();
        f->show();
        QCoreApplication::processEvents();
        return f;
    }();
    return form;
}

// Argument 0: the start pages ("RGB Panels" shown); 1: the "Parameters" page
// shown, so that every readout label is on screen.
void BM_RGBMasterChange(benchmark::State& state)
{
    THBForm* form = Form();
    (state.range(0) ? form->RadioButton9 : form->RadioButton8)->SetChecked(true);
    QCoreApplication::processEvents();
    std::size_t i = 0;
    for (auto _ : state) {
        const auto& c = kColours[i++ % kColours.size()];
        form->TrackBar1->SetPosition(c[0]);
        form->TrackBar2->SetPosition(c[1]);
        form->TrackBar3->SetPosition(c[2]);
        form->RGBTrackBarChange(form);
        benchmark::DoNotOptimize(form->Label8->Caption());
    }
}
BENCHMARK(BM_RGBMasterChange)->Arg(0)->Arg(1);

void BM_TemperatureChange(benchmark::State& state)
{
    THBForm* form = Form();
    int t = 1000;
    for (auto _ : state) {
        t = t >= 11000 ? 1000 : t + 997;
        form->TrackBar22->SetPosition(t);
        form->TrackBar22Change(form);
        benchmark::DoNotOptimize(form->Label8->Caption());
    }
}
BENCHMARK(BM_TemperatureChange);

// A fresh window (its start pages only), then one page built as when first
// shown: the CPU time each page costs the first time, pictures included.
// Arguments: the book (1 or 2) and the page.
void BM_BuildPage(benchmark::State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        auto form = std::make_unique<THBForm>();
        TNotebook* book = state.range(0) == 1 ? form->Notebook1 : form->Notebook2;
        state.ResumeTiming();
        form->EnsurePage(book, static_cast<int>(state.range(1)));
        state.PauseTiming();
        form.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_BuildPage)
    ->ArgNames({"book", "page"})
    ->Args({1, 1})
    ->Args({1, 2})
    ->Args({1, 3})
    ->Args({1, 4})
    ->Args({1, 5})
    ->Args({1, 6})
    ->Args({1, 7})
    ->Args({2, 1})
    ->Args({2, 2})
    ->Args({2, 3})
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime();

// The window as it starts, and as it was when every page was built at start.
void BM_CreateWindow(benchmark::State& state)
{
    for (auto _ : state) {
        THBForm form;
        if (state.range(0)) form.BuildAllPages();
        benchmark::DoNotOptimize(form.Notebook1);
    }
}
BENCHMARK(BM_CreateWindow)
    ->ArgName("all_pages")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime();

void BM_QColorDialogSetCurrentColor(benchmark::State& state)
{
    static QColorDialog* dialog = [] {
        auto* d = new QColorDialog;
        d->show();
        QCoreApplication::processEvents();
        return d;
    }();
    std::size_t i = 0;
    for (auto _ : state) {
        const auto& c = kColours[i++ % kColours.size()];
        dialog->setCurrentColor(QColor(c[0], c[1], c[2]));
        benchmark::DoNotOptimize(dialog->currentColor());
    }
}
BENCHMARK(BM_QColorDialogSetCurrentColor);

// The first opening of the "More" panel (it is built then): from the click
// to the panel painted, on a fresh window each time. Processor time of the
// process is what counts; the window is made and shown outside the timing.
void BM_MorePanelFirstOpening(benchmark::State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        auto form = std::make_unique<THBForm>();
        form->show();
        QCoreApplication::processEvents();
        state.ResumeTiming();
        form->More->SetOpen(true);
        QCoreApplication::processEvents();
        benchmark::DoNotOptimize(form->More->Panel());
        state.PauseTiming();
        form.reset();
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_MorePanelFirstOpening)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->Iterations(30);

// The "Generate" tab shown, a new colour each time: every harmony, every
// scale and a blend made for it, as many swatches as the tab can have (12
// steps of scale and blend), and painted. The harmony and the scale shown at
// the change, then each other harmony and scale chosen in turn.
void BM_GenerateNewColour(benchmark::State& state)
{
    THBForm* form = Form();
    form->More->SetOpen(true);
    TMorePanel* panel = form->More->Panel();
    TGenerateTab* tab = panel->Generate();
    panel->setCurrentWidget(tab);
    QCoreApplication::processEvents();
    auto* harmony = tab->findChild<QComboBox*>(QStringLiteral("HarmonyChoice"));
    auto* scale = tab->findChild<QComboBox*>(QStringLiteral("ScaleChoice"));
    tab->findChild<QSpinBox*>(QStringLiteral("ScaleSteps"))->setValue(12);
    tab->findChild<QSpinBox*>(QStringLiteral("BlendSteps"))->setValue(12);
    std::size_t i = 0;
    for (auto _ : state) {
        const auto& c = kColours[i++ % kColours.size()];
        tab->Show({static_cast<std::uint8_t>(c[0]), static_cast<std::uint8_t>(c[1]),
                   static_cast<std::uint8_t>(c[2])});
        for (int h = 1; h < harmony->count(); ++h) harmony->setCurrentIndex(h);
        for (int k = 1; k < scale->count(); ++k) scale->setCurrentIndex(k);
        QCoreApplication::processEvents();
        state.PauseTiming();
        {
            const QSignalBlocker quiet(harmony), quietScale(scale);
            harmony->setCurrentIndex(0);
            scale->setCurrentIndex(0);
        }
        state.ResumeTiming();
    }
    // Left as found: the next runs open the panel on its first tab.
    panel->setCurrentIndex(0);
    form->More->SetOpen(false);
    QCoreApplication::processEvents();
}
BENCHMARK(BM_GenerateNewColour)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

}  // namespace

int main(int argc, char** argv)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    // The panel's settings, history and palettes go to folders of this run,
    // not the user's.
    const QTemporaryDir config;
    setenv("XDG_CONFIG_HOME", config.path().toLocal8Bit().constData(), 1);
    const QTemporaryDir data;
    setenv("XDG_DATA_HOME", data.path().toLocal8Bit().constData(), 1);
    TApplication app(argc, argv);
    app.SetTitle(QStringLiteral("Huebench"));
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
