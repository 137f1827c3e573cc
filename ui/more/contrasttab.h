#pragma once
// The "Contrast" tab of the "More" panel: the current colour as text on a
// second colour, the background (white at first; set by a paste or drop on
// the sample, by its own entry field, by "Swap" or picked from the screen);
// WCAG 2.2's ratio with its pass marks and APCA's Lc, each with a copy menu;
// a target the user chooses (a WCAG mark or an APCA Lc), a verdict in
// words, and "Make it pass", which aims at the target and is undone with
// Ctrl+Z.
#include <vector>
#include <QWidget>
#include "colour/contrast.h"
#include "colour/palettecheck.h"
#include "colour/tonegrid.h"

class QAction;
class QComboBox;
class QLabel;
class QLineEdit;
class QMenu;
class QMimeData;
class QPushButton;
class TColourHost;
class TSwatch;

// What a mark's result reads: "✓ pass" or "✗ fail".
QString MarkText(bool passes);
// The mark's name as the tab shows it: "AA normal text".
QString MarkName(tonegrid::contrast::Mark mark);

class TContrastTab : public QWidget {
    Q_OBJECT
public:
    TContrastTab(QWidget* parent, TColourHost& host);

    void Show(tonegrid::TColorRGB colour);
    tonegrid::TColorRGB Background() const { return background_; }
    void SetBackground(tonegrid::TColorRGB background);
    // Takes the background a payload brings, as a paste does; without one the
    // window's notice says why and it returns false.
    bool TakeBackground(const QMimeData* data);

    // What "Make it pass" aims at and the verdict measures against
    // (AA normal text at first).
    tonegrid::design::Target Target() const { return target_; }
    void SetTarget(tonegrid::design::Target target);

    // The text colour nearest in OKLCH lightness that reaches the target,
    // in one step the window's undo action takes back. Where no lightness
    // reaches it, the notice says so.
    void MakeItPass();
    // Picks the background from the screen.
    void PickBackground();
    void Swap();
    // The window's undo action (TUndoList), which takes "Make it pass" back.
    QAction* UndoAction() const;

    // The figures as text: one "name<TAB>value" line each (the ratio, the
    // marks, APCA's Lc), as the tab shows them; lines joined by "\n".
    QString FiguresTable() const;
    // Fills the copy menu of a figure: "Copy", "Copy all values", then the
    // window's "Paste"; false for a widget without one.
    bool FillMenu(QMenu& menu, QWidget* figure) const;

signals:
    void BackgroundChanged(tonegrid::TColorRGB background);
    void TargetChanged(tonegrid::design::Target target);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    TColourHost& host_;
    tonegrid::TColorRGB colour_{0, 0, 0};
    tonegrid::TColorRGB background_{255, 255, 255};
    tonegrid::design::Target target_ = tonegrid::design::Target::AaNormal;
    TSwatch* sample_;
    QLineEdit* backgroundField_;
    QLabel* ratio_;
    std::vector<QLabel*> marks_;  // in the order of tonegrid::contrast::PassMarks
    QLabel* apca_;
    // Each figure with the label that names it, top to bottom.
    std::vector<std::pair<QLabel*, QLabel*>> figures_;
    QComboBox* targetBox_;
    QLabel* verdict_;
    QPushButton* makeItPass_;
};
