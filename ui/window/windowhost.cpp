/*
 * Relays the form's three colour signals as its own and answers each request from the form at the
 * moment of the call, keeping no copy of the colour or of anything else.
 */
#include "ui/window/windowhost.h"

#include "forms/livestatus.h"
#include "ui/colourtransfer.h"
#include "ui/notice.h"
#include "ui/screenpick.h"
#include "ui/window/hbform.h"

TWindowHost::TWindowHost(THBForm& form) : TColourHost(&form), form_(form)
{
    setObjectName(QStringLiteral("ColourHost"));
    // Signal joined to signal: whatever listens to this host hears the form's emission without a
    // slot in between.
    connect(&form, &THBForm::ColourShown, this, &TColourHost::ColourShown);
    connect(&form, &THBForm::ColourTaken, this, &TColourHost::ColourTaken);
    connect(&form, &THBForm::ColourSettled, this, &TColourHost::ColourSettled);
}

tonegrid::TColorRGB TWindowHost::CurrentColour() const { return form_.SliderColor(); }

void TWindowHost::TakeColour(tonegrid::TColorRGB colour) { form_.TakeColour(colour); }

void TWindowHost::ShowNotice(const QString& text) { form_.ColourTransfer->Notice()->Show(text); }

void TWindowHost::Announce(const QString& text) { form_.CopyStatus->Announce(text); }

void TWindowHost::CopyToClipboard(const QString& text, const QString& what)
{
    form_.CopyToClipboard(text, what);
}

// The form's pointer is dereferenced unchecked, so the list must exist before the first call.
TUndoList& TWindowHost::Undo() { return *form_.UndoList; }

TColourHistory& TWindowHost::History() { return *form_.History; }

QAction* TWindowHost::PasteAction() const { return form_.ColourTransfer->PasteAction(); }

// Null while the form has no ScreenPick, so callers must test the result.
QAction* TWindowHost::PickAction() const { return form_.ScreenPick ? form_.ScreenPick->Action() : nullptr; }
