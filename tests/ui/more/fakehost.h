#pragma once
// A host for the "More" panel's tests in place of the main window.
#include <utility>
#include <vector>
#include <QAction>
#include <QString>
#include "forms/form.h"
#include "ui/colourhistory.h"
#include "ui/colourhost.h"
#include "ui/undolist.h"

// As little of a window as the panel needs: a bare form for the actions,
// the colour in a member, the real undo list and history, and a record of
// the colours taken, the notices shown and the texts copied.
class FakeHost final : public TColourHost {
public:
    FakeHost() : undo_(window_), history_(window_, *this), paste_(QStringLiteral("Paste")) {}

    tonegrid::TColorRGB CurrentColour() const override { return colour_; }
    // What the window does: shows the colour, then counts it as settled.
    void TakeColour(tonegrid::TColorRGB colour) override
    {
        taken.push_back(colour);
        const tonegrid::TColorRGB before = std::exchange(colour_, colour);
        emit ColourShown(colour);
        emit ColourTaken(colour);
        emit ColourSettled(before, colour);
    }
    void ShowNotice(const QString& text) override { notices.push_back(text); }
    void Announce(const QString&) override {}
    void CopyToClipboard(const QString& text, const QString&) override { copied.push_back(text); }
    TUndoList& Undo() override { return undo_; }
    TColourHistory& History() override { return history_; }
    QAction* PasteAction() const override { return &paste_; }
    QAction* PickAction() const override { return nullptr; }

    TForm& Window() { return window_; }
    // Shown without being taken, as a slider moved by the user is.
    void Show(tonegrid::TColorRGB colour)
    {
        colour_ = colour;
        emit ColourShown(colour);
    }

    std::vector<tonegrid::TColorRGB> taken;
    std::vector<QString> notices;
    std::vector<QString> copied;

private:
    TForm window_;
    TUndoList undo_;
    TColourHistory history_;
    mutable QAction paste_;
    tonegrid::TColorRGB colour_{0, 0, 0};
};
