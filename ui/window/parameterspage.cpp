// The "Parameters" page: derived values of the current colour.
#include "colour/colourtext.h"
#include "colour/readouts.h"
#include "forms/floattostr.h"
#include "ui/window/hbform.h"

using namespace tonegrid;

// The page, when not built yet, keeps the colour for when it is.
void THBForm::UpdateHexCode(QObject* /*Sender*/)
{
    if (PageBuilt(Notebook2, 1))
        WriteHexReadouts(SliderColor());
    else
        PendingHexReadouts = SliderColor();
}

void THBForm::WriteHexReadouts(TColorRGB Color)
{
    Label8->SetCaption(QString::fromStdString(tonegrid::colourtext::FormatHex(Color)));
    Label19->SetCaption(QString::number(RGBToColor(Color)));
    Label30->SetCaption(QString::number(Brightness(Color)));
    Label31->SetCaption(FloatToStr(Luminance(Color)));
    Label32->SetCaption(FloatToStr(tonegrid::readouts::ShownLightness(Color)));

    const tonegrid::readouts::TShownLuv luv = tonegrid::readouts::ShownLuv(Color);
    Label33->SetCaption(FloatToStr(luv.u));
    Label34->SetCaption(FloatToStr(luv.v));

    Label35->SetCaption(FloatToStr(tonegrid::readouts::ShownLuma(Color)));
}
