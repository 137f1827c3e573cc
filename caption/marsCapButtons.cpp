// TMarsCaptionSystemButton: a caption button's drawing, its press cycle (the
// rules in buttonlogic) and its window command.
#include "caption/marsCap.h"
#include <QCoreApplication>
#include "caption/buttonlogic.h"
#include "forms/framecontrol.h"
#include "forms/systime.h"

namespace {
constexpr int SW_SHOWNA = 8;
}

TMarsCaptionSystemButton::TMarsCaptionSystemButton(TMarsCaption* owner)
    : TSpeedButton(owner), form_(owner->Form())
{
    // Hidden until UpdateLayout gives the button a place in the strip and shows it.
    SetVisible(false);
    // Step calls Click() once a press completes, and this handler turns that click into the window
    // command.
    OnClick = [this](QObject*) { PerformAction(); };
}

void TMarsCaptionSystemButton::SetKind(TCaptionButtonKind kind)
{
    if (kind == kind_) return;
    kind_ = kind;
    Paint();
}

// Draws with whichever painter it is given: PaintCaption passes its off-screen buffer, Paint the
// window's own. Both work in window coordinates, so the same rectangle fits either.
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
    // Screen position made relative to the window's corner: a cursor at (510, 305) over a window
    // at (500, 300) gives (10, 5).
    const QPoint p = GetCursorPos() - QPoint(w.Left, w.Top);
    return PtInRect(ButtonHitRect(kind_, ButtonRect()), p);
}

// One step of the press cycle; the position always comes from the cursor.
void TMarsCaptionSystemButton::Step(int event)
{
    const auto e = static_cast<TPressEvent>(event);
    // The cursor matters only to a move or left release during a tracked press; other events pass
    // false without asking for it.
    const bool inside = (e == TPressEvent::Move && tracking_) || (e == TPressEvent::LeftRelease && tracking_)
                            ? CursorInside()
                            : false;
    const TPressStep step = PressStep({tracking_, down_}, e, Enabled(), inside);
    // The new state is stored before Paint, because DrawButton reads down_. Click comes last
    // because its command may change or close the window.
    tracking_ = step.Next.Tracking;
    down_ = step.Next.Down;
    if (step.Paint) Paint();
    if (step.Perform) Click();
}

void TMarsCaptionSystemButton::MouseDown(Qt::MouseButton button, int, int)
{
    Step(static_cast<int>(button == Qt::LeftButton ? TPressEvent::LeftPress : TPressEvent::OtherPress));
}

void TMarsCaptionSystemButton::MouseMove(int, int) { Step(static_cast<int>(TPressEvent::Move)); }

void TMarsCaptionSystemButton::MouseUp(Qt::MouseButton button, int, int)
{
    Step(static_cast<int>(button == Qt::LeftButton ? TPressEvent::LeftRelease : TPressEvent::OtherRelease));
}

QString TMarsCaptionSystemButton::Caption() const
{
    return QCoreApplication::translate(
        "TMarsCaption", CommandName(ButtonCommand(kind_, form_->IsIconic(), form_->IsZoomed())));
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
        // The placement was read while the window was minimised, so putting its ShowCmd back
        // unchanged would minimise it again. SW_SHOWNA shows the window in its current state
        // without activating it.
        placement.ShowCmd = SW_SHOWNA;
        form_->SetWindowPlacement(placement);
        return;
    }
    form_->Perform(WM_SYSCOMMAND, command, pos);
}
