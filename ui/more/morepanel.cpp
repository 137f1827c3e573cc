#include "ui/more/morepanel.h"

#include <QAction>
#include <QToolButton>
#include "ui/more/contrasttab.h"
#include "ui/window/hbform.h"
#include "ui/screenpick.h"
#include "ui/more/palettetab.h"
#include "ui/more/spacestab.h"
#include "ui/more/visiontab.h"

TMorePanel::TMorePanel(QWidget* parent, THBForm& form) : QTabWidget(parent), form_(form)
{
    setObjectName(QStringLiteral("MorePanel"));
    setAccessibleName(QStringLiteral("More"));
    spaces_ = new TSpacesTab(this, form);
    contrast_ = new TContrastTab(this, form);
    vision_ = new TVisionTab(this);
    palette_ = new TPaletteTab(this, form);
    addTab(spaces_, QStringLiteral("&Spaces"));
    addTab(contrast_, QStringLiteral("Co&ntrast"));
    addTab(vision_, QStringLiteral("&Vision"));
    addTab(palette_, QStringLiteral("&Palette"));
    setTabToolTip(0, QStringLiteral("The colour in today's CSS forms"));
    setTabToolTip(1, QStringLiteral("The colour as text on a background: WCAG and APCA contrast"));
    setTabToolTip(2, QStringLiteral("The colour as seen with colour-vision deficiencies"));
    setTabToolTip(3, QStringLiteral("The colours you settled on, and your palettes"));
    // "Pick…" in the tab bar's corner, beside the tabs whatever their number.
    if (form.ScreenPick) {
        auto* pick = new QToolButton(this);
        pick->setObjectName(QStringLiteral("PickButton"));
        pick->setText(QStringLiteral("Pick\u2026"));
        pick->setToolTip(form.ScreenPick->Action()->toolTip());
        pick->setAccessibleName(QStringLiteral("Pick from screen"));
        connect(pick, &QToolButton::clicked, form.ScreenPick, &TScreenPick::Pick);
        setCornerWidget(pick, Qt::TopRightCorner);
    }

    connect(&form, &THBForm::ColourShown, this, [this](tonegrid::TColorRGB colour) {
        if (!isHidden()) Show(colour);
    });
    // The palettes are read when first looked at.
    connect(this, &QTabWidget::currentChanged, this, [this] {
        if (!isHidden() && currentWidget() == palette_) palette_->Look();
    });
    connect(contrast_, &TContrastTab::BackgroundChanged, this,
            [this] { vision_->Show(CurrentColour(form_), contrast_->Background()); });
}

tonegrid::TColorRGB TMorePanel::CurrentColour(const THBForm& form)
{
    return {static_cast<std::uint8_t>(form.TrackBar1->Position()),
            static_cast<std::uint8_t>(form.TrackBar2->Position()),
            static_cast<std::uint8_t>(form.TrackBar3->Position())};
}

void TMorePanel::Refresh()
{
    Show(CurrentColour(form_));
    if (currentWidget() == palette_) palette_->Look();
}

void TMorePanel::Show(tonegrid::TColorRGB colour)
{
    spaces_->Show(colour);
    contrast_->Show(colour);
    vision_->Show(colour, contrast_->Background());
}
