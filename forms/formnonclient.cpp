// The non-client model of TForm: the window style, the form's own frame and
// caption strip while it lacks the system-menu style, the messages it makes
// of what happens there, and what the window system does with each message
// nobody else handled: paint the frame, move or resize the window through the
// window manager, carry out window commands. Sending and queueing messages is
// formmessages.cpp's; where the window stands, formplacement.cpp's.
#include <algorithm>
#include <QApplication>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPalette>
#include <QPointer>
#include <QWhatsThis>
#include <QWindow>
#include "forms/component.h"
#include "forms/form.h"
#include "forms/mdi.h"
#include "forms/sysmetrics.h"
#include "forms/windowmenu.h"
#include "forms/windowsystem.h"

namespace {

constexpr std::uint32_t StateBits = WS_VISIBLE | WS_MINIMIZE | WS_MAXIMIZE;

}  // namespace

// ---- style and frame ----

std::uint32_t TForm::BaseStyle() const
{
    std::uint32_t style = 0;
    if (borderStyle_ == bsNone)
        style |= WS_POPUP;
    else
        style |= WS_CAPTION;
    if (IsSizeable(borderStyle_)) style |= WS_THICKFRAME;
    if (borderIcons_ & biSystemMenu) style |= WS_SYSMENU;
    const bool boxes = borderStyle_ != bsDialog && !IsToolWindow(borderStyle_);
    if (boxes && (borderIcons_ & biMinimize)) style |= WS_MINIMIZEBOX;
    if (boxes && (borderIcons_ & biMaximize)) style |= WS_MAXIMIZEBOX;
    return style;
}

std::uint32_t TForm::Style() const
{
    std::uint32_t style = BaseStyle();
    if (!sysMenu_) style &= ~WS_SYSMENU;
    if (isVisible()) style |= WS_VISIBLE;
    if (States() & Qt::WindowMinimized) style |= WS_MINIMIZE;
    if (States() & Qt::WindowMaximized) style |= WS_MAXIMIZE;
    return style;
}

void TForm::SetStyle(std::uint32_t style)
{
    if (windowDestroyed_) return;
    // An MDI child always draws its own frame; the style decides whether
    // its controls show in the frame's menu bar while it is maximised.
    if (mdiChild_) {
        const bool sysMenu = style & WS_SYSMENU;
        if (sysMenu == sysMenu_) return;
        sysMenu_ = sysMenu;
        if (mdiParent_) mdiParent_->UpdateMenuControls();
        SendNCPaint();
        return;
    }
    const bool own = !(style & WS_SYSMENU);
    if (own == ownFrame_) return;
    sysMenu_ = !own;
    // The client area keeps its size and the frame its place on the screen.
    const QPoint frameTopLeft = frameGeometry().topLeft();
    const QSize client = size().shrunkBy(nonClient_);
    ownFrame_ = own;
    nonClient_ = NonClientMargins();
    ApplyWindowFlags();
    const QSize outer = client.grownBy(nonClient_);
    ApplySizeLimits(outer);
    resize(outer);
    if (!CompositorPlacesWindows()) move(frameTopLeft);
    client_->setGeometry(rect().marginsRemoved(nonClient_));
    setMouseTracking(ownFrame_);
    SendNCPaint();
}

QMargins TForm::NonClientMargins() const
{
    if (!ownFrame_) return {};
    // A maximised child's frame lies outside the MDI client; a minimised
    // child is a caption bar in a dialog frame.
    if (mdiChild_ && IsZoomed()) return {};
    if (mdiChild_ && IsIconic()) {
        const int f = GetSystemMetrics(SM_CXDLGFRAME);
        return {f, f + GetSystemMetrics(SM_CYCAPTION), f, f};
    }
    int frame = 0;
    switch (borderStyle_) {
    case bsNone: frame = 0; break;
    case bsSizeable:
    case bsSizeToolWin: frame = GetSystemMetrics(SM_CXFRAME); break;
    default: frame = GetSystemMetrics(SM_CXDLGFRAME); break;
    }
    int caption = 0;
    if (IsToolWindow(borderStyle_))
        caption = GetSystemMetrics(SM_CYSMCAPTION);
    else if (borderStyle_ != bsNone)
        caption = GetSystemMetrics(SM_CYCAPTION);
    return {frame, frame + caption, frame, frame};
}

QSize TForm::MinimumTrackSize() const
{
    return {std::max(GetSystemMetrics(SM_CXMINTRACK), nonClient_.left() + nonClient_.right()),
            std::max(GetSystemMetrics(SM_CYMINTRACK), nonClient_.top() + nonClient_.bottom())};
}

std::intptr_t TForm::NonClientHitTest(QPoint p) const
{
    if (!rect().contains(p)) return HTNOWHERE;
    if (client_->geometry().contains(p)) return HTCLIENT;
    const QMargins m = nonClient_;
    const int frame = m.left();
    if (p.y() >= frame && p.y() < m.top() && p.x() >= frame && p.x() < width() - frame) return HTCAPTION;
    if (!IsSizeable(borderStyle_)) return HTBORDER;
    const bool left = p.x() < frame, right = p.x() >= width() - frame;
    const bool top = p.y() < frame, bottom = p.y() >= height() - frame;
    if (top) return left ? HTTOPLEFT : right ? HTTOPRIGHT : HTTOP;
    if (bottom) return left ? HTBOTTOMLEFT : right ? HTBOTTOMRIGHT : HTBOTTOM;
    return left ? HTLEFT : right ? HTRIGHT : HTBORDER;
}

TRect TForm::WindowRect() const
{
    if (mdiChild_) return TRect::FromQRect(QRect(mapToGlobal(QPoint(0, 0)), size()));
    const QRect frame = ownFrame_ ? QRect(geometry().topLeft(), size()) : frameGeometry();
    return TRect::FromQRect(frame);
}

// A minimised window's client area is the whole window, as for the window
// system's iconic windows.
QPoint TForm::ClientOrigin() const { return IsIconic() ? QPoint(0, 0) : client_->pos(); }

QPoint TForm::ClientToScreen(QPoint p) const { return mapToGlobal(ClientOrigin() + p); }

QPoint TForm::ScreenToClient(QPoint p) const { return mapFromGlobal(p) - ClientOrigin(); }

// ---- window device context ----

TForm::TWindowDC::TWindowDC(TForm& form) : form_(form), painter_(&form.surface_.Top()) { ++form_.openDCs_; }

TForm::TWindowDC::~TWindowDC()
{
    painter_.end();
    --form_.openDCs_;
    form_.update();
}

std::unique_ptr<TForm::TWindowDC> TForm::GetWindowDC()
{
    if (windowDestroyed_ || !ownFrame_ || size().isEmpty()) return nullptr;
    if (!surface_.Fit(size(), client_->geometry(), devicePixelRatioF(), palette().color(QPalette::Window)))
        return nullptr;
    QImage& top = surface_.Top();
    if (top.isNull() || top.paintingActive()) return nullptr;  // one window DC at a time
    return std::make_unique<TWindowDC>(*this);
}

QImage TForm::WindowSurface() const { return surface_.Composed(palette().color(QPalette::Window)); }

// ---- the form's own messages, and the system's handling ----

void TForm::SendNCPaint()
{
    // A hidden window has no frame on screen to paint; showing it paints.
    if (!ownFrame_ || windowDestroyed_ || !isVisible()) return;
    SendMessage(this, {WM_NCPAINT, 1, 0, 0, QRegion(rect()) - QRegion(client_->geometry())});
}

void TForm::DestroyWindow()
{
    if (windowDestroyed_) return;
    SendMessage(this, {WM_DESTROY, 0, 0, 0, {}});
    windowDestroyed_ = true;
    // The form's components go while the form is still whole.
    QList<QPointer<TComponent>> components;
    for (QObject* child : children())
        if (auto* component = qobject_cast<TComponent*>(child)) components.append(component);
    for (const QPointer<TComponent>& component : components) delete component.data();
}

void TForm::DefaultHandler(TMessage& m)
{
    switch (m.Msg) {
    case WM_NCPAINT:
    case WM_NCACTIVATE: {
        const bool active = m.Msg == WM_NCACTIVATE ? m.WParam != 0 : isActiveWindow();
        if (auto dc = GetWindowDC()) {
            QRegion area = QRegion(rect()) - QRegion(client_->geometry());
            if (m.Msg == WM_NCPAINT && m.WParam != 0) area &= m.Region;
            dc->Painter().setClipRegion(area);
            PaintDefaultFrame(dc->Painter(), active);
            surface_.PaintOthers(area, [&](QPainter& strip) { PaintDefaultFrame(strip, active); });
        }
        m.Result = m.Msg == WM_NCACTIVATE ? 1 : 0;
        break;
    }
    case WM_NCLBUTTONDOWN: {
        if (mdiChild_) {
            BeginChildDrag(m.WParam, ParamToPoint(m.LParam));
            break;
        }
        QWindow* window = windowHandle();
        if (!window) break;
        static constexpr struct {
            std::intptr_t Code;
            Qt::Edges Edges;
        } Edges[] = {
            {HTLEFT, Qt::LeftEdge},
            {HTRIGHT, Qt::RightEdge},
            {HTTOP, Qt::TopEdge},
            {HTBOTTOM, Qt::BottomEdge},
            {HTTOPLEFT, Qt::TopEdge | Qt::LeftEdge},
            {HTTOPRIGHT, Qt::TopEdge | Qt::RightEdge},
            {HTBOTTOMLEFT, Qt::BottomEdge | Qt::LeftEdge},
            {HTBOTTOMRIGHT, Qt::BottomEdge | Qt::RightEdge},
        };
        if (m.WParam == HTCAPTION) {
            movePending_ = true;
            moveStart_ = ParamToPoint(m.LParam);
            moveOrigin_ = pos();
        }
        for (const auto& e : Edges)
            if (e.Code == m.WParam) window->startSystemResize(e.Edges);
        break;
    }
    case WM_NCRBUTTONUP:
        // A right click on the title bar of a window with the system-menu
        // style opens its window menu at the pointer.
        if (m.WParam == HTCAPTION && ownFrame_ && (Style() & WS_SYSMENU))
            TrackDefaultSystemMenu(ParamToPoint(m.LParam));
        break;
    case WM_NCLBUTTONDBLCLK:
        if (m.WParam == HTCAPTION && (Style() & WS_MAXIMIZEBOX))
            DefaultSysCommand(IsZoomed() ? SC_RESTORE : SC_MAXIMIZE);
        break;
    case WM_SYSCOMMAND: DefaultSysCommand(m.WParam & 0xFFF0); break;
    case WM_MOUSEMOVE:
    case WM_LBUTTONDOWN:
    case WM_LBUTTONUP:
    case WM_LBUTTONDBLCLK:
    case WM_RBUTTONDOWN:
    case WM_RBUTTONUP:
    case WM_RBUTTONDBLCLK:
    case WM_MBUTTONDOWN:
    case WM_MBUTTONUP:
    case WM_MBUTTONDBLCLK:
        // Client mouse messages reach the control holding the capture.
        if (QWidget* control = captureControl_.data()) SendMessage(control, m);
        break;
    default: break;
    }
}

void TForm::TrackDefaultSystemMenu(QPoint screenPoint)
{
    // Items as the window's style and state allow; Close is the default
    // item of a window that is not minimised, Restore of one that is.
    TWindowMenu& menu = GetSystemMenu(*this);
    const std::uint32_t style = Style();
    const bool minimised = IsIconic(), maximised = IsZoomed();
    // The keyboard loop cannot move a window that only the compositor places.
    const bool placeable = mdiChild_ || !CompositorPlacesWindows();
    const std::pair<std::intptr_t, bool> items[] = {
        {SC_RESTORE, minimised || maximised},
        {SC_MOVE, !maximised && placeable},
        {SC_SIZE, (style & WS_THICKFRAME) && !minimised && !maximised && placeable},
        {SC_MINIMIZE, (style & WS_MINIMIZEBOX) && !minimised},
        {SC_MAXIMIZE, (style & WS_MAXIMIZEBOX) && !maximised},
        {SC_CLOSE, true},
    };
    for (const auto& [command, enabled] : items)
        menu.EnableMenuItem(command, MF_BYCOMMAND | (enabled ? MF_ENABLED : MF_GRAYED));
    menu.SetMenuDefaultItem(minimised ? SC_RESTORE : SC_CLOSE);
    ReleaseCapture();
    QPointer<TForm> alive(this);
    const std::intptr_t command = menu.Track(screenPoint, TRect{});
    // The system's own menu sends window commands, not menu commands.
    if (alive && command) PostMessage({WM_SYSCOMMAND, command, PointToParam(screenPoint), 0, {}});
}

void TForm::DefaultSysCommand(std::intptr_t command)
{
    switch (command) {
    case SC_CLOSE: close(); break;
    case SC_MINIMIZE: SetStates((States() & ~Qt::WindowMaximized) | Qt::WindowMinimized); break;
    case SC_MAXIMIZE: SetStates(Qt::WindowMaximized); break;
    case SC_RESTORE:
        // From minimised back to the state before; from maximised to normal.
        if (States() & Qt::WindowMinimized)
            SetStates(States() & ~Qt::WindowMinimized);
        else
            SetStates(Qt::WindowNoState);
        break;
    case SC_MOVE: RunMoveSizeLoop(false); break;
    case SC_SIZE: RunMoveSizeLoop(true); break;
    case SC_CONTEXTHELP: QWhatsThis::enterWhatsThisMode(); break;
    case SC_KEYMENU: TrackDefaultSystemMenu(mapToGlobal(QPoint(nonClient_.left(), nonClient_.top()))); break;
    default: break;
    }
}

// The classic frame: a raised two-pixel edge, the button face inside, and a
// caption strip in the (in)active caption colour with the caption text.
void TForm::PaintDefaultFrame(QPainter& dc, bool active)
{
    const QPalette pal = QApplication::palette();
    const QRect r = rect();
    dc.fillRect(r, pal.color(QPalette::Button));
    if (nonClient_.left() >= 2) {
        auto edge = [&](const QRect& e, const QColor& tl, const QColor& br) {
            dc.fillRect(QRect(e.left(), e.top(), e.width(), 1), tl);
            dc.fillRect(QRect(e.left(), e.top(), 1, e.height()), tl);
            dc.fillRect(QRect(e.left(), e.bottom(), e.width(), 1), br);
            dc.fillRect(QRect(e.right(), e.top(), 1, e.height()), br);
        };
        edge(r, pal.color(QPalette::Midlight), pal.color(QPalette::Shadow));
        edge(r.adjusted(1, 1, -1, -1), pal.color(QPalette::Light), pal.color(QPalette::Mid));
    }
    const int frame = nonClient_.left();
    const int strip = nonClient_.top() - frame - 1;
    if (strip <= 0) return;
    const QRect caption(frame, frame, width() - 2 * frame, strip);
    // Clipped off the caption (a caption component paints it, or the painter
    // holds a strip beside or below it), the title would be shaped only to be
    // clipped away.
    if (dc.hasClipping() && !dc.clipRegion().intersects(caption)) return;
    dc.fillRect(caption, active ? pal.color(QPalette::Active, QPalette::Highlight)
                                : pal.color(QPalette::Inactive, QPalette::Dark));
    dc.setPen(active ? pal.color(QPalette::Active, QPalette::HighlightedText) : pal.color(QPalette::Button));
    QFont f = font();
    f.setBold(true);
    dc.setFont(f);
    dc.drawText(caption.adjusted(4, 0, -4, 0), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                windowTitle());
}

// ---- Qt events turned into messages ----

bool TForm::event(QEvent* e)
{
    if (TMessage* m = MessageOf(e)) {
        DefaultHandler(*m);
        return true;
    }
    const bool result = QWidget::event(e);
    switch (e->type()) {
    case QEvent::WindowActivate:
    case QEvent::WindowDeactivate:
        // A child hears of its frame's activation: it looks active while it
        // is the active child of an active frame.
        if (mdiChild_) SendNCActivate(mdiParent_ && mdiParent_->ActiveChild() == this && isActiveWindow());
        break;
    case QEvent::WindowStateChange:
    case QEvent::Resize:
    case QEvent::Show:
    case QEvent::WindowTitleChange:
    case QEvent::WindowIconChange: SendNCPaint(); break;
    case QEvent::ActivationChange:
        if (ownFrame_ && !windowDestroyed_ && !mdiChild_) {
            const bool active = isActiveWindow();
            SendMessage(this, {WM_NCACTIVATE, active ? 1 : 0, 0, 0, {}});
            SendMessage(this, {WM_ACTIVATE, active ? WA_ACTIVE : WA_INACTIVE, 0, 0, {}});
        }
        break;
    default: break;
    }
    return result;
}

void TForm::paintEvent(QPaintEvent* event)
{
    if (!ownFrame_ || surface_.IsNull()) {
        QWidget::paintEvent(event);
        return;
    }
    QPainter p(this);
    p.setClipRegion(event->region());
    p.fillRect(client_->geometry(), palette().color(QPalette::Window));
    p.setClipRegion(event->region() - QRegion(client_->geometry()));
    surface_.Draw(p);
}

void TForm::DispatchMouse(QMouseEvent* e, unsigned clientBase, unsigned ncBase)
{
    const QPoint p = e->position().toPoint();
    NotePointer(MouseScreenPoint(*this, *e));
    if (ownFrame_ && HasCapture()) {
        const unsigned msg =
            clientBase == WM_MOUSEMOVE ? WM_MOUSEMOVE : ButtonMessage(clientBase, e->button());
        SendMessage(this, {msg, 0, PointToParam(p - ClientOrigin()), 0, {}});
        e->accept();
        return;
    }
    const std::intptr_t hit = NonClientHitTest(p);
    if (!ownFrame_ || hit == HTCLIENT || hit == HTNOWHERE) {
        // A press the form took on its frame may end over the client area or
        // off the window: the release still reaches the window, as a client
        // message, so that whoever waits for it hears of it.
        if (ownFrame_ && clientBase == WM_LBUTTONUP) {
            SendMessage(this,
                        {ButtonMessage(clientBase, e->button()), 0, PointToParam(p - ClientOrigin()), 0, {}});
        }
        // A child's host sub-window has no part in the mouse.
        if (mdiChild_)
            e->accept();
        else
            e->ignore();
        return;
    }
    const unsigned msg = ncBase == WM_NCMOUSEMOVE ? WM_NCMOUSEMOVE : ButtonMessage(ncBase, e->button());
    SendMessage(this, {msg, hit, PointToParam(MouseScreenPoint(*this, *e)), 0, {}});
    e->accept();
}

void TForm::mousePressEvent(QMouseEvent* e)
{
    movePending_ = false;
    moving_ = false;
    childDrag_ = 0;
    DispatchMouse(e, WM_LBUTTONDOWN, WM_NCLBUTTONDOWN);
}

void TForm::mouseMoveEvent(QMouseEvent* e)
{
    if (ContinueChildDrag(e)) return;
    if ((movePending_ || moving_) && (e->buttons() & Qt::LeftButton)) {
        // The window follows the pointer once it has moved the drag distance,
        // counted from the press: the grabbed point stays under the pointer.
        const QPoint moved = MouseScreenPoint(*this, *e) - moveStart_;
        if (movePending_ && moved.manhattanLength() >= QApplication::startDragDistance()) {
            movePending_ = false;
            // Where the compositor places windows, it moves this one from
            // here on, while the button is held.
            moving_ = !CompositorPlacesWindows();
            if (!moving_ && windowHandle()) windowHandle()->startSystemMove();
        }
        if (moving_) move(moveOrigin_ + moved);
        e->accept();
        return;
    }
    DispatchMouse(e, WM_MOUSEMOVE, WM_NCMOUSEMOVE);
}

void TForm::mouseReleaseEvent(QMouseEvent* e)
{
    movePending_ = false;
    moving_ = false;
    childDrag_ = 0;
    DispatchMouse(e, WM_LBUTTONUP, WM_NCLBUTTONUP);
}
void TForm::mouseDoubleClickEvent(QMouseEvent* e) { DispatchMouse(e, WM_LBUTTONDBLCLK, WM_NCLBUTTONDBLCLK); }
