#include "ui/window/accessibility.h"

#include <QCoreApplication>
#include "colour/colourtext.h"
#include "ui/colourtransfer.h"
#include "ui/window/hbform.h"

namespace {

// A slider, the label that names it, the label that shows its value, the
// name a screen reader says where the label abbreviates it (null: the
// label's caption), and the factor from its position to the value shown.
struct TSliderWords {
    TTrackBar* THBForm::*slider;
    TLabel* THBForm::*nameLabel;
    TLabel* THBForm::*valueLabel;
    const char* name;
    double scale;
};

using F = THBForm;
constexpr double Whole = 1.0;
constexpr double Hundredths = 0.01;
constexpr double Thousandths = 0.001;

constexpr TSliderWords SliderWords[] = {
    {&F::TrackBar1, &F::Label1, &F::Label4, nullptr, Whole},
    {&F::TrackBar2, &F::Label2, &F::Label5, nullptr, Whole},
    {&F::TrackBar3, &F::Label3, &F::Label6, nullptr, Whole},
    {&F::TrackBar4, &F::Label9, &F::Label10, QT_TRANSLATE_NOOP("THBForm", "Brightness"), Whole},
    {&F::TrackBar5, &F::Label11, &F::Label12, nullptr, Whole},
    {&F::TrackBar6, &F::Label14, &F::Label13, QT_TRANSLATE_NOOP("THBForm", "Magenta"), Whole},
    {&F::TrackBar7, &F::Label15, &F::Label16, nullptr, Whole},
    {&F::TrackBar8, &F::Label18, &F::Label17, nullptr, Whole},
    {&F::TrackBar9, &F::Label21, &F::Label22, nullptr, Whole},
    {&F::TrackBar10, &F::Label24, &F::Label23, QT_TRANSLATE_NOOP("THBForm", "Saturation"), Whole},
    {&F::TrackBar11, &F::Label25, &F::Label26, nullptr, Whole},
    {&F::TrackBar18, &F::Label50, &F::Label51, nullptr, Whole},
    {&F::TrackBar19, &F::Label49, &F::Label52, nullptr, Whole},
    {&F::TrackBar20, &F::Label48, &F::Label53, nullptr, Whole},
    {&F::TrackBar23, &F::Label72, &F::Label73, QT_TRANSLATE_NOOP("THBForm", "Gamma"), Hundredths},
    {&F::TrackBar17, &F::Label42, &F::Label45, nullptr, Thousandths},
    {&F::TrackBar16, &F::Label43, &F::Label46, nullptr, Thousandths},
    {&F::TrackBar15, &F::Label44, &F::Label47, nullptr, Thousandths},
    {&F::TrackBar14, &F::Label36, &F::Label39, nullptr, Thousandths},
    {&F::TrackBar13, &F::Label37, &F::Label40, nullptr, Thousandths},
    {&F::TrackBar12, &F::Label38, &F::Label41, nullptr, Thousandths},
    {&F::TrackBar21, &F::Label63, &F::Label64,
     QT_TRANSLATE_NOOP("THBForm", "Sun radiation wavelength in nanometres"), Whole},
    {&F::TrackBar22, &F::Label70, &F::Label76,
     QT_TRANSLATE_NOOP("THBForm", "Temperature of black body in kelvins"), Whole},
};

// The pictures, by what they show.
struct TPictureWords {
    TImage* THBForm::*image;
    const char* name;
};
constexpr TPictureWords PictureWords[] = {
    {&F::Image2, QT_TRANSLATE_NOOP("THBForm", "Spectrum from 380 to 780 nanometres")},
    {&F::Image1, QT_TRANSLATE_NOOP("THBForm", "Black body colours from 1000 to 100000 kelvins")},
    {&F::Image3, QT_TRANSLATE_NOOP("THBForm", "HSV colour circle")},
    {&F::Image4, QT_TRANSLATE_NOOP("THBForm", "CIE xy chromaticity diagram")},
};

// A name of the tables above in the session's language.
QString Text(const char* source) { return QCoreApplication::translate("THBForm", source); }

// Whether `control` is built and, unless `page` is null, lives on `page`.
bool Within(const QWidget* control, const QWidget* page)
{
    return control && (!page || control->parentWidget() == page);
}

}  // namespace

void DescribeControls(THBForm& form, const QWidget* page)
{
    for (const TSliderWords& words : SliderWords) {
        TTrackBar* slider = form.*words.slider;
        if (!Within(slider, page)) continue;
        TLabel* nameLabel = form.*words.nameLabel;
        nameLabel->SetFocusControl(slider);
        slider->setAccessibleName(words.name ? Text(words.name) : nameLabel->Caption());
        slider->SetValueLabel(form.*words.valueLabel);
        slider->SetValueScale(words.scale);
    }
    for (const TPictureWords& words : PictureWords)
        if (TImage* image = form.*words.image; Within(image, page))
            image->setAccessibleName(Text(words.name));
}

void DescribeControls(THBForm& form)
{
    DescribeControls(form, nullptr);
    // The group's caption is the layout's; its name says what it chooses.
    form.GroupBox2->setAccessibleName(QCoreApplication::translate("THBForm", "Display"));
    // The tooltip keeps the layout's hint; a screen reader hears what the
    // button opens here.
    form.Button4->setAccessibleDescription(
        QCoreApplication::translate("THBForm", "Opens the Qt colour-selection dialog on the current colour"));
}

void NameColourPanels(THBForm& form)
{
    for (TPanel* panel :
         {form.Panel1, form.Panel2, form.Panel3, form.Panel4, form.Panel5, form.Panel6, form.Panel7}) {
        //: Accessible name of a colour panel: its caption (R, G, RGB, ...), then its hex code.
        const QString name =
            QCoreApplication::translate("THBForm", "%1 colour %2")
                .arg(panel->Caption(),
                     QString::fromStdString(tonegrid::colourtext::FormatHex(PanelColour(*panel))));
        if (name != panel->accessibleName()) panel->setAccessibleName(name);
    }
}

QString CopiedMessage(const QString& what)
{
    //: Said by the screen reader after a copy: %1 is the copied text or what it is ("all values").
    return QCoreApplication::translate("THBForm", "Copied %1").arg(what);
}
