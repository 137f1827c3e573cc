// The "Parameters" page: derived values of the current colour.
#include "colour/colourtext.h"
#include "colour/readouts.h"
#include "platform/realtext.h"
#include "ui/hbform.h"

using namespace tonegrid;

// Reads the colour back from the sliders instead of taking it as an argument, so they must be set
// before the call, as DisplayRGB does. Label19 shows the packed colour as a decimal number.
void THBForm::UpdateHexCode(QObject* /*Sender*/)
{
    Label8->SetCaption(QString::fromStdString(colourtext::FormatHex(SliderColor())));
    Label19->SetCaption(QString::number(RGBToColor(SliderColor())));
    Label30->SetCaption(QString::number(Brightness(SliderColor())));
    Label31->SetCaption(FloatToStr(Luminance(SliderColor())));
    Label32->SetCaption(FloatToStr(readouts::ShownLightness(SliderColor())));

    const readouts::TShownLuv luv = readouts::ShownLuv(SliderColor());
    Label33->SetCaption(FloatToStr(luv.u));
    Label34->SetCaption(FloatToStr(luv.v));

    Label35->SetCaption(FloatToStr(readouts::ShownLuma(SliderColor())));
}
