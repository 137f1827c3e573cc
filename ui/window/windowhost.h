#pragma once
// The main window as the host of the "More" panel and the shared pieces
// (colourhost.h): each call goes to THBForm and the parts it owns, and the
// window's colour signals are passed on.
#include "ui/colourhost.h"

class THBForm;

class TWindowHost final : public TColourHost {
public:
    // The window owns the object.
    explicit TWindowHost(THBForm& form);

    tonegrid::TColorRGB CurrentColour() const override;
    void TakeColour(tonegrid::TColorRGB colour) override;
    void ShowNotice(const QString& text) override;
    void Announce(const QString& text) override;
    void CopyToClipboard(const QString& text, const QString& what) override;
    TUndoList& Undo() override;
    TColourHistory& History() override;
    QAction* PasteAction() const override;
    QAction* PickAction() const override;

private:
    THBForm& form_;
};
