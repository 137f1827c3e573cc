#pragma once
// TColourHost: what the "More" panel, its tabs and the pieces the window
// shares with them ask of the window, and all they know of it: the current
// colour, to read, to take as one settled change and to hear of; the
// notice and the screen readers' announcements; the clipboard; the undo
// list; the colour history with the palette store; and the window-wide
// actions their menus offer. The main window's TWindowHost implements it
// (window/windowhost.h); a test may stand in with a host of its own.
#include <QObject>
#include <QString>
#include "colour/tonegrid.h"

class QAction;
class TColourHistory;
class TUndoList;

class TColourHost : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    // The colour the window shows now.
    virtual tonegrid::TColorRGB CurrentColour() const = 0;
    // Shows `colour` as a colour the user settled on: one step of the undo
    // history and the colour history (ColourTaken, ColourSettled).
    virtual void TakeColour(tonegrid::TColorRGB colour) = 0;

    // A short message in the window's notice (announced as it shows).
    virtual void ShowNotice(const QString& text) = 0;
    // A message for screen readers only, never drawn.
    virtual void Announce(const QString& text) = 0;
    // Puts `text` on the clipboard and announces "Copied <what>" (the text
    // itself when `what` is empty).
    virtual void CopyToClipboard(const QString& text, const QString& what = QString()) = 0;

    // The window's one undo history (Ctrl+Z).
    virtual TUndoList& Undo() = 0;
    // The colours settled on, the palettes and their store.
    virtual TColourHistory& History() = 0;
    // The window's "Paste", which every copy menu ends with.
    virtual QAction* PasteAction() const = 0;
    // The window's "Pick from screen"; null where there is none.
    virtual QAction* PickAction() const = 0;

signals:
    // The window shows `colour` (every change, each step of a drag too).
    void ColourShown(tonegrid::TColorRGB colour);
    // TakeColour has shown `colour`.
    void ColourTaken(tonegrid::TColorRGB colour);
    // The same, with the colour shown before (for the undo history).
    void ColourSettled(tonegrid::TColorRGB from, tonegrid::TColorRGB to);
};
