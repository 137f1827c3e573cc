// The colour's one way onto the screen (DisplayRGB), the RGB master that also
// sets the sliders of the other model pages, and the brightness slider.
#include <array>
#include "colour/readouts.h"
#include "ui/hbform.h"
#include "ui/scaling.h"

using namespace tonegrid;

namespace {

// Which channels each colour panel shows.
struct TPanelMix {
    // A pointer to member lets the constant table name a panel before any form exists; DisplayRGB
    // applies it to its own form.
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

// Channels the panel does not show become 0: (200, 100, 50) on Panel5, which mixes red and green,
// gives (200, 100, 0).
TColorRGB Mix(TColorRGB color, const TPanelMix& mix)
{
    return {mix.red ? color.red : std::uint8_t{0}, mix.green ? color.green : std::uint8_t{0},
            mix.blue ? color.blue : std::uint8_t{0}};
}

QString Decimal(int value)
{
    return QString::number(value);
}

}  // namespace

// The casts keep only the low eight bits, so the three sliders have to stay within 0 to 255; a
// position of 256 would read as 0.
TColorRGB THBForm::SliderColor() const
{
    return {static_cast<std::uint8_t>(TrackBar1->Position()),
            static_cast<std::uint8_t>(TrackBar2->Position()),
            static_cast<std::uint8_t>(TrackBar3->Position())};
}

// The sliders come first because they hold the current colour: UpdateHexCode at the end reads
// them, not the argument.
void THBForm::DisplayRGB(TColorRGB Color)
{
    TrackBar1->SetPosition(Color.red);
    TrackBar2->SetPosition(Color.green);
    TrackBar3->SetPosition(Color.blue);

    for (const TPanelMix& mix : PanelMixes)
        (this->*mix.panel)->SetColor(static_cast<TColor>(RGBToColor(Mix(Color, mix))));

    Label4->SetCaption(Decimal(Color.red));
    Label5->SetCaption(Decimal(Color.green));
    Label6->SetCaption(Decimal(Color.blue));

    Label27->SetCaption(Label4->Caption());
    Label28->SetCaption(Label5->Caption());
    Label29->SetCaption(Label6->Caption());

    TrackBar4->SetPosition(Brightness(Color));
    Label10->SetCaption(Decimal(TrackBar4->Position()));
    // Remembers where code left the brightness slider. RGBBrightnessTrackBarChange subtracts this
    // to find how far the user has moved it.
    TrackBar4->SetTag(TrackBar4->Position());

    UpdateHexCode(this);
}

// The RGB sliders are the source and the other pages follow: each group below is worked out afresh
// from SliderColor().
void THBForm::RGBTrackBarChange(QObject* /*Sender*/)
{
    DisplayRGB(SliderColor());

    const readouts::TCMYKPositions cmyk = readouts::CMYKPositions(SliderColor());
    TrackBar5->SetPosition(cmyk.cyan);
    TrackBar6->SetPosition(cmyk.magenta);
    TrackBar7->SetPosition(cmyk.yellow);
    TrackBar8->SetPosition(cmyk.black);

    const readouts::THSVPositions hsv = readouts::HSVPositions(SliderColor());
    TrackBar9->SetPosition(hsv.hue);
    TrackBar10->SetPosition(hsv.saturation);
    TrackBar11->SetPosition(hsv.value);

    const TColorRGB nonLinear = RGBToNLRGB(SliderColor());
    TrackBar18->SetPosition(nonLinear.red);
    TrackBar19->SetPosition(nonLinear.green);
    TrackBar20->SetPosition(nonLinear.blue);

    // Y'PbPr is built on the non-linear R'G'B', not on the colour itself.
    const auto [luma, pb, pr] = readouts::YPbPrOf(SliderColor());
    // From here on the slider numbers run downwards within each group, unlike those above.
    TrackBar17->SetPosition(ToThousandths(luma));
    TrackBar16->SetPosition(ToThousandths(pb));
    TrackBar15->SetPosition(ToThousandths(pr));

    const auto [x, y, luminance] = RGBToxyY(SliderColor());
    TrackBar14->SetPosition(ToThousandths(x));
    TrackBar13->SetPosition(ToThousandths(y));
    TrackBar12->SetPosition(ToThousandths(luminance));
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
        // Adding one step to all three channels keeps their differences until one reaches an end.
        // With the tag at 100 and the slider moved to 110, (50, 100, 250) becomes (60, 110, 255).
        TrackBar1->SetPosition(TrackBar1->Position() + step);
        TrackBar2->SetPosition(TrackBar2->Position() + step);
        TrackBar3->SetPosition(TrackBar3->Position() + step);
    }
    // This passes through DisplayRGB, which sets the brightness slider again from the new colour.
    // After a channel has clamped, that can differ from where the user put it.
    RGBTrackBarChange(this);
    // The next step is counted from the position the slider has now, not from the one the user
    // chose.
    TrackBar4->SetTag(TrackBar4->Position());
}
