#pragma once
// The "Generate" tab of the "More" panel: colours made from the window's
// colour in three sections, each a row of swatches: a harmony (its spread
// for analogous and split-complementary), a scale (tints, shades or tones of
// N steps, or the design-system scale 50..950) and a blend to a second
// colour (typed, pasted or dropped) in a chosen color-mix() space and hue
// method. A swatch clicked (or Enter, Space) becomes the window's colour as
// one undo step; it drags out and has the copy menu. Each section's buttons
// act on that section's colours: a new palette of them, or a copy as CSS
// variables or as design tokens. Its controls are made when the tab is
// first shown, and the swatches follow the colour only while it is shown.
#include <array>
#include <QScrollArea>
#include "colour/tonegrid.h"
#include "ui/more/colourtokens.h"

class QComboBox;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QMimeData;
class QSpinBox;
class TColourHost;
class TSwatchList;

class TGenerateTab : public QScrollArea {
    Q_OBJECT
public:
    TGenerateTab(QWidget* parent, TColourHost& host);

    // Follows the window's colour; while hidden it only remembers it.
    void Show(tonegrid::TColorRGB colour);

    enum class Section { Harmony, Scale, Blend };
    // The colours a section shows, named by step, its swatches, and the name
    // of a palette made of them ("Triadic #3366CC"). The controls are made
    // first if the tab was not shown yet.
    const TColourSet& Set(Section section);
    TSwatchList* Swatches(Section section);
    QString PaletteName(Section section);

    // What the section's buttons do.
    void AddToNewPalette(Section section);
    void CopyCss(Section section);
    void CopyTokens(Section section);

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct SectionView {
        TColourSet set;
        QString paletteName;
        TSwatchList* list = nullptr;
    };
    SectionView& View(Section section) { return sections_[static_cast<std::size_t>(section)]; }

    void Build();
    // A section's swatches, and its buttons at the end of a row.
    TSwatchList* SectionSwatches(Section section, QWidget* parent);
    void AddButtons(Section section, QHBoxLayout& row);
    void Refresh();
    void MakeHarmony();
    void MakeScale();
    void MakeBlend();
    void ShowSet(Section section, TColourSet set, const QString& paletteName);
    // Copies the section's colours in a format; `what` names it, %1 the section.
    void Copy(Section section, std::string (*format)(const TColourSet&), const QString& what);
    // The second colour from a drop or a paste; a payload without one says why.
    void TakeSecond(const QMimeData* data);
    void OpenMenu(TSwatchList& list, int row, const QPoint& at);

    TColourHost& host_;
    tonegrid::TColorRGB colour_{0, 0, 0};
    bool built_ = false;
    bool stale_ = true;  // the colour changed while hidden
    std::array<SectionView, 3> sections_;
    QComboBox* harmony_ = nullptr;
    QSpinBox* spread_ = nullptr;
    QComboBox* scale_ = nullptr;
    QSpinBox* scaleSteps_ = nullptr;
    QLineEdit* second_ = nullptr;
    QSpinBox* blendSteps_ = nullptr;
    QComboBox* space_ = nullptr;
    QComboBox* hue_ = nullptr;
    QLabel* blendNote_ = nullptr;
};
