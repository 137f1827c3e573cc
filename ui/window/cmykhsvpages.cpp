// The CMY(K) and HSV pages: each turns its sliders into a colour and shows it,
// and the other model pages follow.
#include <cstdint>
#include "ui/window/hbform.h"

using namespace tonegrid;

void THBForm::CMYKTrackBarsChange(QObject* /*Sender*/)
{
    const int c = TrackBar5->Position();
    const int m = TrackBar6->Position();
    const int y = TrackBar7->Position();
    // K of the colour as it stood before this change.
    const int k = 255 - Brightness(SliderColor());

    WriteCMYKLabels(k);

    DisplayRGB(CMYToRGB(PackCMYK(c, m, y, k)));
    ShowOnModelPages(TModelPage::CMYK);
}

void THBForm::WriteCMYKLabels(int Black)
{
    Label12->SetCaption(QString::number(TrackBar5->Position()));
    Label13->SetCaption(QString::number(TrackBar6->Position()));
    Label16->SetCaption(QString::number(TrackBar7->Position()));
    Label17->SetCaption(QString::number(Black));
}

void THBForm::CMYBlackTrackBarChange(QObject* /*Sender*/)
{
    // The black slider is the brightness slider read backwards; Tag keeps the
    // brightness code last set, so the brightness handler sees the step.
    TrackBar4->SetPosition(255 - TrackBar8->Position());
    RGBBrightnessTrackBarChange(this);
}

void THBForm::HSVTrackBarsChange(QObject* /*Sender*/)
{
    const int hue = TrackBar9->Position();
    const int saturation = TrackBar10->Position();
    const int value = TrackBar11->Position();
    const PackedHSV hsv = PackHSV(hue, saturation, value);

    WriteHSVLabels();

    DisplayRGB(HSVPercentToRGB(hsv));
    ShowOnModelPages(TModelPage::HSV);
}

void THBForm::WriteHSVLabels()
{
    Label22->SetCaption(QString::number(TrackBar9->Position()));
    Label23->SetCaption(QString::number(TrackBar10->Position()));
    Label26->SetCaption(QString::number(TrackBar11->Position()));
}
