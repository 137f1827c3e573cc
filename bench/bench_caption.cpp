// Cost of one title-bar paint of the gradient caption (bands, icon, texts and
// buttons composed off-screen, then one copy to the window), by the number of
// bands, and of the layout alone.
#include <memory>
#include <benchmark/benchmark.h>
#include <QApplication>
#include "caption/captionlayout.h"
#include "caption/marsCap.h"
#include "forms/form.h"

namespace {

struct CaptionedForm {
    CaptionedForm()
    {
        form.SetBorderStyle(bsSingle);
        form.SetBorderIcons(biSystemMenu | biMinimize);
        form.SetCaption(QStringLiteral("Huebench 2 / Color coordinates"));
        form.SetClientSize(855, 269);
        caption = new TMarsCaption(&form);
        caption->SetApplicationName(QStringLiteral(" KVO "));
    }
    TForm form;
    TMarsCaption* caption = nullptr;
};

void BM_PaintCaption(benchmark::State& state)
{
    CaptionedForm f;
    f.caption->SetNumColors(static_cast<int>(state.range(0)));
    for (auto _ : state) f.caption->PaintCaption(true);
}
BENCHMARK(BM_PaintCaption)->Arg(1)->Arg(64)->Arg(855)->Unit(benchmark::kMicrosecond);

void BM_ComputeCaptionLayout(benchmark::State& state)
{
    const TLayoutInput input{861, bsSingle, biSystemMenu | biMinimize};
    for (auto _ : state) benchmark::DoNotOptimize(ComputeCaptionLayout(input));
}
BENCHMARK(BM_ComputeCaptionLayout);

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
