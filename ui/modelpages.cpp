// The five model pages brought to the current colour: the RGB master's pushes,
// which every other change of the colour makes too. Each step reads the
// colour afresh from the RGB sliders; nothing changes it in between.
#include <array>
#include "colour/readouts.h"
#include "ui/hbform.h"
#include "ui/scaling.h"

using namespace tonegrid;

namespace {

struct TPageSetter {
    THBForm::TModelPage page;
    void (THBForm::*set)(TColorRGB);
};

}  // namespace

void THBForm::ShowOnModelPages(TModelPage Except)
{
    // The master's order.
    static constexpr std::array<TPageSetter, 5> Pages{{
        {TModelPage::CMYK, &THBForm::SetCMYKPage},
        {TModelPage::HSV, &THBForm::SetHSVPage},
        {TModelPage::NLRGB, &THBForm::SetNLRGBPage},
        {TModelPage::YPbPr, &THBForm::SetYPbPrPage},
        {TModelPage::xyY, &THBForm::SetxyYPage},
    }};
    for (const TPageSetter& page : Pages)
        if (page.page != Except) (this->*page.set)(SliderColor());
}

void THBForm::SetCMYKPage(TColorRGB Color)
{
    const readouts::TCMYKPositions cmyk = readouts::CMYKPositions(Color);
    TrackBar5->SetPosition(cmyk.cyan);
    TrackBar6->SetPosition(cmyk.magenta);
    TrackBar7->SetPosition(cmyk.yellow);
    TrackBar8->SetPosition(cmyk.black);
    // The page's handler shows the K of the colour that stands when it runs.
    WriteCMYKLabels(255 - Brightness(Color));
}

void THBForm::SetHSVPage(TColorRGB Color)
{
    const readouts::THSVPositions hsv = readouts::HSVPositions(Color);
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
    const auto [luma, pb, pr] = readouts::YPbPrOf(Color);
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
