// A form moved or sized from the keyboard (SC_MOVE, SC_SIZE): the loop of
// forms/movesizeloop.h on the form's rectangle in its parent, the MDI
// client for a child and the screen for a top-level form.
#include <algorithm>
#include <QMdiSubWindow>
#include "forms/form.h"
#include "forms/movesizeloop.h"
#include "forms/windowsystem.h"

void TForm::RunMoveSizeLoop(bool sizing)
{
    if (windowDestroyed_ || !isVisible() || IsZoomed() || (sizing && IsIconic())) return;
    // Only the compositor moves a window of its own, and only with a button held.
    if (!host_ && CompositorPlacesWindows()) return;
    TMoveSizeTarget target;
    target.Minimum = MinimumTrackSize();
    // The grip of a move: the middle of the caption strip, or of the top
    // edge of a window the window manager decorates.
    target.GripY = ownFrame_ ? (nonClient_.left() + nonClient_.top()) / 2 : 0;
    if (host_) {
        QWidget* area = host_->parentWidget();
        target.Rect = host_->geometry();
        target.Place = [this](const QRect& r) {
            host_->setGeometry(r);
            resize(r.size());
        };
        target.ToScreen = [area](QPoint p) { return area ? area->mapToGlobal(p) : p; };
        // As a caption drag does: the grip stays inside the client area and
        // the caption below its top edge.
        const int gripY = target.GripY;
        target.Keep = [area, gripY](const QRect& moved) {
            if (!area) return moved;
            const QRect inside = area->rect();
            const QPoint grip(moved.center().x(), moved.top() + gripY);
            const QPoint kept(std::clamp(grip.x(), inside.left(), inside.right()),
                              std::clamp(grip.y(), inside.top(), inside.bottom()));
            QRect r = moved.translated(kept - grip);
            if (r.top() < 0) r.moveTop(0);
            return r;
        };
    } else {
        target.Rect = QRect(pos(), size());
        target.Place = [this](const QRect& r) {
            move(r.topLeft());
            resize(r.size());
        };
        target.ToScreen = [](QPoint p) { return p; };
    }
    if (!target.Place) return;
    TMoveSizeLoop::Run(sizing, target, *this);
}
