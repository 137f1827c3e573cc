// The five model pages brought to the current colour: the RGB master's pushes,
// which every other change of the colour makes too. Each step reads the
// colour afresh from the RGB sliders; nothing changes it in between.
#include <array>
#include "colour/readouts.h"
#include "ui/window/hbform.h"
#include "ui/window/scaling.h"

using namespace tonegrid;

namespace {

// A model page and its page of Notebook1, in the master's order.
struct TModelPageIndex {
    THBForm::TModelPage page;
    int bookPage;
};
constexpr std::array<TModelPageIndex, 5> Pages{{
    {THBForm::TModelPage::CMYK, 1},
    {THBForm::TModelPage::HSV, 2},
    {THBForm::TModelPage::NLRGB, 3},
    {THBForm::TModelPage::YPbPr, 4},
    {THBForm::TModelPage::xyY, 5},
}};

}  // namespace

// A page not built yet keeps the colour instead; it is set from it when built.
// Each setter is a function of the colour alone, so the page then stands as
// it would had it followed every push.
void THBForm::ShowOnModelPages(TModelPage Except)
{
    for (const TModelPageIndex& page : Pages) {
        if (page.page == Except) continue;
        if (PageBuilt(Notebook1, page.bookPage))
            SetModelPage(page.bookPage, SliderColor());
        else
            PendingModelColour[page.bookPage] = SliderColor();
    }
}

void THBForm::SetModelPage(int Page, TColorRGB Color)
{
    // By page of Notebook1; the RGB page and the spectral pages take no pushes.
    static constexpr std::array<void (THBForm::*)(TColorRGB), 8> Setters{nullptr,
                                                                         &THBForm::SetCMYKPage,
                                                                         &THBForm::SetHSVPage,
                                                                         &THBForm::SetNLRGBPage,
                                                                         &THBForm::SetYPbPrPage,
                                                                         &THBForm::SetxyYPage,
                                                                         nullptr,
                                                                         nullptr};
    if (Page >= 0 && Page < static_cast<int>(Setters.size()) && Setters[Page]) (this->*Setters[Page])(Color);
}

void THBForm::SetCMYKPage(TColorRGB Color)
{
    const tonegrid::readouts::TCMYKPositions cmyk = tonegrid::readouts::CMYKPositions(Color);
    TrackBar5->SetPosition(cmyk.cyan);
    TrackBar6->SetPosition(cmyk.magenta);
    TrackBar7->SetPosition(cmyk.yellow);
    TrackBar8->SetPosition(cmyk.black);
    // The page's handler shows the K of the colour that stands when it runs.
    WriteCMYKLabels(255 - Brightness(Color));
}

void THBForm::SetHSVPage(TColorRGB Color)
{
    const tonegrid::readouts::THSVPositions hsv = tonegrid::readouts::HSVPositions(Color);
    TrackBar9->SetPosition(hsv.hue);
    TrackBar10->SetPosition(hsv.saturation);
    TrackBar11->SetPosition(hsv.value);
    WriteHSVLabels();
}

void THBForm::SetNLRGBPage(TColorRGB Color)
{
    const TColorRGB nonLinear = RGBToNLRGB(Color);
    TrackBar18->SetPosition(nonLinear.red);
    TrackBar19->SetPosition(nonLinear.green);
    TrackBar20->SetPosition(nonLinear.blue);
    WriteNLRGBLabels();
}

void THBForm::SetYPbPrPage(TColorRGB Color)
{
    // Y'PbPr is built on the non-linear R'G'B', not on the colour itself.
    const auto [luma, pb, pr] = tonegrid::readouts::YPbPrOf(Color);
    TrackBar17->SetPosition(ToThousandths(luma));
    TrackBar16->SetPosition(ToThousandths(pb));
    TrackBar15->SetPosition(ToThousandths(pr));
    WriteYPbPrLabels();
}

void THBForm::SetxyYPage(TColorRGB Color)
{
    const auto [x, y, luminance] = RGBToxyY(Color);
    TrackBar14->SetPosition(ToThousandths(x));
    TrackBar13->SetPosition(ToThousandths(y));
    TrackBar12->SetPosition(ToThousandths(luminance));
    WritexyYLabels();
}
