#include "ui/more/moreswitch.h"

#include <QCoreApplication>
#include <algorithm>
#include <QAction>
#include <QScreen>
#include <QWindow>
#include "forms/controls.h"
#include "forms/form.h"
#include "ui/colourhost.h"
#include "ui/more/contrasttab.h"
#include "ui/more/morepanel.h"
#include "ui/more/panelsettings.h"

namespace {

// In the free space of the right-hand column, over "Visit WWW pages" and in
// line with "Close", as high as the buttons around it.
constexpr QRect ButtonPlace{768, 168, 73, 25};

//: Button that opens the panel under the window; the arrow shows it opens.
QString MoreCaption() { return QCoreApplication::translate("TMoreSwitch", "More \u25BE"); }
QString LessCaption() { return QCoreApplication::translate("TMoreSwitch", "Less \u25B4"); }

}  // namespace

QPoint KeptOnScreen(const QRect& frame, const QRect& area)
{
    const int overhang = frame.bottom() - area.bottom();
    if (overhang <= 0) return frame.topLeft();
    return {frame.x(), std::max(area.top(), frame.y() - overhang)};
}

TMoreSwitch::TMoreSwitch(TForm& window, TColourHost& host, QSize classic)
    : QObject(&window), window_(window), host_(host), classic_(classic)
{
    setObjectName(QStringLiteral("MoreSwitch"));
    toggle_ = new QAction(tr("More"), &window);
    toggle_->setObjectName(QStringLiteral("MoreAction"));
    toggle_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_M));
    toggle_->setShortcutContext(Qt::WindowShortcut);
    window.addAction(toggle_);
    connect(toggle_, &QAction::triggered, this, &TMoreSwitch::Toggle);

    button_ = new TButton(window.ClientArea());
    button_->setObjectName(QStringLiteral("MoreButton"));
    button_->setGeometry(ButtonPlace);
    button_->SetCaption(MoreCaption());
    button_->SetHint(tr("Colour forms, contrast, colour vision and palettes (%1)")
                         .arg(toggle_->shortcut().toString(QKeySequence::NativeText)));
    button_->setAccessibleName(tr("More"));
    button_->OnClick = [this](QObject*) { Toggle(); };
}

TMorePanel* TMoreSwitch::BuildPanel()
{
    if (panel_) return panel_;
    panel_ = new TMorePanel(window_.ClientArea(), host_);
    panel_->setGeometry(0, classic_.height(), classic_.width(), MorePanelHeight);
    panel_->setCurrentIndex(tab_);
    if (background_) panel_->Contrast()->SetBackground(*background_);
    if (target_) panel_->Contrast()->SetTarget(*target_);
    connect(panel_, &QTabWidget::currentChanged, this, [this](int index) {
        tab_ = index;
        Save();
    });
    connect(panel_->Contrast(), &TContrastTab::BackgroundChanged, this,
            [this](tonegrid::TColorRGB background) {
                if (background_ == background) return;
                background_ = background;
                Save();
            });
    connect(panel_->Contrast(), &TContrastTab::TargetChanged, this, [this](tonegrid::design::Target target) {
        if (target_ == target) return;
        target_ = target;
        Save();
    });
    return panel_;
}

void TMoreSwitch::Apply(bool open)
{
    open_ = open;
    if (open) BuildPanel();
    // The window grows or shrinks at its bottom: its frame keeps its place.
    const QPoint place = window_.frameGeometry().topLeft();
    window_.SetClientSize(classic_.width(), classic_.height() + (open ? MorePanelHeight : 0));
    if (panel_) panel_->setVisible(open);
    if (open) panel_->Refresh();
    button_->SetCaption(open ? LessCaption() : MoreCaption());
    button_->setAccessibleName(open ? tr("Less") : tr("More"));
    if (!window_.isVisible() || !window_.windowHandle()) return;
    QRect frame = window_.frameGeometry();
    frame.moveTopLeft(place);
    if (QScreen* screen = window_.screen(); screen && open)
        frame.moveTopLeft(KeptOnScreen(frame, screen->availableGeometry()));
    // Placed through the window itself: a window manager may move a window
    // whose fixed size changes (openbox puts it in the corner), while Qt
    // still believes it where it was, so that a move() to there does nothing.
    window_.windowHandle()->setFramePosition(frame.topLeft());
}

void TMoreSwitch::SetOpen(bool open)
{
    if (open == open_) return;
    Apply(open);
    Save();
}

void TMoreSwitch::Restore(const TPanelSettings& settings)
{
    tab_ = std::clamp(settings.tab, 0, static_cast<int>(MoreTabKeys.size()) - 1);
    if (panel_) panel_->setCurrentIndex(tab_);
    background_ = settings.background;
    if (panel_ && background_) panel_->Contrast()->SetBackground(*background_);
    target_ = settings.target;
    if (panel_ && target_) panel_->Contrast()->SetTarget(*target_);
    if (settings.open != open_) Apply(settings.open);
}

TPanelSettings TMoreSwitch::Settings() const { return {open_, tab_, {}, background_, target_}; }

// A settings file that cannot be written is said in the notice; the panel
// works on as it is.
void TMoreSwitch::Save() const
{
    if (WritePanelSettings(Settings())) return;
    host_.ShowNotice(tr("The settings file %1 could not be written").arg(PanelSettingsPath()));
}
