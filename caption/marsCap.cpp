// The gradient caption and its caption buttons. The geometry, the bands, the
// buttons' rules and the window menu's states are pure functions of their own
// files; this file attaches them to the form: the hook, the painting (composed
// off-screen, copied in one go, every painter state restored on every path),
// and the title bar's mouse, window menu and window commands.
#include "caption/marsCap.h"
#include <QApplication>
#include <QIcon>
#include <QImage>
#include <QStyle>
#include "caption/buttonlogic.h"
#include "caption/gradient.h"
#include "caption/menustate.h"
#include "platform/application.h"
#include "platform/exception.h"
#include "platform/framecontrol.h"
#include "platform/gdi.h"
#include "platform/systime.h"
#include "platform/windowmenu.h"

std::function<void(TMarsCaption::TPaintStep)> TMarsCaption::PaintStepProbe;
std::unique_ptr<TMouseHook> TMarsCaption::MenuHookHandle;
bool TMarsCaption::MenuDoubleClicked = false;

namespace {
constexpr unsigned WPF_SETMINPOSITION = 0x0001;
constexpr int SW_SHOWNA = 8;
}

// ---- TMarsCaptionSystemButton ----

TMarsCaptionSystemButton::TMarsCaptionSystemButton(TMarsCaption* owner)
    : TSpeedButton(owner), form_(owner->Form())
{
    SetVisible(false);
    OnClick = [this](QObject*) { PerformAction(); };
}

void TMarsCaptionSystemButton::SetKind(TCaptionButtonKind kind)
{
    if (kind == kind_) return;
    kind_ = kind;
    Paint();
}

void TMarsCaptionSystemButton::DrawButton(QPainter& dc)
{
    TMarsCaption::Probe(TMarsCaption::TPaintStep::Button);
    const unsigned state = ButtonFrameState(kind_, form_->IsIconic(), form_->IsZoomed(), down_, Enabled());
    DrawFrameControl(dc, ButtonRect(), DFC_CAPTION, state);
}

void TMarsCaptionSystemButton::Paint()
{
    auto dc = form_->GetWindowDC();
    if (!dc) return;
    DrawButton(dc->Painter());
}

bool TMarsCaptionSystemButton::CursorInside() const
{
    const TRect w = form_->WindowRect();
    const QPoint p = GetCursorPos() - QPoint(w.Left, w.Top);
    return PtInRect(ButtonHitRect(kind_, ButtonRect()), p);
}

// One step of the press cycle; the position always comes from the cursor.
void TMarsCaptionSystemButton::Step(int event)
{
    const auto e = static_cast<TPressEvent>(event);
    const bool inside = (e == TPressEvent::Move && tracking_) || (e == TPressEvent::LeftRelease && tracking_)
        ? CursorInside()
        : false;
    const TPressStep step = PressStep({tracking_, down_}, e, Enabled(), inside);
    tracking_ = step.Next.Tracking;
    down_ = step.Next.Down;
    if (step.Paint) Paint();
    if (step.Perform) Click();
}

void TMarsCaptionSystemButton::MouseDown(Qt::MouseButton button, int, int)
{
    Step(static_cast<int>(button == Qt::LeftButton ? TPressEvent::LeftPress : TPressEvent::OtherPress));
}

void TMarsCaptionSystemButton::MouseMove(int, int)
{
    Step(static_cast<int>(TPressEvent::Move));
}

void TMarsCaptionSystemButton::MouseUp(Qt::MouseButton button, int, int)
{
    Step(static_cast<int>(button == Qt::LeftButton ? TPressEvent::LeftRelease : TPressEvent::OtherRelease));
}

void TMarsCaptionSystemButton::PerformAction()
{
    const std::intptr_t pos = PointToParam(GetCursorPos());
    const bool iconic = form_->IsIconic(), zoomed = form_->IsZoomed();
    const std::intptr_t command = ButtonCommand(kind_, iconic, zoomed);
    if (!command) return;
    if (kind_ == bkMaximize && !zoomed && iconic) {
        // Maximising a minimised window keeps the positions it remembers.
        TForm::TWindowPlacement placement = form_->GetWindowPlacement();
        form_->Perform(WM_SYSCOMMAND, command, pos);
        placement.ShowCmd = SW_SHOWNA;
        form_->SetWindowPlacement(placement);
        return;
    }
    form_->Perform(WM_SYSCOMMAND, command, pos);
}

// ---- TMarsCaption: construction and destruction ----

TMarsCaption::TMarsCaption(QObject* owner, int componentState) : TComponent(owner, componentState)
{
    form_ = qobject_cast<TForm*>(owner);
    if (!form_) throw Exception("The MarsCaption's owner must be a Form!");
    formIcons_ = form_->BorderIcons();

    closeButton_ = new TMarsCaptionSystemButton(this);
    minimizeButton_ = new TMarsCaptionSystemButton(this);
    minimizeButton_->SetKind(bkMinimize);
    maximizeButton_ = new TMarsCaptionSystemButton(this);
    maximizeButton_->SetKind(bkMaximize);
    helpButton_ = new TMarsCaptionSystemButton(this);
    helpButton_->SetKind(bkHelp);
    const char* names[] = {"CloseButton", "MinimizeButton", "MaximizeButton", "HelpButton"};
    int i = 0;
    for (auto* b : {closeButton_.data(), minimizeButton_.data(), maximizeButton_.data(), helpButton_.data()}) {
        b->setObjectName(QString::fromLatin1(names[i++]));
        b->SetParent(form_);
    }

    form_->installEventFilter(this);
    hooked_ = true;

    applicationNameFont_ = form_->Font();
    captionFont_ = form_->Font();
    for (QFont* f : {&applicationNameFont_, &captionFont_}) {
        f->setItalic(false);
        f->setUnderline(false);
        f->setStrikeOut(false);
    }
    captionFont_.setBold(false);
    applicationNameFont_.setBold(true);

    savedStyle_ = form_->Style();
    if (!Designing()) form_->SetStyle(savedStyle_ & ~WS_SYSMENU);

    UpdateLayout();
    PaintCaption(IsCaptionActive());
    rightClickPending_ = false;
    iconClickTick_ = 0;
}

TMarsCaption::~TMarsCaption()
{
    if (hooked_) form_->removeEventFilter(this);
    form_->SetStyle(savedStyle_);
    form_->SetWindowPos(0, 0, SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_SHOWWINDOW);
    FreeButtons();
}

void TMarsCaption::FreeButtons()
{
    for (auto* b : {&closeButton_, &minimizeButton_, &maximizeButton_, &helpButton_}) {
        if (form_->CaptureControl() == b->data()) form_->ReleaseCapture();
        delete b->data();
        *b = nullptr;
    }
}

void TMarsCaption::Loaded()
{
    TComponent::Loaded();
    if (form_->FormStyle() != fsMDIChild) return;
    int count = 0;
    TForm* frame = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        auto* f = qobject_cast<TForm*>(w);
        if (!f) continue;
        if (f->FormStyle() == fsMDIForm) {
            ++count;
            frame = f;
        } else if (f->FormStyle() == fsMDIChild && f->WindowState() == wsMaximized) {
            ++count;
        }
    }
    if (count >= 2 && frame) frame->PostMessage({WM_NCPAINT, 0, 0, 0, {}});
    form_->PostMessage({WM_NCPAINT, 0, 0, 0, {}});
}

// ---- properties ----

template <class T>
void TMarsCaption::Write(T& field, const T& value)
{
    if (field == value) return;
    field = value;
    RefreshFrame();
}

void TMarsCaption::SetActiveBeginColor(TColor value) { Write(activeBeginColor_, value); }
void TMarsCaption::SetActiveEndColor(TColor value) { Write(activeEndColor_, value); }
void TMarsCaption::SetActiveFontColor(TColor value) { Write(activeFontColor_, value); }
void TMarsCaption::SetInactiveBeginColor(TColor value) { Write(inactiveBeginColor_, value); }
void TMarsCaption::SetInactiveEndColor(TColor value) { Write(inactiveEndColor_, value); }
void TMarsCaption::SetInactiveFontColor(TColor value) { Write(inactiveFontColor_, value); }
void TMarsCaption::SetApplicationName(const QString& value) { Write(applicationName_, value); }
void TMarsCaption::SetNumColors(int value) { Write(numColors_, value); }
void TMarsCaption::SetAutoSize(bool value) { Write(autoSize_, value); }

void TMarsCaption::SetApplicationNameFont(const QFont& font)
{
    applicationNameFont_ = font;
    RefreshFrame();
}

void TMarsCaption::SetCaptionFont(const QFont& font)
{
    captionFont_ = font;
    RefreshFrame();
}

void TMarsCaption::RefreshFrame()
{
    form_->SetWindowPos(0, 0, SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
}

bool TMarsCaption::IsCaptionActive() const
{
    return form_->isActiveWindow();
}

// ---- layout and painting ----

void TMarsCaption::UpdateLayout()
{
    const TRect w = form_->WindowRect();
    const TCaptionLayout l =
        ComputeCaptionLayout({w.Width(), form_->BorderStyle(), formIcons_, form_->IsIconic(), Designing()});
    layoutBorderStyle_ = l.LayoutBorderStyle;
    frameX_ = l.FrameX;
    frameY_ = l.FrameY;
    captionHeight_ = l.CaptionHeight;
    captionRect_ = l.CaptionRect;
    iconRect_ = l.IconRect;
    buttonsRect_ = l.ButtonsRect;
    textRect_ = l.TextRect;
    shownIcons_ = l.ShownIcons;
    TMarsCaptionSystemButton* buttons[] = {closeButton_, minimizeButton_, maximizeButton_, helpButton_};
    for (int k = 0; k < 4; ++k) {
        TMarsCaptionSystemButton* b = buttons[k];
        if (!b) continue;
        const TButtonPlacement& p = l.Buttons[k];
        if (!p.Visible) {
            b->SetVisible(false);
            continue;
        }
        b->SetBtnLeft(p.Left);
        b->SetBtnTop(p.Top);
        b->SetBtnWidth(p.Width);
        b->SetBtnHeight(p.Height);
        b->SetVisible(true);
        if (p.Disable) b->SetEnabled(false);
    }
}

void TMarsCaption::PaintCaption(bool active)
{
    UpdateLayout();
    auto dc = form_->GetWindowDC();
    if (!dc) return;
    // The buffer reaches from the window's corner to the strip's far corner,
    // in window coordinates; only the strip is copied.
    const qreal ratio = form_->devicePixelRatioF();
    QImage buffer((QSizeF(captionRect_.Right, captionRect_.Bottom) * ratio).toSize(), QImage::Format_RGB32);
    if (buffer.isNull()) return;
    buffer.setDevicePixelRatio(ratio);
    buffer.fill(Qt::black);
    {
        QPainter mem(&buffer);
        DrawGradient(mem, active);
        DrawCaptionIcon(mem);
        DrawCaptionTexts(mem, active);
        for (TMarsCaptionSystemButton* b : {closeButton_.data(), maximizeButton_.data(), minimizeButton_.data(),
                                            helpButton_.data()})
            if (b && b->Visible()) b->DrawButton(mem);
    }
    Probe(TPaintStep::Copy);
    const QRectF target = captionRect_.ToQRect();
    const QRectF source(target.topLeft() * ratio, target.size() * ratio);
    dc->Painter().drawImage(target, buffer, source);
}

void TMarsCaption::DrawGradient(QPainter& dc, bool active)
{
    const std::uint32_t begin = ColorToRGB(active ? activeBeginColor_ : inactiveBeginColor_);
    const std::uint32_t end = ColorToRGB(active ? activeEndColor_ : inactiveEndColor_);
    const int n = numColors_;
    if (n < 1) return;
    const int left = captionRect_.Left, top = captionRect_.Top, bottom = captionRect_.Bottom;
    const int width = captionRect_.Right - left;
    for (int i = 0; i < n; ++i) {
        const TGradientBand band = GradientBand(i, n, left, width, begin, end);
        const QColor colour(int(band.Color & 0xFF), int((band.Color >> 8) & 0xFF), int((band.Color >> 16) & 0xFF));
        TSelectBrush brush(dc, colour);
        Probe(TPaintStep::Band);
        PatBlt(dc, band.Left, top, band.Right - band.Left, bottom - top);
    }
}

void TMarsCaption::DrawCaptionIcon(QPainter& dc)
{
    if (iconRect_.IsEmpty()) return;
    const TRect r{iconRect_.Left + 2, iconRect_.Top + 1, iconRect_.Right, iconRect_.Bottom - 1};
    if (r.IsEmpty()) return;
    QIcon icon = form_->Icon();
    if (icon.isNull()) icon = QApplication::windowIcon();
    if (icon.isNull()) icon = QApplication::style()->standardIcon(QStyle::SP_TitleBarMenuButton);
    Probe(TPaintStep::Icon);
    const QPixmap copy = icon.pixmap(QSize(r.Width(), r.Height()), dc.device()->devicePixelRatioF());
    dc.drawPixmap(r.ToQRect(), copy);
}

void TMarsCaption::DrawCaptionTexts(QPainter& dc, bool active)
{
    TSelectTextColor textColour(dc, ToQColor(active ? activeFontColor_ : inactiveFontColor_));
    QFont font;
    TSelectBkMode background(dc, Qt::TransparentMode);
    TRect r = textRect_;
    TRect calc{r.Left, r.Top, r.Left, r.Bottom};
    int next = r.Left;
    // AutoSize: a character height of the text area's height less 5 pixels.
    auto fitted = [&](QFont f) {
        if (autoSize_ && r.Height() - 5 > 0) f.setPixelSize(r.Height() - 5);
        return f;
    };
    if (!applicationName_.isEmpty()) {
        font = fitted(applicationNameFont_);
        TSelectFont selected(dc, font);
        Probe(TPaintStep::NameMeasure);
        DrawText(dc, applicationName_, calc, DT_CALCRECT | DT_SINGLELINE | DT_VCENTER);
        next = calc.Right;
        Probe(TPaintStep::NameText);
        DrawText(dc, applicationName_, r, DT_END_ELLIPSIS | DT_SINGLELINE | DT_VCENTER);
    }
    r.Left = next;
    font = fitted(captionFont_);
    TSelectFont selected(dc, font);
    Probe(TPaintStep::CaptionText);
    DrawText(dc, form_->Caption(), r, DT_END_ELLIPSIS | DT_SINGLELINE | DT_VCENTER);
}

// ---- the hooked window procedure ----

bool TMarsCaption::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != form_) return false;
    TMessage* m = MessageOf(event);
    if (!m) return false;
    bool handled = true;
    RunHandler([&] { handled = CaptionWndProc(*m); });
    return handled;
}

void TMarsCaption::CallDefault(TMessage& m)
{
    form_->DefaultHandler(m);
}

bool TMarsCaption::CaptionWndProc(TMessage& m)
{
    switch (m.Msg) {
    case WM_NCPAINT: {
        PaintCaption(IsCaptionActive());
        // The system paints the rest of the frame, not the strip.
        const TRect w = form_->WindowRect();
        QRegion clip = (m.WParam != 0 && !m.Region.isEmpty()) ? m.Region : QRegion(0, 0, w.Width(), w.Height());
        clip -= QRegion(captionRect_.ToQRect());
        m.Region = clip;
        m.WParam = 1;
        CallDefault(m);
        return true;
    }
    case WM_NCACTIVATE:
        if (m.WParam != 0) CallDefault(m);
        PaintCaption(m.WParam != 0);
        m.Result = 1;
        return true;
    case WM_ACTIVATE:
        PaintCaption((m.WParam & 0xFFFF) != WA_INACTIVE);
        return false;
    case WM_DESTROY:
        FreeButtons();
        return false;
    case WM_COMMAND: return MenuCommand(m);
    case WM_SYSCOMMAND: return SysCommand(m);
    case WM_MOUSEMOVE: return MinimisedMouseMove(m);
    case WM_LBUTTONUP: return MinimisedButtonUp(m);
    case WM_RBUTTONUP:
        rightClickPending_ = false;
        return false;
    default:
        if (m.Msg >= WM_NCMOUSEMOVE && m.Msg <= WM_NCMBUTTONDBLCLK) return NonClientMouse(m);
        return false;
    }
}

TMarsCaptionSystemButton* TMarsCaption::FindButtonAt(QPoint p) const
{
    for (TMarsCaptionSystemButton* b : {closeButton_.data(), maximizeButton_.data(), minimizeButton_.data(),
                                        helpButton_.data()}) {
        if (!b || !b->Visible()) continue;
        if (PtInRect(ButtonHitRect(b->Kind(), b->ButtonRect()), p)) return b;
    }
    return nullptr;
}

bool TMarsCaption::NonClientMouse(TMessage& m)
{
    if (m.WParam != HTCAPTION) return false;
    if (m.Msg == WM_NCLBUTTONDOWN || m.Msg == WM_NCRBUTTONDOWN || m.Msg == WM_NCMBUTTONDOWN) form_->BringToFront();
    const TRect w = form_->WindowRect();
    const QPoint p = ParamToPoint(m.LParam) - QPoint(w.Left, w.Top);

    if (TMarsCaptionSystemButton* b = FindButtonAt(p)) {
        if (m.Msg == WM_NCRBUTTONUP) rightClickPending_ = false;
        TMessage client{m.Msg + NCToClientMouseOffset, 0, PointToParam(p - QPoint(b->BtnLeft(), b->BtnTop())), 0, {}};
        b->Perform(client);
        return true;
    }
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
            m.WParam = HTNOWHERE;   // the system then starts no move
            CallDefault(m);
            return true;
        }
        return false;
    case WM_NCLBUTTONUP:
        if (iconClickTick_ != 0) {
            const auto elapsed = static_cast<std::int32_t>(GetTickCount() - iconClickTick_);
            const bool quick = elapsed <= GetDoubleClickTime();
            iconClickTick_ = 0;
            if (quick) form_->Perform(WM_SYSCOMMAND, SC_CLOSE, 0);
            return true;
        }
        return false;
    case WM_NCLBUTTONDBLCLK:
        if (PtInRect(textRect_, p)) {
            if ((shownIcons_ & biMaximize) && maximizeButton_ && maximizeButton_->Enabled())
                form_->Perform(WM_SYSCOMMAND, form_->IsZoomed() ? SC_RESTORE : SC_MAXIMIZE, 0);
            return true;
        }
        return false;
    case WM_NCRBUTTONDOWN:
        if (p.x() < buttonsRect_.Left && form_->FormStyle() != fsMDIChild) {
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

void TMarsCaption::OpenIconMenu()
{
    TWindowMenu& menu = PrepareSystemMenu();
    iconClickTick_ = GetTickCount();
    const TRect w = form_->WindowRect();
    const int x = w.Left + frameY_, y = w.Top + frameX_;
    QPointer<TMarsCaption> alive(this);
    TrackPopupMenu(menu, QPoint(x, y + captionHeight_), TRect{x, y, x + 1, y + captionHeight_}, *form_);
    if (!alive) return;
    // A second click on the icon only closed the menu: drop its press.
    TMessage queued;
    if (form_->PeekMessage(&queued, WM_NCLBUTTONDOWN, WM_NCLBUTTONDOWN, false)) {
        const TRect now = form_->WindowRect();
        if (PtInRect(iconRect_, ParamToPoint(queued.LParam) - QPoint(now.Left, now.Top)))
            form_->PeekMessage(nullptr, WM_NCLBUTTONDOWN, WM_NCLBUTTONDOWN, true);
    }
}

TWindowMenu& TMarsCaption::PrepareSystemMenu()
{
    TWindowMenu& menu = GetSystemMenu(*form_);
    for (std::intptr_t c : {SC_RESTORE, SC_MOVE, SC_SIZE, SC_MAXIMIZE, SC_MINIMIZE})
        menu.EnableMenuItem(c, MF_BYCOMMAND | MF_ENABLED);
    menu.SetMenuDefaultItem(SC_CLOSE);
    const TWindowMenuStates s = WindowMenuStates(
        form_->IsZoomed(), form_->IsIconic(), form_->FormStyle() == fsMDIChild, shownIcons_,
        maximizeButton_ && maximizeButton_->Enabled(), minimizeButton_ && minimizeButton_->Enabled());
    menu.SetMenuDefaultItem(s.Default);
    const std::pair<std::intptr_t, bool> items[] = {
        {SC_RESTORE, s.Restore}, {SC_MOVE, s.Move}, {SC_SIZE, s.Size},
        {SC_MINIMIZE, s.Minimize}, {SC_MAXIMIZE, s.Maximize}};
    for (const auto& [command, enabled] : items)
        if (!enabled) menu.EnableMenuItem(command, MF_BYCOMMAND | MF_GRAYED);
    return menu;
}

bool TMarsCaption::MenuCommand(TMessage& m)
{
    const std::intptr_t pos = PointToParam(GetCursorPos());
    switch (m.WParam) {
    case SC_SIZE:
    case SC_MOVE:
    case SC_MINIMIZE:
    case SC_MAXIMIZE:
    case SC_CLOSE:
    case SC_RESTORE:
        form_->Perform(WM_SYSCOMMAND, m.WParam, pos);
        return true;
    default: return false;
    }
}

bool TMarsCaption::SysCommand(TMessage& m)
{
    if (form_->FormStyle() != fsMDIChild) return false;
    const std::intptr_t command = m.WParam;
    if (command == SC_MAXIMIZE || (command == SC_RESTORE && form_->IsIconic())) RestoreSysMenuStyle();
    const bool minimisingMaximised = command == SC_MINIMIZE && form_->IsZoomed();
    CallDefault(m);
    if (minimisingMaximised) StripSysMenuStyle();
    if (command == SC_RESTORE && !form_->IsZoomed()) StripSysMenuStyle();
    return true;
}

void TMarsCaption::RestoreSysMenuStyle()
{
    const TForm::TWindowPlacement placement = form_->GetWindowPlacement();
    if (!Designing()) form_->SetStyle(savedStyle_);
    form_->SetWindowPlacement(placement);
}

void TMarsCaption::StripSysMenuStyle()
{
    const TForm::TWindowPlacement placement = form_->GetWindowPlacement();
    if (!Designing()) form_->SetStyle(savedStyle_ & ~WS_SYSMENU);
    form_->SetWindowPlacement(placement);
}

// ---- a minimised window: press, drag and menu ----

void TMarsCaption::MinimisedPress(QPoint p)
{
    form_->SetCapture();
    iconPressPending_ = true;
    pressPoint_ = p;
}

bool TMarsCaption::MinimisedMouseMove(TMessage& m)
{
    const QPoint point = ParamToPoint(m.LParam);
    if (iconPressPending_ && point != pressPoint_) {
        iconDragging_ = true;
        iconPressPending_ = false;
        lastDragPoint_ = form_->ClientToScreen(pressPoint_);
    }
    if (iconDragging_) {
        const QPoint q = form_->ClientToScreen(point);
        if (q != lastDragPoint_) {
            const TRect w = form_->WindowRect();
            const QPoint moved = QPoint(w.Left, w.Top) + (q - lastDragPoint_);
            lastDragPoint_ = q;
            form_->SetWindowPos(moved.x(), moved.y(), SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_SHOWWINDOW);
        }
    }
    return false;
}

bool TMarsCaption::MinimisedButtonUp(TMessage&)
{
    if (iconDragging_) {
        TForm::TWindowPlacement placement = form_->GetWindowPlacement();
        placement.Flags = WPF_SETMINPOSITION;
        const TRect w = form_->WindowRect();
        placement.MinPosition = QPoint(w.Left, w.Top);
        form_->SetWindowPlacement(placement);
        iconDragging_ = false;
        form_->ReleaseCapture();
    }
    if (!iconPressPending_) return false;

    TWindowMenu& menu = PrepareSystemMenu();
    const TRect w = form_->WindowRect();
    MenuHookHandle = std::make_unique<TMouseHook>(&TMarsCaption::MenuMouseHook);
    MenuDoubleClicked = false;
    QPointer<TMarsCaption> alive(this);
    TrackPopupMenu(menu, QPoint(w.Left, w.Top + 2 * frameX_ + captionHeight_), w, *form_);
    MenuHookHandle.reset();
    if (!alive) return true;
    if (MenuDoubleClicked) form_->Perform(WM_SYSCOMMAND, SC_RESTORE, 0);
    iconPressPending_ = false;
    form_->PeekMessage(nullptr, WM_NCLBUTTONDOWN, WM_NCLBUTTONDOWN, true);
    return true;
}

void TMarsCaption::MenuMouseHook(unsigned message)
{
    if (message == WM_LBUTTONDBLCLK) MenuDoubleClicked = true;
}
