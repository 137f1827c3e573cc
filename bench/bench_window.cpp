// The window's colour handlers against Qt's own colour dialog update, on the
// offscreen platform: one full change through the RGB master (DisplayRGB,
// readouts, pushes, label texts), one temperature change, and
// QColorDialog::setCurrentColor with the same colours.
#include <array>
#include <cstdlib>
#include <benchmark/benchmark.h>
#include <QColorDialog>
#include <QCoreApplication>
#include "platform/application.h"
#include "ui/hbform.h"

namespace {

// Colours visited in turn, so that every iteration really changes the colour.
constexpr std::array<std::array<int, 3>, 4> kColours{{
    {{250, 100, 100}}, {{10, 11, 255}}, {{171, 205, 239}}, {{0, 128, 64}}}};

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

} // namespace

int main(int argc, char** argv)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    TApplication app(argc, argv);
    app.SetTitle(QStringLiteral("Huebench"));
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
