#include "ui/more/morepanel.h"

#include <QAction>
#include <QToolButton>
#include "ui/colourhost.h"
#include "ui/more/contrasttab.h"
#include "ui/more/palettetab.h"
#include "ui/more/spacestab.h"
#include "ui/more/visiontab.h"

TMorePanel::TMorePanel(QWidget* parent, TColourHost& host) : QTabWidget(parent), host_(host)
{
    setObjectName(QStringLiteral("MorePanel"));
    setAccessibleName(QStringLiteral("More"));
    spaces_ = new TSpacesTab(this, host);
    contrast_ = new TContrastTab(this, host);
    vision_ = new TVisionTab(this);
    palette_ = new TPaletteTab(this, host);
    addTab(spaces_, QStringLiteral("&Spaces"));
    addTab(contrast_, QStringLiteral("Co&ntrast"));
    addTab(vision_, QStringLiteral("&Vision"));
    addTab(palette_, QStringLiteral("&Palette"));
    setTabToolTip(0, QStringLiteral("The colour in today's CSS forms"));
    setTabToolTip(1, QStringLiteral("The colour as text on a background: WCAG and APCA contrast"));
    setTabToolTip(2, QStringLiteral("The colour as seen with colour-vision deficiencies"));
    setTabToolTip(3, QStringLiteral("The colours you settled on, and your palettes"));
    // "Pick…" in the tab bar's corner, beside the tabs whatever their number.
    if (QAction* pickAction = host.PickAction()) {
        auto* pick = new QToolButton(this);
        pick->setObjectName(QStringLiteral("PickButton"));
        pick->setText(QStringLiteral("Pick\u2026"));
        pick->setToolTip(pickAction->toolTip());
        pick->setAccessibleName(QStringLiteral("Pick from screen"));
        connect(pick, &QToolButton::clicked, pickAction, &QAction::trigger);
        setCornerWidget(pick, Qt::TopRightCorner);
    }

    connect(&host, &TColourHost::ColourShown, this, [this](tonegrid::TColorRGB colour) {
        if (!isHidden()) Show(colour);
    });
    // The palettes are read when first looked at.
    connect(this, &QTabWidget::currentChanged, this, [this] {
        if (!isHidden() && currentWidget() == palette_) palette_->Look();
    });
    palette_->CheckTarget = [this] { return contrast_->Target(); };
    connect(contrast_, &TContrastTab::BackgroundChanged, this,
            [this] { vision_->Show(host_.CurrentColour(), contrast_->Background()); });
}

void TMorePanel::Refresh()
{
    Show(host_.CurrentColour());
    if (currentWidget() == palette_) palette_->Look();
}

void TMorePanel::Show(tonegrid::TColorRGB colour)
{
    spaces_->Show(colour);
    contrast_->Show(colour);
    vision_->Show(colour, contrast_->Background());
}
