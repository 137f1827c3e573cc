/*
 * Manages the child forms of an MDI frame: which one is active, where each stands, and how they
 * are cascaded, tiled or minimised. Each child fills a frameless QMdiSubWindow, its host, and
 * geometry is set on the host first and then passed on by Fit. Activate is the common path for
 * clicks, shortcuts and Qt's own activation, and keeps active_ in step with them. Changes of state
 * go through Place, which also brings the scroll bars and the menu bar controls up to date.
 */
#include "forms/mdi.h"
#include <algorithm>
#include <cmath>
#include <QApplication>
#include <QLayout>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QShortcut>
#include "forms/applicationfilter.h"
#include "forms/events.h"
#include "forms/form.h"
#include "forms/mdimenubar.h"
#include "forms/nonclient.h"
#include "forms/sysmetrics.h"

namespace {

// How far each cascaded (or newly placed) child sits from the one before.
int CascadeStep() { return GetSystemMetrics(SM_CYCAPTION) + GetSystemMetrics(SM_CYFRAME); }

}  // namespace

// Each rectangle is three quarters of the area, and the offset returns to the corner when the next
// would stick out. With an area of 400 by 300 and a step of 30, three fit, and the fourth would
// reach 315 down, so it starts again at (0, 0).
std::vector<QRect> CascadeRects(int count, QSize area, int step)
{
    std::vector<QRect> rects;
    const QSize size(std::max(area.width() * 3 / 4, 1), std::max(area.height() * 3 / 4, 1));
    int k = 0;
    for (int i = 0; i < count; ++i, ++k) {
        if (k > 0 && (k * step + size.width() > area.width() || k * step + size.height() > area.height()))
            k = 0;
        rects.emplace_back(QPoint(k * step, k * step), size);
    }
    return rects;
}

// The later columns take the extra rows: 5 windows make 3 columns with 1, 2 and 2 rows. The column
// count never exceeds the window count, so no column has zero rows. The last column and row absorb
// the division's remainder, leaving no gap at the edge.
std::vector<QRect> TileRects(int count, QSize area)
{
    std::vector<QRect> rects;
    if (count <= 0) return rects;
    const int columns = static_cast<int>(std::ceil(std::sqrt(static_cast<double>(count))));
    const int baseRows = count / columns, extra = count % columns;
    const int width = area.width() / columns;
    for (int c = 0; c < columns; ++c) {
        const int rows = baseRows + (c >= columns - extra ? 1 : 0);
        const int left = c * width, right = c == columns - 1 ? area.width() : left + width;
        const int height = area.height() / rows;
        for (int r = 0; r < rows; ++r) {
            const int top = r * height, bottom = r == rows - 1 ? area.height() : top + height;
            rects.emplace_back(QPoint(left, top), QPoint(right - 1, bottom - 1));
        }
    }
    return rects;
}

// Searches from the bottom row upwards, left to right. Each row offers its first slot even if the
// bar is wider than the area, and when all slots are taken the bottom left corner is shared. Both
// sides of bar must be positive, as the loops step by them.
QPoint IconSlot(QSize area, QSize bar, const std::vector<QRect>& taken)
{
    for (int y = area.height() - bar.height(); y >= 0; y -= bar.height())
        for (int x = 0; x == 0 || x + bar.width() <= area.width(); x += bar.width()) {
            const QRect slot(QPoint(x, y), bar);
            if (std::none_of(taken.begin(), taken.end(), [&](const QRect& t) { return t.intersects(slot); }))
                return slot.topLeft();
        }
    return {0, std::max(area.height() - bar.height(), 0)};
}

QSize TMDIClient::IconicSize()
{
    const int frame = GetSystemMetrics(SM_CYDLGFRAME);
    return {GetSystemMetrics(SM_CXMINIMIZED), 2 * frame + GetSystemMetrics(SM_CYCAPTION)};
}

TMDIClient::TMDIClient(TForm* frame) : QMdiArea(frame->ClientArea()), frame_(frame)
{
    setObjectName(QStringLiteral("MDIClient"));
    // Scroll bars show when children reach beyond the client, so that every
    // child can be brought back into view (none while a child is maximised).
    UpdateScrollBars();
    // The area activates a sub-window when the focus moves into it.
    connect(this, &QMdiArea::subWindowActivated, this, [this](QMdiSubWindow* host) {
        if (!host) return;  // the frame went inactive: the active child stays
        // Activate sets active_ before it calls setActiveSubWindow, so the signal that call raises
        // finds nothing to do here.
        for (TForm* child : children_)
            if (child->host_ == host && child != active_) Activate(child);
    });
    // The keys of the frame that step through the children.
    auto* next = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_F6), frame_);
    connect(next, &QShortcut::activated, this, [this] { ActivateNext(false); });
    auto* previous = new QShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_F6), frame_);
    connect(previous, &QShortcut::activated, this, [this] { ActivateNext(true); });
    // A press anywhere in a child activates it, whoever takes the press.
    watcher_ = std::make_unique<TApplicationFilter>(
        [this](QObject* watched, QEvent* event) { Watch(watched, event); });
}

// Deleting a child must take it out of children_, as Detach does, or the loop would not end. With
// closing_ set, Detach skips choosing a new active child and touching the menu bar.
TMDIClient::~TMDIClient()
{
    watcher_.reset();
    // The children go while the client is whole, as the window system
    // destroys child windows with their parent.
    closing_ = true;
    while (!children_.empty()) delete children_.back();
}

// Qt lists the stacking order from bottom to top, so the last entry is the topmost child. Hosts
// whose child has been detached match nothing and drop out.
std::vector<TForm*> TMDIClient::Children() const
{
    std::vector<TForm*> list;
    for (QMdiSubWindow* host : subWindowList(QMdiArea::StackingOrder))
        for (TForm* child : children_)
            if (child->host_ == host) list.push_back(child);
    return list;
}

// The new host is only returned, not stored in child->host_, which the other methods rely on.
QMdiSubWindow* TMDIClient::Host(TForm* child)
{
    auto* host = new QMdiSubWindow;
    host->setObjectName(QStringLiteral("MDIChildHost"));
    child->setParent(host, Qt::Widget);
    child->move(0, 0);
    addSubWindow(host, Qt::FramelessWindowHint);
    // New children appear staggered as cascaded windows do.
    const int k = static_cast<int>(children_.size()) % 8;
    // The count is taken before the child is added, so the first stands at the corner, and so does
    // the ninth.
    host->setGeometry(QRect(QPoint(k, k) * CascadeStep(), child->size()));
    children_.push_back(child);
    return host;
}

// The child leaves children_ first, so that the scroll bars and the search for a successor no
// longer count it. Its host is deleted later, from the event loop.
void TMDIClient::Detach(TForm* child)
{
    children_.erase(std::remove(children_.begin(), children_.end(), child), children_.end());
    if (!closing_) UpdateScrollBars();
    if (QMdiSubWindow* host = child->host_) {
        host->hide();
        host->deleteLater();
    }
    if (closing_) return;
    if (active_ == child || !active_) {
        const bool zoomed = child->IsZoomed();
        // Cleared so that Activate sees no previous child and sends the departing one no messages.
        // The maximised state is therefore handed on here.
        active_ = nullptr;
        ActivateTopmost(child);
        if (zoomed) Maximise(active_.data());
    }
    UpdateMenuControls();
}

void TMDIClient::ChildHidden(TForm* child)
{
    if (closing_) return;
    // Unlike in Detach, active_ still names the hidden child, so Activate itself hands over a
    // maximised state.
    if (active_ == child) ActivateTopmost(child);
    UpdateMenuControls();
}

void TMDIClient::ActivateTopmost(TForm* except)
{
    const std::vector<TForm*> list = Children();
    for (auto it = list.rbegin(); it != list.rend(); ++it)
        if (*it != except && (*it)->isVisibleTo(frame_)) {
            Activate(*it);
            return;
        }
    active_ = nullptr;
    UpdateMenuControls();
}

void TMDIClient::Activate(TForm* child)
{
    if (!child || child->mdiParent_ != this || closing_) return;
    QMdiSubWindow* host = child->host_;
    host->raise();
    // The raise above comes first, so a child already active still comes to the top.
    if (active_ == child) return;
    // Held as QPointer because handlers run by the calls below may delete a form.
    QPointer<TForm> previous = active_;
    active_ = child;
    if (host->isVisible()) setActiveSubWindow(host);
    if (previous) previous->SendNCActivate(false);
    // The child shows as active only while the frame itself is the active window.
    child->SendNCActivate(frame_->isActiveWindow());
    // While a child is maximised, the child activated takes the maximised
    // state over, through the window commands its hooks see.
    if (previous && previous->IsZoomed() && !child->IsZoomed()) {
        QPointer<TForm> next(child);
        Maximise(child);
        if (previous && next) RunHandler([&] { previous->Perform(WM_SYSCOMMAND, SC_RESTORE, 0); });
    }
    UpdateMenuControls();
}

// Null is accepted, since Detach may find no child left to activate.
void TMDIClient::Maximise(TForm* child)
{
    if (child && !child->IsZoomed()) RunHandler([&] { child->Perform(WM_SYSCOMMAND, SC_MAXIMIZE, 0); });
}

// With children A, B, C from bottom to top and C active, stepping forward activates B and sends C
// to the bottom, giving C, A, B; the next steps reach A, then C again. Without that lowering, two
// children would just swap. Stepping back activates the bottommost child.
void TMDIClient::ActivateNext(bool previous)
{
    std::vector<TForm*> list = Children();
    std::erase_if(list, [this](TForm* child) { return !child->isVisibleTo(frame_); });
    if (list.size() < 2) return;
    TForm* current = active_.data();
    const auto at = std::find(list.begin(), list.end(), current);
    if (previous || at == list.end()) {
        Activate(list.front());
        return;
    }
    TForm* next = at == list.begin() ? list.back() : *(at - 1);
    Activate(next);
    if (current && current->host_) current->host_->lower();
}

void TMDIClient::Fit(TForm* child)
{
    if (child->host_) child->setGeometry(QRect(QPoint(0, 0), child->host_->size()));
}

void TMDIClient::Place(TForm* child, Qt::WindowStates old)
{
    QMdiSubWindow* host = child->host_;
    if (!host) return;
    const Qt::WindowStates state = child->States();
    // Only a child leaving the normal state has its normal rectangle in the host; otherwise the
    // host has the size of a bar or of the whole viewport.
    if (!(old & (Qt::WindowMinimized | Qt::WindowMaximized))) child->mdiNormal_ = host->geometry();
    // A child leaving the maximised state takes its controls out of the
    // menu bar first, so that the client has its final height.
    UpdateMenuControls();
    QRect r;
    if (state & Qt::WindowMinimized) {
        QPoint at = child->minPosition_;
        // (-1, -1) stands for no position yet; one already set is used again without looking for a
        // free slot.
        if (at == QPoint(-1, -1)) {
            std::vector<QRect> taken;
            for (TForm* other : children_)
                if (other != child && other->IsIconic() && other->host_)
                    taken.push_back(other->host_->geometry());
            at = IconSlot(viewport()->size(), IconicSize(), taken);
            child->minPosition_ = at;  // remembered, as the window placement does
        }
        r = QRect(at, IconicSize());
    } else if (state & Qt::WindowMaximized) {
        r = viewport()->rect();
    } else {
        r = child->mdiNormal_.isValid() ? child->mdiNormal_ : host->geometry();
    }
    host->setGeometry(r);
    Fit(child);
    if (state & Qt::WindowMaximized) host->raise();
    // If the viewport changes size here, Watch fits the maximised children to it again.
    UpdateScrollBars();
    UpdateMenuControls();
}

void TMDIClient::UpdateScrollBars()
{
    const bool zoomed =
        std::any_of(children_.begin(), children_.end(), [](TForm* c) { return c->IsZoomed(); });
    const Qt::ScrollBarPolicy policy = zoomed ? Qt::ScrollBarAlwaysOff : Qt::ScrollBarAsNeeded;
    setHorizontalScrollBarPolicy(policy);
    setVerticalScrollBarPolicy(policy);
}

// Takes the visible, unminimised children from bottom to top. The function passed in must return
// at least one rectangle for each, since they are read by index.
void TMDIClient::Arrange(const std::function<std::vector<QRect>(int, QSize)>& rects)
{
    std::vector<TForm*> list;
    bool icons = false;
    for (TForm* child : Children()) {
        if (!child->isVisibleTo(frame_)) continue;
        if (child->IsIconic()) {
            icons = true;
            continue;
        }
        // Children() returned a copy, so handlers that change the stacking do not disturb this
        // loop.
        if (child->IsZoomed()) child->Perform(WM_SYSCOMMAND, SC_RESTORE, 0);
        list.push_back(child);
    }
    // A row of minimised bars along the bottom stays uncovered.
    QSize area = viewport()->size();
    if (icons) area.setHeight(std::max(area.height() - IconicSize().height(), 1));
    const std::vector<QRect> placed = rects(static_cast<int>(list.size()), area);
    for (std::size_t i = 0; i < list.size(); ++i) {
        TForm* child = list[i];
        // Stored as the normal rectangle too, so that a child later minimised or maximised comes
        // back to this place.
        child->mdiNormal_ = placed[i];
        child->host_->setGeometry(placed[i]);
        Fit(child);
        // Raising in list order keeps the stacking, and a cascade's last rectangle ends on top.
        child->host_->raise();
    }
    if (TForm* active = active_.data()) active->host_->raise();
}

void TMDIClient::Cascade()
{
    Arrange([](int n, QSize area) { return CascadeRects(n, area, CascadeStep()); });
}

void TMDIClient::Tile()
{
    Arrange([](int n, QSize area) { return TileRects(n, area); });
}

void TMDIClient::UpdateMenuControls()
{
    if (closing_) return;
    QMenuBar* bar = frame_->ExistingMenuBar();
    if (!bar) return;
    if (!menuControls_) menuControls_ = std::make_unique<TMDIMenuControls>(bar);
    TForm* child = active_.data();
    // All four conditions must hold; otherwise Show receives null.
    const bool show =
        child && child->IsZoomed() && (child->Style() & WS_SYSMENU) && child->isVisibleTo(frame_);
    menuControls_->Show(show ? child : nullptr);
    // The controls change the menu bar's height: the client takes its new
    // size now, so that whatever is placed next is placed in it.
    if (QLayout* column = frame_->ClientArea()->layout()) column->activate();
}

void TMDIClient::Watch(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        if (watched->isWidgetType()) {
            // Climbs from the pressed widget to the ancestor directly inside the viewport, which
            // is the host if the press was in a child.
            for (auto* w = static_cast<QWidget*>(watched); w; w = w->parentWidget()) {
                if (w->parentWidget() != viewport()) continue;
                for (TForm* child : children_)
                    if (child->host_ == w) Activate(child);
                break;
            }
        }
        break;
    case QEvent::Resize:
        if (watched == viewport()) {
            for (TForm* child : children_)
                if (child->IsZoomed() && child->host_) {
                    child->host_->setGeometry(viewport()->rect());
                    Fit(child);
                }
        } else if (watched->isWidgetType() && static_cast<QWidget*>(watched)->parentWidget() == viewport()) {
            // A host resized by any means takes its child along.
            for (TForm* child : children_)
                if (child->host_ == watched) Fit(child);
        }
        break;
    default: break;
    }
}
