#pragma once
// The "More ▾" / "Less ▴" button of the window (Ctrl+M) and what it does:
// opening grows the window downward by the "More" panel, built on first
// opening; the classic part stays where it is on screen, and a window that
// would reach below the screen moves up. Closing shrinks it back. Open or
// closed and the tab are written to the settings file (panelsettings.h).
#include <QObject>
#include <QPoint>
#include <QRect>
#include <QSize>
#include "ui/more/panelsettings.h"

class QAction;
class TButton;
class TColourHost;
class TForm;
class TMorePanel;

// Height of the panel in the window's pixels.
inline constexpr int MorePanelHeight = 210;

// The top-left corner that keeps a window of frame `frame` inside `area`
// vertically: moved up as far as its bottom overhangs, never above the area.
QPoint KeptOnScreen(const QRect& frame, const QRect& area);

class TMoreSwitch : public QObject {
    Q_OBJECT
public:
    // Adds the button and its shortcut to `window`, whose client area is
    // `classic` without the panel, which opens under it; the panel's tabs
    // talk to `host`. The window owns the object: it is the one whose size
    // and place opening and closing change.
    TMoreSwitch(TForm& window, TColourHost& host, QSize classic);

    TButton* Button() const { return button_; }
    QAction* ToggleAction() const { return toggle_; }
    bool IsOpen() const { return open_; }
    // The panel, or null while it was never opened.
    TMorePanel* Panel() const { return panel_; }

    // Opens or closes the panel and writes the settings.
    void SetOpen(bool open);
    void Toggle() { SetOpen(!open_); }
    // The settings of an earlier run: the tab, and open or closed (nothing
    // is written).
    void Restore(const TPanelSettings& settings);
    TPanelSettings Settings() const;

private:
    void Apply(bool open);
    void Save() const;
    TMorePanel* BuildPanel();

    TForm& window_;
    TColourHost& host_;
    QSize classic_;
    TButton* button_;
    QAction* toggle_;
    TMorePanel* panel_ = nullptr;
    bool open_ = false;
    int tab_ = 0;
    std::optional<tonegrid::TColorRGB> background_;  // the contrast tab's, once set
    std::optional<tonegrid::design::Target> target_;  // the contrast tab's, once chosen
};
