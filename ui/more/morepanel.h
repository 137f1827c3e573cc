#pragma once
// TMorePanel: the "More" panel under the window's classic client area, with
// the tabs "Spaces", "Contrast", "Vision", "Palette" and "Generate". Built when
// first opened. It follows the window's colour while open, and catches up when
// opened again; "Generate" makes its swatches only while it is shown.
#include <QTabWidget>
#include "colour/tonegrid.h"

class TColourHost;
class TSpacesTab;
class TContrastTab;
class TVisionTab;
class TPaletteTab;
class TGenerateTab;

class TMorePanel : public QTabWidget {
    Q_OBJECT
public:
    TMorePanel(QWidget* parent, TColourHost& host);

    TSpacesTab* Spaces() const { return spaces_; }
    TContrastTab* Contrast() const { return contrast_; }
    TVisionTab* Vision() const { return vision_; }
    TPaletteTab* Palette() const { return palette_; }
    TGenerateTab* Generate() const { return generate_; }

    // Brings every tab to the window's colour (when the panel is opened).
    void Refresh();

private:
    void Show(tonegrid::TColorRGB colour);

    TColourHost& host_;
    TSpacesTab* spaces_;
    TContrastTab* contrast_;
    TVisionTab* vision_;
    TPaletteTab* palette_;
    TGenerateTab* generate_;
};
