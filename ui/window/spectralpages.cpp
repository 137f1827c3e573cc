// The wavelength and black-body temperature pages. No colour sets their
// sliders; a change here brings the model pages to the new colour.
#include "ui/window/hbform.h"

using namespace tonegrid;

void THBForm::TrackBar21Change(QObject* /*Sender*/)
{
    Label64->SetCaption(QString::number(TrackBar21->Position()));
    DisplayRGB(WavelengthToRGB(static_cast<double>(TrackBar21->Position()), DefaultGamma));
    ShowOnModelPages(TModelPage::None);
}

void THBForm::TrackBar22Change(QObject* /*Sender*/)
{
    Label76->SetCaption(QString::number(TrackBar22->Position()));
    DisplayRGB(BlackBodyToRGB(static_cast<double>(TrackBar22->Position()), DefaultGamma));
    ShowOnModelPages(TModelPage::None);
}
