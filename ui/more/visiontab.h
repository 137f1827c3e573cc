#pragma once
// The "Vision" tab of the "More" panel: the current colour, and as text on
// the contrast tab's background, as seen with protan, deutan and tritan
// deficiencies of the chosen severity (100 % at first) and with
// achromatopsia, each with a verdict in words on whether the text stays
// readable or at least distinguishable; and the colour's nearest names.
#include <vector>
#include <QWidget>
#include "colour/tonegrid.h"
#include "colour/vision.h"

class QLabel;
class QSlider;
class TSwatch;

class TVisionTab : public QWidget {
    Q_OBJECT
public:
    explicit TVisionTab(QWidget* parent);

    void Show(tonegrid::TColorRGB colour, tonegrid::TColorRGB background);
    // The swatch of a deficiency; its band is the colour as seen with it.
    TSwatch* Swatch(tonegrid::vision::Deficiency deficiency) const;
    // The verdict under that swatch.
    QLabel* Verdict(tonegrid::vision::Deficiency deficiency) const;
    QSlider* Severity() const { return severity_; }

private:
    void Refresh();

    tonegrid::TColorRGB colour_{0, 0, 0};
    tonegrid::TColorRGB background_{255, 255, 255};
    QSlider* severity_;
    QLabel* severityValue_;
    TSwatch* normal_;
    std::vector<TSwatch*> swatches_;  // in the order of tonegrid::vision::Deficiencies
    std::vector<QLabel*> verdicts_;  // the same order
    QLabel* names_;
};
