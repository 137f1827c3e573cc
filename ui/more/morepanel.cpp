/*
 * Wires the tabs to the host and to each other. A colour comes in either through the host's
 * ColourShown signal or through Refresh(), and both end in Show(), which hands it to the tabs that
 * depend on it. The contrast tab also feeds two others: its background goes to the vision tab, and
 * its target is what palette checks are held against.
 */
#include "ui/more/morepanel.h"

#include <QAction>
#include <QToolButton>
#include "ui/colourhost.h"
#include "ui/more/contrasttab.h"
#include "ui/more/generatetab.h"
#include "ui/more/palettetab.h"
#include "ui/more/spacestab.h"
#include "ui/more/visiontab.h"

// The order of the table below fixes the tab indexes. TMoreSwitch remembers the current tab by
// index and clamps it to the size of MoreTabKeys, so a tab added or moved here has to be matched
// there.
TMorePanel::TMorePanel(QWidget* parent, TColourHost& host) : QTabWidget(parent), host_(host)
{
    setObjectName(QStringLiteral("MorePanel"));
    setAccessibleName(tr("More"));
    spaces_ = new TSpacesTab(this, host);
    contrast_ = new TContrastTab(this, host);
    vision_ = new TVisionTab(this);
    palette_ = new TPaletteTab(this, host);
    generate_ = new TGenerateTab(this, host);
    // clang-format off
    const struct { QWidget* tab; QString title; QString tip; } tabs[] = {
        {spaces_, tr("&Spaces"), tr("The colour in today's CSS forms")},
        {contrast_, tr("Co&ntrast"), tr("The colour as text on a background: WCAG and APCA contrast")},
        {vision_, tr("&Vision"), tr("The colour as seen with colour-vision deficiencies")},
        {palette_, tr("&Palette"), tr("The colours you settled on, and your palettes")},
        {generate_, tr("&Generate"), tr("Harmonies, scales and blends made from the colour")},
    };
    // clang-format on
    for (const auto& t : tabs) setTabToolTip(addTab(t.tab, t.title), t.tip);
    // "Pick…" in the tab bar's corner, beside the tabs whatever their number.
    if (QAction* pickAction = host.PickAction()) {
        // A host without a pick action gets no button. The click triggers the host's own action;
        // the tooltip is copied once, so a later change to the action's does not reach the button.
        auto* pick = new QToolButton(this);
        pick->setObjectName(QStringLiteral("PickButton"));
        pick->setText(tr("Pick\u2026"));
        pick->setToolTip(pickAction->toolTip());
        pick->setAccessibleName(tr("Pick from screen"));
        connect(pick, &QToolButton::clicked, pickAction, &QAction::trigger);
        setCornerWidget(pick, Qt::TopRightCorner);
    }

    // isHidden() asks about the panel itself, not its ancestors: an open panel keeps following the
    // colour while its window is not visible.
    connect(&host, &TColourHost::ColourShown, this, [this](tonegrid::TColorRGB colour) {
        if (!isHidden()) Show(colour);
    });
    // The palettes are read when first looked at.
    connect(this, &QTabWidget::currentChanged, this, [this] {
        // A tab change while the panel is hidden reads nothing; Refresh() makes up for it.
        if (!isHidden() && currentWidget() == palette_) palette_->Look();
    });
    // A callback rather than a copied value, so each check starts from the target chosen at that
    // moment.
    palette_->CheckTarget = [this] { return contrast_->Target(); };
    connect(contrast_, &TContrastTab::BackgroundChanged, this,
            [this] { vision_->Show(host_.CurrentColour(), contrast_->Background()); });
}

void TMorePanel::Refresh()
{
    Show(host_.CurrentColour());
    // Reopening on the same tab emits no currentChanged, so the palettes have to be looked at from
    // here.
    if (currentWidget() == palette_) palette_->Look();
}

void TMorePanel::Show(tonegrid::TColorRGB colour)
{
    spaces_->Show(colour);
    contrast_->Show(colour);
    vision_->Show(colour, contrast_->Background());
    generate_->Show(colour);
}
