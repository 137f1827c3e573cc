#include "forms/windowmenu.h"
#include <algorithm>
#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QScreen>
#include <QMouseEvent>
#include <QWindow>
#include <QPointer>
#include "forms/form.h"
#include "forms/nonclient.h"
#include "forms/windowsystem.h"

std::function<void(TWindowMenu&)> TWindowMenu::OnShown;

namespace {
struct TItem {
    std::intptr_t Command;
    const char* Text;
};
// The window menu's items; & marks the mnemonic letter, which must differ
// from item to item.
constexpr TItem Items[] = {
    //: Window menu item; & marks the mnemonic letter, unique within the menu.
    {SC_RESTORE, QT_TRANSLATE_NOOP("TWindowMenu", "&Restore")},
    {SC_MOVE, QT_TRANSLATE_NOOP("TWindowMenu", "&Move")},
    {SC_SIZE, QT_TRANSLATE_NOOP("TWindowMenu", "&Size")},
    {SC_MINIMIZE, QT_TRANSLATE_NOOP("TWindowMenu", "Mi&nimize")},
    {SC_MAXIMIZE, QT_TRANSLATE_NOOP("TWindowMenu", "Ma&ximize")},
    {0, nullptr},
    //: Window menu item; the key that closes follows it after a tab.
    {SC_CLOSE, QT_TRANSLATE_NOOP("TWindowMenu", "&Close")},
};
// The key that closes: the whole window, or an MDI child inside its frame.
constexpr const char* WindowCloseKey = "Alt+F4";
constexpr const char* ChildCloseKey = "Ctrl+F4";
}  // namespace

TWindowMenu::TWindowMenu(QObject* parent) : QObject(parent), menu_(std::make_unique<QMenu>())
{
    menu_->setObjectName(QStringLiteral("WindowMenu"));
    for (const TItem& item : Items) {
        if (!item.Text) {
            menu_->addSeparator();
            continue;
        }
        QAction* action = menu_->addAction(QCoreApplication::translate("TWindowMenu", item.Text));
        if (item.Command == SC_CLOSE) action->setText(action->text() + u'\t' + QLatin1String(WindowCloseKey));
        action->setData(QVariant::fromValue<qlonglong>(item.Command));
        items_[item.Command] = action;
        connect(action, &QAction::triggered, this, [this, command = item.Command] { chosen_ = command; });
    }
    menu_->installEventFilter(this);
}

TWindowMenu::~TWindowMenu() = default;

void TWindowMenu::EnableMenuItem(std::intptr_t command, unsigned flags)
{
    if (auto it = items_.find(command); it != items_.end()) it->second->setEnabled(!(flags & MF_GRAYED));
}

void TWindowMenu::SetMenuDefaultItem(std::intptr_t command)
{
    default_ = command;
    for (auto& [id, action] : items_) {
        QFont font = action->font();
        font.setBold(id == command);
        action->setFont(font);
    }
    menu_->setDefaultAction(items_.count(command) ? items_[command] : nullptr);
}

void TWindowMenu::SetChildWindow(bool child)
{
    items_[SC_CLOSE]->setText(QCoreApplication::translate("TWindowMenu", "&Close") + u'\t' +
                              QLatin1String(child ? ChildCloseKey : WindowCloseKey));
}

QString TWindowMenu::ItemText(std::intptr_t command) const
{
    auto it = items_.find(command);
    return it != items_.end() ? it->second->text() : QString();
}

bool TWindowMenu::ItemEnabled(std::intptr_t command) const
{
    auto it = items_.find(command);
    return it != items_.end() && it->second->isEnabled();
}

std::intptr_t TWindowMenu::Track(QPoint at, const TRect& exclude, std::optional<TOutsidePress>* outside)
{
    if (open_) return 0;
    StopAwaitingRelease();
    heldRelease_.reset();
    chosen_ = 0;
    outside_.reset();
    lastPosition_ = at;
    open_ = true;
    struct TOpen {
        bool& flag;
        ~TOpen() { flag = false; }
    } closeGuard{open_};
    // A compositor places a menu relative to the window it belongs to; one
    // that names none opens as a window of its own once the program has lost
    // the keyboard focus.
    if (auto* owner = qobject_cast<QWidget*>(parent()); owner && CompositorPlacesWindows()) {
        menu_->createWinId();
        if (QWindow* menuWindow = menu_->windowHandle())
            menuWindow->setTransientParent(owner->window()->windowHandle());
    }
    // Below `at` where the menu fits, else above the excluded strip.
    QPoint where = at;
    QScreen* screen = QGuiApplication::screenAt(at);
    if (!screen) screen = QGuiApplication::primaryScreen();
    if (screen) where = MenuPosition(at, menu_->sizeHint(), exclude, screen->availableGeometry());
    if (OnShown) {
        QMetaObject::invokeMethod(
            this,
            [this] {
                if (open_ && OnShown) OnShown(*this);
            },
            Qt::QueuedConnection);
    }
    menu_->exec(where);
    if (outside) *outside = outside_;
    return chosen_;
}

QPoint TWindowMenu::MenuPosition(QPoint at, QSize size, const TRect& exclude, const QRect& screen)
{
    int x = at.x(), y = at.y();
    const int right = screen.x() + screen.width(), bottom = screen.y() + screen.height();
    if (y + size.height() > bottom) y = (exclude.IsEmpty() ? at.y() : exclude.Top) - size.height();
    if (x + size.width() > right) x = right - size.width();
    return {std::max(x, screen.x()), std::max(y, screen.y())};
}

void TWindowMenu::RouteRelease(std::function<void(Qt::MouseButton, QPoint)> route)
{
    if (heldRelease_) {
        const TOutsidePress release = *heldRelease_;
        heldRelease_.reset();
        if (route) route(release.Button, release.ScreenPoint);
        return;
    }
    if (awaitedRelease_ != Qt::NoButton) route_ = std::move(route);
}

void TWindowMenu::AwaitRelease(Qt::MouseButton button)
{
    StopAwaitingRelease();
    awaitedRelease_ = button;
    qApp->installEventFilter(this);
}

void TWindowMenu::StopAwaitingRelease()
{
    if (awaitedRelease_ != Qt::NoButton && qApp) qApp->removeEventFilter(this);
    awaitedRelease_ = Qt::NoButton;
    route_ = nullptr;
}

void TWindowMenu::Choose(std::intptr_t command)
{
    if (auto it = items_.find(command); it != items_.end() && it->second->isEnabled()) {
        it->second->trigger();
        menu_->hide();
    }
}

void TWindowMenu::Dismiss() { menu_->hide(); }

bool TWindowMenu::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    // A second press that comes quickly arrives as a double-click: it closes
    // the menu all the same.
    if (watched == menu_.get() && menu_->isVisible() &&
        (type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick)) {
        auto* mouse = static_cast<QMouseEvent*>(event);
        const QPoint global = mouse->globalPosition().toPoint();
        if (!menu_->geometry().contains(global)) {
            // The press closes the menu and is handed to the caller instead
            // of reaching a window now; so is its release, which would
            // otherwise go to the closed menu.
            outside_ = TOutsidePress{mouse->button(), global};
            AwaitRelease(mouse->button());
            menu_->hide();
            return true;
        }
    }
    // A new press means the awaited release went to another program.
    if (type == QEvent::MouseButtonPress && awaitedRelease_ != Qt::NoButton && watched->isWindowType())
        StopAwaitingRelease();
    // The awaited release, caught on its way into the first window it
    // reaches, before any widget sees it.
    if (type == QEvent::MouseButtonRelease && awaitedRelease_ != Qt::NoButton && watched->isWindowType()) {
        auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() == awaitedRelease_) {
            const TOutsidePress release{mouse->button(), mouse->globalPosition().toPoint()};
            auto route = std::move(route_);
            StopAwaitingRelease();
            if (route)
                route(release.Button, release.ScreenPoint);
            else
                heldRelease_ = release;
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}

TWindowMenu& GetSystemMenu(QWidget& window)
{
    auto* menu = window.findChild<TWindowMenu*>(QString(), Qt::FindDirectChildrenOnly);
    if (!menu) menu = new TWindowMenu(&window);
    // A child's Close names the key that closes a child, not the program.
    auto* form = qobject_cast<TForm*>(&window);
    menu->SetChildWindow(form && form->IsMDIChild());
    return *menu;
}

void TrackPopupMenu(TWindowMenu& menu, QPoint at, const TRect& exclude, TForm& owner)
{
    owner.ReleaseCapture();
    std::optional<TWindowMenu::TOutsidePress> outside;
    QPointer<TForm> guard(&owner);
    const std::intptr_t command = menu.Track(at, exclude, &outside);
    if (!guard) return;
    if (command) owner.PostMessage({WM_COMMAND, command, 0, 0, {}});
    if (!outside) return;
    const TRect w = owner.WindowRect();
    const std::intptr_t hit = owner.NonClientHitTest(outside->ScreenPoint - QPoint(w.Left, w.Top));
    if (hit == HTCLIENT || hit == HTNOWHERE) return;
    owner.PostMessage(
        {ButtonMessage(WM_NCLBUTTONDOWN, outside->Button), hit, PointToParam(outside->ScreenPoint), 0, {}});
    // The release follows as the one the form would have had from the
    // window system at that point.
    menu.RouteRelease([guard](Qt::MouseButton button, QPoint global) {
        if (!guard) return;
        QCoreApplication::postEvent(
            guard.data(), new QMouseEvent(QEvent::MouseButtonRelease, QPointF(guard->mapFromGlobal(global)),
                                          QPointF(global), button, Qt::NoButton, Qt::NoModifier));
    });
}
