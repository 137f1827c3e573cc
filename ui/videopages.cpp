// The R'G'B', Y'PbPr and CIE xyY pages. The Y'PbPr and xyY sliders count
// thousandths; their value labels show the value as real text.
#include <cstdint>
#include "platform/realtext.h"
#include "ui/hbform.h"
#include "ui/scaling.h"

using namespace tonegrid;

void THBForm::NLRGBTrackBarsChange(QObject* /*Sender*/)
{
    const TColorRGB nonLinear{static_cast<std::uint8_t>(TrackBar18->Position()),
                              static_cast<std::uint8_t>(TrackBar19->Position()),
                              static_cast<std::uint8_t>(TrackBar20->Position())};

    Label51->SetCaption(QString::number(nonLinear.red));
    Label52->SetCaption(QString::number(nonLinear.green));
    Label53->SetCaption(QString::number(nonLinear.blue));

    DisplayRGB(NLRGBToRGB(nonLinear));
}

void THBForm::YPbPrTrackBarsChange(QObject* /*Sender*/)
{
    const double luma = FromThousandths(TrackBar17->Position());
    const double pb = FromThousandths(TrackBar16->Position());
    const double pr = FromThousandths(TrackBar15->Position());

    Label45->SetCaption(FloatToStr(luma));
    Label46->SetCaption(FloatToStr(pb));
    Label47->SetCaption(FloatToStr(pr));

    // The page works in the non-linear domain.
    const TColorRGB nonLinear = YPbPrToRGB(TColorTriple{luma, pb, pr});
    DisplayRGB(NLRGBToRGB(nonLinear));
}

void THBForm::xyYTrackBarsChange(QObject* /*Sender*/)
{
    const double x = FromThousandths(TrackBar14->Position());
    const double y = FromThousandths(TrackBar13->Position());
    const double luminance = FromThousandths(TrackBar12->Position());

    Label39->SetCaption(FloatToStr(x));
    Label40->SetCaption(FloatToStr(y));
    Label41->SetCaption(FloatToStr(luminance));

    DisplayRGB(xyYToRGB(TColorTriple{x, y, luminance}));
}
