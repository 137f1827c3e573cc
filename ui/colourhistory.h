#pragma once
// TColourHistory: which colours the user settles on, and the store they go
// to. Settled: a colour the window takes (paste, drop, the colour dialog, a
// typed value, a pick from the screen, a swatch clicked: TakeColour),
// a slider released after a drag or a click on its track, and a slider
// moved by keys or the wheel once it has been quiet for QuietTime. Not
// settled: each step of a drag, the colour of the command line. The history
// only listens: the window behaves as it would without it.
// The store (palette::Store) is read on first need, never at start-up: the
// first settled colour or the first look at the palettes. Its notices go to
// the window's notice and to screen readers; it is read again whenever the
// window is activated (another window may have changed it).
// The window's "Add current colour" (Ctrl+D) lives here too, with the
// palette it adds to (the one the "Palette" tab shows).
#include <memory>
#include <set>
#include <string>
#include <QObject>
#include <QString>
#include <QTimer>
#include "colour/tonegrid.h"

class QAction;
class TColourHost;
class TForm;
namespace palette {
class Store;
}

class TColourHistory : public QObject {
    Q_OBJECT
public:
    // Milliseconds a slider moved by keys or the wheel must be still.
    static constexpr int QuietTime = 600;

    // Watches the sliders of `window` and hears of the colours `host`
    // takes; the window owns the object.
    TColourHistory(TForm& window, TColourHost& host);
    ~TColourHistory() override;

    // The store, read when first asked for.
    palette::Store& Store();
    bool StoreRead() const { return store_ != nullptr; }

    // Puts `colour` at the front of the history.
    void Settle(tonegrid::TColorRGB colour);
    // Names the next settled colour change in the undo history ("Undo
    // <what>"); by default it is "colour #RRGGBB".
    void NameNextStep(const QString& what);
    // Watches the sliders of pages built since.
    void Watch();
    void SetQuietTime(int milliseconds) { quiet_.setInterval(milliseconds); }

    // The palette colours are added to: the chosen one while it exists, else
    // the first; empty when there is none.
    std::string ChosenPalette();
    void ChoosePalette(const std::string& id);
    // The chosen palette, made ("My colours") when there is none.
    std::string PaletteToAddTo();

    // Ctrl+D: the window's colour to the end of the chosen palette.
    QAction* AddAction() const { return add_; }
    void AddCurrentColour();

signals:
    // The store has just been read (once).
    void StoreReady();
    // Another palette was chosen.
    void ChosenChanged();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void SettleIfChangedFrom(tonegrid::TColorRGB before);
    // A settled change of the window's colour: one step of the undo history.
    void Step(tonegrid::TColorRGB from, tonegrid::TColorRGB to);
    void Told(const QString& message);

    TForm& window_;
    TColourHost& host_;
    std::unique_ptr<palette::Store> store_;
    std::set<const QObject*> watched_;
    // The slider under a left press, and the colour before it.
    const QObject* pressed_ = nullptr;
    tonegrid::TColorRGB beforePress_{};
    // Keys and wheel: the colour before the first of a run of steps.
    QTimer quiet_;
    tonegrid::TColorRGB beforeSteps_{};
    QString nextStep_;
    std::string chosen_;
    QAction* add_;
};
