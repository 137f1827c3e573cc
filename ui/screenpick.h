#pragma once
// Picking a colour from the screen: the X11 magnifier (screenpicker.h) or
// the desktop portal's own picker (pick/portalpick.h), chosen by the
// session, and the two places that start it: the window's "Pick from
// screen" (Ctrl+Shift+P, the colour panels' menus, the "More" panel's
// button) and `huebench --pick`.
#include <functional>
#include <QObject>
#include <QString>
#include "colour/tonegrid.h"

class QAction;
class QWidget;
class TColourHost;

enum class TPickerKind { Magnifier, Portal };

// HUEBENCH_PICKER's value "portal" or "x11" decides; otherwise (unset or
// any other value) the portal on Wayland (a platform name "wayland..."),
// the magnifier elsewhere.
TPickerKind ChoosePicker(const QString& setting, const QString& platformName);

struct TScreenPickResult {
    enum class Outcome { Picked, Cancelled, Failed };
    Outcome outcome = Outcome::Failed;
    tonegrid::TColorRGB colour{};  // when Picked
    QString message;  // when Failed: why, in one line
};

// Starts picking with the session's picker and returns at once. `done` is
// called exactly once, from the event loop, unless `context` is destroyed
// first (which also ends the picking).
void PickFromScreen(QObject* context, std::function<void(const TScreenPickResult&)> done);

// Picks a colour for one of the panel's own fields (the contrast
// background, a blend's second colour): `take` gets the picked colour; a
// failure is said in the host's notice; a cancel changes nothing.
void PickColourFor(QObject* context, TColourHost& host, std::function<void(tonegrid::TColorRGB)> take);

// huebench --pick: picks without the main window, prints the colour's hex
// code on standard output and returns 0; cancelled or failed, says so on
// standard error in one line and returns 1. Runs the event loop.
int PickOnCommandLine();

// The window's "Pick from screen": a picked colour is taken as a colour from
// the colour dialog is (TColourHost::TakeColour); a cancel or a failure is
// said in the window's notice and changes nothing.
class TScreenPick : public QObject {
    Q_OBJECT
public:
    // Adds the window-wide action to `window`, which owns the object.
    TScreenPick(QWidget& window, TColourHost& host);

    // "Pick from screen", Ctrl+Shift+P.
    QAction* Action() const { return action_; }
    bool Picking() const { return picking_; }
    // Starts picking, unless a pick is running.
    void Pick();

private:
    void Finish(const TScreenPickResult& result);

    TColourHost& host_;
    QAction* action_;
    bool picking_ = false;
};
