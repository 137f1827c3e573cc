// The hooked window procedure and the title bar's mouse: the caption
// buttons, the icon, double-clicks, the right click, and a minimised
// window's press, drag and menu.
#include "caption/marsCap.h"
#include "caption/buttonlogic.h"
#include "forms/application.h"
#include "forms/applicationfilter.h"
#include "forms/systime.h"
#include "forms/windowmenu.h"

namespace {
constexpr unsigned WPF_SETMINPOSITION = 0x0001;
}

// Returning false lets the event travel on to the form, true ends it here. Events from other
// objects and events that carry no window message are passed on untouched.
bool TMarsCaption::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != form_) return false;
    TMessage* m = MessageOf(event);
    if (!m) return false;
    bool handled = true;
    RunHandler([&] { handled = CaptionWndProc(*m); });
    return handled;
}

void TMarsCaption::CallDefault(TMessage& m) { form_->DefaultHandler(m); }

// Returns true when the message is finished with. Cases that run CallDefault themselves must
// return true, or the default handling would run a second time.
bool TMarsCaption::CaptionWndProc(TMessage& m)
{
    switch (m.Msg) {
    case WM_NCPAINT: {
        PaintCaption(IsCaptionActive());
        // The system paints the rest of the frame, not the strip.
        const TRect w = form_->WindowRect();
        // Without a usable region the whole window counts as needing paint. WParam is then set to
        // 1, so that the reduced region is taken as a partial one by the same test.
        QRegion clip =
            (m.WParam != 0 && !m.Region.isEmpty()) ? m.Region : QRegion(0, 0, w.Width(), w.Height());
        clip -= QRegion(captionRect_.ToQRect());
        m.Region = clip;
        m.WParam = 1;
        CallDefault(m);
        return true;
    }
    case WM_NCACTIVATE:
        // Deactivation skips the default handling and only repaints the strip in its inactive
        // colours. The result 1 lets the change of activation go ahead.
        if (m.WParam != 0) CallDefault(m);
        PaintCaption(m.WParam != 0);
        m.Result = 1;
        return true;
    // The low word holds the activation state; the high word tells whether the window is minimised
    // and must be masked off.
    case WM_ACTIVATE: PaintCaption((m.WParam & 0xFFFF) != WA_INACTIVE); return false;
    case WM_DESTROY: FreeButtons(); return false;
    case WM_COMMAND: return MenuCommand(m);
    case WM_SYSCOMMAND: return SysCommand(m);
    case WM_MOUSEMOVE: return MinimisedMouseMove(m);
    case WM_LBUTTONUP: return MinimisedButtonUp(m);
    case WM_RBUTTONUP: rightClickPending_ = false; return false;
    default:
        if (m.Msg >= WM_NCMOUSEMOVE && m.Msg <= WM_NCMBUTTONDBLCLK) return NonClientMouse(m);
        return false;
    }
}

// Takes a point in window coordinates and returns the first visible button whose hit area holds
// it, or null. The hit area depends on the button's kind and can differ from the drawn rectangle.
TMarsCaptionSystemButton* TMarsCaption::FindButtonAt(QPoint p) const
{
    for (TMarsCaptionSystemButton* b :
         {closeButton_.data(), maximizeButton_.data(), minimizeButton_.data(), helpButton_.data()}) {
        if (!b || !b->Visible()) continue;
        if (PtInRect(ButtonHitRect(b->Kind(), b->ButtonRect()), p)) return b;
    }
    return nullptr;
}

bool TMarsCaption::NonClientMouse(TMessage& m)
{
    if (m.WParam != HTCAPTION) {
        // A right release anywhere ends a pending right click.
        if (m.Msg == WM_NCRBUTTONUP) rightClickPending_ = false;
        return false;
    }
    if (m.Msg == WM_NCLBUTTONDOWN || m.Msg == WM_NCRBUTTONDOWN || m.Msg == WM_NCMBUTTONDOWN)
        form_->BringToFront();
    const TRect w = form_->WindowRect();
    const QPoint p = ParamToPoint(m.LParam) - QPoint(w.Left, w.Top);

    // Buttons are tried before the minimised case, so they also work on a minimised window.
    if (TMarsCaptionSystemButton* b = FindButtonAt(p)) {
        if (m.Msg == WM_NCRBUTTONUP) rightClickPending_ = false;
        // The button gets the matching client message with the point relative to its own corner:
        // (200, 8) over a button at (190, 5) becomes (10, 3).
        TMessage client{
            m.Msg + NCToClientMouseOffset, 0, PointToParam(p - QPoint(b->BtnLeft(), b->BtnTop())), 0, {}};
        b->Perform(client);
        return true;
    }
    // All other caption messages of a minimised window end here. A left press takes the capture,
    // and the rest of the gesture arrives as client messages in MinimisedMouseMove and
    // MinimisedButtonUp.
    if (form_->IsIconic()) {
        if (m.Msg == WM_NCLBUTTONDOWN) MinimisedPress(p);
        return true;
    }
    switch (m.Msg) {
    case WM_NCLBUTTONDOWN:
        if (PtInRect(iconRect_, p)) {
            OpenIconMenu();
            return true;
        }
        if (form_->IsZoomed()) {
            m.WParam = HTNOWHERE;  // the system then starts no move
            CallDefault(m);
            return true;
        }
        return false;
    case WM_NCLBUTTONUP:
        // OpenIconMenu sets the tick, and zero means no icon click is waiting. A release within
        // the double-click time closes the window; a later one only clears the tick.
        if (iconClickTick_ != 0) {
            // Unsigned subtraction survives the counter's wrap: from 0xFFFFFFF0 to 0x10 is 32
            // milliseconds.
            const auto elapsed = static_cast<std::int32_t>(GetTickCount() - iconClickTick_);
            const bool quick = elapsed <= GetDoubleClickTime();
            iconClickTick_ = 0;
            if (quick) form_->Perform(WM_SYSCOMMAND, SC_CLOSE, 0);
            return true;
        }
        return false;
    case WM_NCLBUTTONDBLCLK:
        if (PtInRect(textRect_, p)) {
            // Without an enabled maximise button the double-click does nothing, but it is still
            // consumed so that the system does not maximise the window itself.
            if ((shownIcons_ & biMaximize) && maximizeButton_ && maximizeButton_->Enabled())
                form_->Perform(WM_SYSCOMMAND, form_->IsZoomed() ? SC_RESTORE : SC_MAXIMIZE, 0);
            return true;
        }
        return false;
    case WM_NCRBUTTONDOWN:
        // MDI children included: a child's caption opens the child's menu.
        if (p.x() < buttonsRect_.Left) {
            // The menu waits for the release. The flag ties the two together, so a release whose
            // press began elsewhere opens nothing.
            rightClickPending_ = true;
            return true;
        }
        return false;
    case WM_NCRBUTTONUP:
        if (rightClickPending_) {
            TWindowMenu& menu = PrepareSystemMenu();
            const QPoint c = GetCursorPos();
            TrackPopupMenu(menu, c, TRect{}, *form_);
            rightClickPending_ = false;
            return true;
        }
        return false;
    default: return false;
    }
}

// ---- a minimised window: press, drag and menu ----

void TMarsCaption::MinimisedPress(QPoint p)
{
    form_->SetCapture();
    // The press stays undecided: a move to another point makes it a drag, a release without one
    // opens the menu.
    iconPressPending_ = true;
    pressPoint_ = p;
}

bool TMarsCaption::MinimisedMouseMove(TMessage& m)
{
    const QPoint point = ParamToPoint(m.LParam);
    if (iconPressPending_ && point != pressPoint_) {
        iconDragging_ = true;
        iconPressPending_ = false;
        // Drag points are kept in screen coordinates, because client coordinates shift as the
        // window moves under the cursor.
        lastDragPoint_ = form_->ClientToScreen(pressPoint_);
    }
    if (iconDragging_) {
        const QPoint q = form_->ClientToScreen(point);
        if (q != lastDragPoint_) {
            const TRect w = form_->WindowRect();
            // The window moves by the cursor's step since the last point: from (110, 405) to (113,
            // 401) takes a window at (100, 400) to (103, 396).
            const QPoint moved = QPoint(w.Left, w.Top) + (q - lastDragPoint_);
            lastDragPoint_ = q;
            const QPoint at = form_->ScreenToParent(moved);
            form_->SetWindowPos(at.x(), at.y(), SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_SHOWWINDOW);
        }
    }
    return false;
}

bool TMarsCaption::MinimisedButtonUp(TMessage&)
{
    if (iconDragging_) {
        TForm::TWindowPlacement placement = form_->GetWindowPlacement();
        // MinPosition is honoured only with this flag. It makes the dragged spot the one the
        // window returns to when minimised again.
        placement.Flags = WPF_SETMINPOSITION;
        const TRect w = form_->WindowRect();
        placement.MinPosition = form_->ScreenToParent(QPoint(w.Left, w.Top));
        form_->SetWindowPlacement(placement);
        iconDragging_ = false;
        form_->ReleaseCapture();
    }
    // A finished drag has already cleared the pending flag, so it leaves here and opens no menu.
    if (!iconPressPending_) return false;

    TWindowMenu& menu = PrepareSystemMenu();
    const TRect w = form_->WindowRect();
    // The hook lives only while the menu is open and records a double-click made during that time,
    // which then restores the window.
    MenuHookHandle = std::make_unique<TMouseHook>(&TMarsCaption::MenuMouseHook);
    MenuDoubleClicked = false;
    QPointer<TMarsCaption> alive(this);
    TrackPopupMenu(menu, QPoint(w.Left, w.Top + 2 * frameX_ + captionHeight_), w, *form_);
    MenuHookHandle.reset();
    // A command chosen in the menu may destroy the caption, so no member may be touched before
    // this check.
    if (!alive) return true;
    if (MenuDoubleClicked) form_->Perform(WM_SYSCOMMAND, SC_RESTORE, 0);
    iconPressPending_ = false;
    // Removes a left press still queued from closing the menu, which would otherwise start a new
    // press cycle.
    form_->PeekMessage(nullptr, WM_NCLBUTTONDOWN, WM_NCLBUTTONDOWN, true);
    return true;
}
