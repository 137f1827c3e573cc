// The window's commands: the standard colour dialog, copying the hex code,
// the About message and the download page.
#include "ui/window/hbform.h"

#include <QClipboard>
#include <QColorDialog>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QUrl>
#include "forms/application.h"
#include "forms/livestatus.h"
#include "ui/window/about.h"
#include "ui/window/accessibility.h"
#include "ui/colourtransfer.h"

#ifndef HUEBENCH_DOWNLOAD_URL
#error "HUEBENCH_DOWNLOAD_URL: the download page address, set by the build"
#endif

// Picks a colour in the standard dialog, opened on the current colour (the
// colour of Panel1). A cancelled dialog keeps that colour; either way the RGB
// sliders take it and the RGB master runs, which sets the sliders of the other
// model pages again.
void THBForm::Button4Click(QObject* /*Sender*/)
{
    if (!ColorDialog1) {
        // Qt's own dialog on every platform: the custom-colour part is always
        // open and it answers the same way everywhere.
        ColorDialog1 = new QColorDialog(this);
        ColorDialog1->setObjectName(QStringLiteral("ColorDialog1"));
        ColorDialog1->setOption(QColorDialog::DontUseNativeDialog);
        ColorDialog1->setModal(true);
    }
    TColor color = static_cast<TColor>(ColorToRGB(Panel1->Color()));
    ColorDialog1->setCurrentColor(ToQColor(color));
    // A cancelled dialog shows the colour it opened on again, as before; only
    // a confirmed one is a colour the user settled on.
    if (ColorDialog1->exec() == QDialog::Accepted)
        TakeColour(UnpackRGB<tonegrid::TColorRGB>(
            static_cast<std::uint32_t>(FromQColor(ColorDialog1->selectedColor()))));
    else
        ShowColor(UnpackRGB<tonegrid::TColorRGB>(static_cast<std::uint32_t>(color)));
}

// The RGB sliders take the colour and the RGB master runs, which shows it and
// sets the sliders of the other model pages again.
void THBForm::ShowColor(tonegrid::TColorRGB Color)
{
    TrackBar1->SetPosition(Color.red);
    TrackBar2->SetPosition(Color.green);
    TrackBar3->SetPosition(Color.blue);
    RGBTrackBarChange(this);
}

void THBForm::TakeColour(tonegrid::TColorRGB Color)
{
    const tonegrid::TColorRGB Before = SliderColor();
    ShowColor(Color);
    emit ColourTaken(SliderColor());
    emit ColourSettled(Before, SliderColor());
}

// Puts the hex code shown by Label8 on the clipboard as plain text, replacing
// whatever the clipboard held. Its page is built for it if it is not yet.
void THBForm::Button5Click(QObject* /*Sender*/)
{
    EnsurePage(Notebook2, 1);
    CopyToClipboard(Label8->Caption());
}

void THBForm::CopyToClipboard(const QString& Text, const QString& What)
{
    CopyText(Text);
    CopyStatus->Announce(CopiedMessage(What.isEmpty() ? Text : What));
}

// The About message in the simple message box, captioned with the
// application title.
void THBForm::Button2Click(QObject* /*Sender*/) { ShowMessage(AboutText()); }

// Opens the download page in the desktop's web browser; a failure is ignored.
void THBForm::Button3Click(QObject* /*Sender*/)
{
    QDesktopServices::openUrl(QUrl(QStringLiteral(HUEBENCH_DOWNLOAD_URL)));
}
