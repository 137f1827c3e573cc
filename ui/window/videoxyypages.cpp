// The R'G'B', Y'PbPr and CIE xyY pages: each turns its sliders into a colour
// and shows it, and the other model pages follow. The Y'PbPr and xyY sliders
// count thousandths; their value labels show the value as real text.
#include <cstdint>
#include "forms/floattostr.h"
#include "ui/window/hbform.h"
#include "ui/window/scaling.h"

using namespace tonegrid;

void THBForm::NLRGBTrackBarsChange(QObject* /*Sender*/)
{
    const TColorRGB nonLinear{static_cast<std::uint8_t>(TrackBar18->Position()),
                              static_cast<std::uint8_t>(TrackBar19->Position()),
                              static_cast<std::uint8_t>(TrackBar20->Position())};

    WriteNLRGBLabels();

    DisplayRGB(NLRGBToRGB(nonLinear));
    ShowOnModelPages(TModelPage::NLRGB);
}

void THBForm::YPbPrTrackBarsChange(QObject* /*Sender*/)
{
    const double luma = FromThousandths(TrackBar17->Position());
    const double pb = FromThousandths(TrackBar16->Position());
    const double pr = FromThousandths(TrackBar15->Position());

    WriteYPbPrLabels();

    // The page works in the non-linear domain.
    const TColorRGB nonLinear = YPbPrToRGB(TColorTriple{luma, pb, pr});
    DisplayRGB(NLRGBToRGB(nonLinear));
    ShowOnModelPages(TModelPage::YPbPr);
}

void THBForm::xyYTrackBarsChange(QObject* /*Sender*/)
{
    const double x = FromThousandths(TrackBar14->Position());
    const double y = FromThousandths(TrackBar13->Position());
    const double luminance = FromThousandths(TrackBar12->Position());

    WritexyYLabels();

    DisplayRGB(xyYToRGB(TColorTriple{x, y, luminance}));
    ShowOnModelPages(TModelPage::xyY);
}

void THBForm::WriteNLRGBLabels()
{
    Label51->SetCaption(QString::number(TrackBar18->Position()));
    Label52->SetCaption(QString::number(TrackBar19->Position()));
    Label53->SetCaption(QString::number(TrackBar20->Position()));
}

namespace {

// A slider position in thousandths as the page's real text.
QString ThousandthsText(const TTrackBar* slider) { return FloatToStr(FromThousandths(slider->Position())); }

}  // namespace

void THBForm::WriteYPbPrLabels()
{
    Label45->SetCaption(ThousandthsText(TrackBar17));
    Label46->SetCaption(ThousandthsText(TrackBar16));
    Label47->SetCaption(ThousandthsText(TrackBar15));
}

void THBForm::WritexyYLabels()
{
    Label39->SetCaption(ThousandthsText(TrackBar14));
    Label40->SetCaption(ThousandthsText(TrackBar13));
    Label41->SetCaption(ThousandthsText(TrackBar12));
}
