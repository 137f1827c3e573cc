/*
 * Puts a maximised child's icon and caption buttons into the two corners of the frame's menu bar.
 * Show() sets the child and installs or removes both corner widgets; button clicks and the choice
 * from the window menu both end in Command(), which performs WM_SYSCOMMAND on that child. The bar,
 * the two widgets and the child are held by QPointer, since each can be destroyed on its own.
 */
#include "forms/mdimenubar.h"
#include <QApplication>
#include <QCursor>
#include <QHBoxLayout>
#include <QMenuBar>
#include <QPainter>
#include <QStyle>
#include <QToolButton>
#include "forms/events.h"
#include "forms/form.h"
#include "forms/framecontrol.h"
#include "forms/nonclient.h"
#include "forms/sysmetrics.h"
#include "forms/windowmenu.h"

TMDICaptionButton::TMDICaptionButton(unsigned glyph, QWidget* parent) : QAbstractButton(parent), glyph_(glyph)
{
    setFocusPolicy(Qt::NoFocus);
}

QSize TMDICaptionButton::sizeHint() const
{
    return {GetSystemMetrics(SM_CXSIZE) - 2, GetSystemMetrics(SM_CYSIZE) - 4};
}

void TMDICaptionButton::paintEvent(QPaintEvent*)
{
    QPainter dc(this);
    // The glyph and the state flags share one value: a pressed close button draws
    // DFCS_CAPTIONCLOSE | DFCS_PUSHED.
    const unsigned state = glyph_ | (isDown() ? DFCS_PUSHED : 0u) | (isEnabled() ? 0u : DFCS_INACTIVE);
    DrawFrameControl(dc, TRect::FromQRect(rect()), DFC_CAPTION, state);
}

namespace {
struct TButtonKind {
    const char* Name;
    unsigned Glyph;
    std::intptr_t Command;
};
constexpr TButtonKind ButtonKinds[] = {
    {"MDIMinimizeButton", DFCS_CAPTIONMIN, SC_MINIMIZE},
    {"MDIRestoreButton", DFCS_CAPTIONRESTORE, SC_RESTORE},
    {"MDICloseButton", DFCS_CAPTIONCLOSE, SC_CLOSE},
};
}  // namespace

TMDIMenuControls::TMDIMenuControls(QMenuBar* bar) : bar_(bar)
{
    icon_ = new QToolButton(bar);
    icon_->setObjectName(QStringLiteral("MDIChildIcon"));
    icon_->setAutoRaise(true);
    icon_->setFocusPolicy(Qt::NoFocus);
    icon_->setIconSize(QSize(GetSystemMetrics(SM_CXSMICON), GetSystemMetrics(SM_CYSMICON)));
    icon_->hide();
    // The icon is also the context object, so the connection ends with it and the destructor
    // leaves no click that could reach a dead `this`.
    QObject::connect(icon_, &QToolButton::clicked, icon_, [this] { OpenChildMenu(); });

    buttons_ = new QWidget(bar);
    buttons_->setObjectName(QStringLiteral("MDIChildButtons"));
    auto* row = new QHBoxLayout(buttons_);
    row->setContentsMargins(0, 0, 2, 0);
    row->setSpacing(0);
    for (const TButtonKind& kind : ButtonKinds) {
        // The close button stands two pixels apart, as on a caption.
        if (kind.Command == SC_CLOSE) row->addSpacing(2);
        auto* button = new TMDICaptionButton(kind.Glyph, buttons_);
        button->setObjectName(QString::fromLatin1(kind.Name));
        row->addWidget(button, 0, Qt::AlignVCenter);
        QObject::connect(button, &QAbstractButton::clicked, button,
                         [this, command = kind.Command] { Command(command); });
    }
    buttons_->hide();
}

TMDIMenuControls::~TMDIMenuControls()
{
    // The menu bar is the parent of both and may have deleted them already; the pointers are then
    // null and delete does nothing.
    delete icon_.data();
    delete buttons_.data();
}

void TMDIMenuControls::Show(TForm* child)
{
    // Once the bar is destroyed its child widgets are gone too, so icon_ and buttons_ must not be
    // used.
    if (!bar_) return;
    child_ = child;
    if (child) {
        QIcon icon = child->Icon();
        if (icon.isNull()) icon = QApplication::windowIcon();
        if (icon.isNull()) icon = QApplication::style()->standardIcon(QStyle::SP_TitleBarMenuButton);
        icon_->setIcon(icon);
        if (bar_->cornerWidget(Qt::TopLeftCorner) != icon_) bar_->setCornerWidget(icon_, Qt::TopLeftCorner);
        if (bar_->cornerWidget(Qt::TopRightCorner) != buttons_)
            bar_->setCornerWidget(buttons_, Qt::TopRightCorner);
        icon_->show();
        buttons_->show();
    } else {
        // A corner is cleared only while it still holds this object's widget; a widget set there
        // by other code stays.
        if (bar_->cornerWidget(Qt::TopLeftCorner) == icon_) bar_->setCornerWidget(nullptr, Qt::TopLeftCorner);
        if (bar_->cornerWidget(Qt::TopRightCorner) == buttons_)
            bar_->setCornerWidget(nullptr, Qt::TopRightCorner);
        icon_->hide();
        buttons_->hide();
    }
    bar_->updateGeometry();
    bar_->update();
}

void TMDIMenuControls::Command(std::intptr_t command)
{
    // A local copy, because the command can lead to Show() with another child or null while
    // Perform() is still running.
    QPointer<TForm> child = child_;
    if (!child) return;
    const std::intptr_t pos = PointToParam(QCursor::pos());
    RunHandler([&] { child->Perform(WM_SYSCOMMAND, command, pos); });
}

void TMDIMenuControls::OpenChildMenu()
{
    TForm* child = child_.data();
    if (!child || !icon_) return;
    // The window menu of a maximised child: it neither moves, sizes nor
    // maximises, and Close is the default item.
    TWindowMenu& menu = GetSystemMenu(*child);
    for (std::intptr_t c : {SC_RESTORE, SC_MINIMIZE, SC_CLOSE})
        menu.EnableMenuItem(c, MF_BYCOMMAND | MF_ENABLED);
    for (std::intptr_t c : {SC_MOVE, SC_SIZE, SC_MAXIMIZE}) menu.EnableMenuItem(c, MF_BYCOMMAND | MF_GRAYED);
    menu.SetMenuDefaultItem(SC_CLOSE);
    const QPoint at = icon_->mapToGlobal(QPoint(0, icon_->height()));
    // A result of 0 sends nothing. Command() reads child_ afresh, so a child destroyed while the
    // menu was open is skipped.
    const std::intptr_t command =
        menu.Track(at, TRect::FromQRect(QRect(icon_->mapToGlobal(QPoint()), icon_->size())));
    if (command) Command(command);
}
