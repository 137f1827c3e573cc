#pragma once
// TPaletteCheckView: a palette checked as a whole, opened from the
// "Palette" tab. A grid of every pair of its colours, the row's colour as
// text on the column's as background, each cell with a sample in those two
// colours, the WCAG ratio, the APCA Lc and whether the chosen target is
// reached; under it the pairs that a colour-vision deficiency makes hard to
// tell apart, each with both colours; and a summary line.
#include <QDialog>
#include "colour/palettecheck.h"
#include "palette/palette.h"

class QComboBox;
class QLabel;
class QListWidget;
class QTableWidget;

class TPaletteCheckView : public QDialog {
    Q_OBJECT
public:
    TPaletteCheckView(QWidget* parent, palette::Palette palette, tonegrid::design::Target target);

    tonegrid::design::Target Target() const { return target_; }
    void SetTarget(tonegrid::design::Target target);

    QTableWidget* Grid() const { return grid_; }
    QListWidget* Conflicts() const { return conflicts_; }
    QLabel* Summary() const { return summary_; }

private:
    void FillGrid();

    palette::Palette palette_;
    std::vector<tonegrid::TColorRGB> colours_;
    tonegrid::design::ContrastMatrix matrix_;
    std::vector<tonegrid::design::Conflict> found_;
    tonegrid::design::Target target_;
    QComboBox* targetBox_;
    QTableWidget* grid_;
    QListWidget* conflicts_;
    QLabel* summary_;
};
