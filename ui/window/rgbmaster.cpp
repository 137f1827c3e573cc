// The colour's one way onto the screen (DisplayRGB), the RGB master that also
// brings the other model pages to the colour, and the brightness slider.
#include <array>
#include "ui/window/accessibility.h"
#include "ui/window/hbform.h"

using namespace tonegrid;

namespace {

// Which channels each colour panel shows.
struct TPanelMix {
    TPanel* THBForm::*panel;
    bool red, green, blue;
};
constexpr std::array<TPanelMix, 7> PanelMixes{{
    {&THBForm::Panel1, true, true, true},
    {&THBForm::Panel2, true, false, false},
    {&THBForm::Panel3, false, true, false},
    {&THBForm::Panel4, false, false, true},
    {&THBForm::Panel5, true, true, false},
    {&THBForm::Panel6, true, false, true},
    {&THBForm::Panel7, false, true, true},
}};

TColorRGB Mix(TColorRGB color, const TPanelMix& mix)
{
    return {mix.red ? color.red : std::uint8_t{0}, mix.green ? color.green : std::uint8_t{0},
            mix.blue ? color.blue : std::uint8_t{0}};
}

QString Decimal(int value) { return QString::number(value); }

}  // namespace

TColorRGB THBForm::SliderColor() const
{
    return {static_cast<std::uint8_t>(TrackBar1->Position()),
            static_cast<std::uint8_t>(TrackBar2->Position()),
            static_cast<std::uint8_t>(TrackBar3->Position())};
}

void THBForm::DisplayRGB(TColorRGB Color)
{
    TrackBar1->SetPosition(Color.red);
    TrackBar2->SetPosition(Color.green);
    TrackBar3->SetPosition(Color.blue);

    for (const TPanelMix& mix : PanelMixes)
        (this->*mix.panel)->SetColor(static_cast<TColor>(RGBToColor(Mix(Color, mix))));
    NameColourPanels(*this);

    Label4->SetCaption(Decimal(Color.red));
    Label5->SetCaption(Decimal(Color.green));
    Label6->SetCaption(Decimal(Color.blue));

    if (PageBuilt(Notebook2, 1))
        WriteRGBReadouts(Color);
    else
        PendingRGBReadouts = Color;

    TrackBar4->SetPosition(Brightness(Color));
    Label10->SetCaption(Decimal(TrackBar4->Position()));
    TrackBar4->SetTag(TrackBar4->Position());

    UpdateHexCode(this);
    emit ColourShown(Color);
}

// The first three rows of the "Parameters" page repeat the RGB page's values.
void THBForm::WriteRGBReadouts(TColorRGB Color)
{
    Label27->SetCaption(Decimal(Color.red));
    Label28->SetCaption(Decimal(Color.green));
    Label29->SetCaption(Decimal(Color.blue));
}

void THBForm::RGBTrackBarChange(QObject* /*Sender*/)
{
    DisplayRGB(SliderColor());
    ShowOnModelPages(TModelPage::None);
}

void THBForm::RGBBrightnessTrackBarChange(QObject* /*Sender*/)
{
    Label10->SetCaption(Decimal(TrackBar4->Position()));
    const int p = TrackBar4->Position();
    if (p == 0 || p == 255) {
        // The ends give exactly black or white, whatever the colour was.
        TrackBar1->SetPosition(p);
        TrackBar2->SetPosition(p);
        TrackBar3->SetPosition(p);
    } else {
        // The user's step since code last set the slider; each channel clamps.
        const int step = TrackBar4->Position() - TrackBar4->Tag();
        TrackBar1->SetPosition(TrackBar1->Position() + step);
        TrackBar2->SetPosition(TrackBar2->Position() + step);
        TrackBar3->SetPosition(TrackBar3->Position() + step);
    }
    RGBTrackBarChange(this);
    TrackBar4->SetTag(TrackBar4->Position());
}
