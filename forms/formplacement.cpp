// Where a form stands: SetWindowPos, the window placement (the normal
// rectangle and the remembered minimised position, for a child in its MDI
// client), bringing the window to the front, and Qt's idea of where the
// window stands corrected once the window manager has placed it.
#include <QMdiSubWindow>
#include <QWindow>
#include "forms/form.h"
#include "forms/mdi.h"

void TForm::SetWindowPos(int x, int y, unsigned flags)
{
    if (windowDestroyed_) return;
    // (x, y) is where the window rectangle goes; move() places whatever
    // frame the platform reports around it.
    if (!(flags & SWP_NOMOVE) && host_) host_->move(x, y);
    if (!(flags & SWP_NOMOVE) && !host_) {
        const TRect w = WindowRect();
        move(pos() + QPoint(x - w.Left, y - w.Top));
    }
    if (flags & SWP_SHOWWINDOW) show();
    if (flags & SWP_FRAMECHANGED) SendNCPaint();
}

TForm::TWindowPlacement TForm::GetWindowPlacement() const
{
    TWindowPlacement placement;
    placement.MinPosition = minPosition_;
    placement.NormalPosition = normalGeometry().isValid() ? normalGeometry() : geometry();
    if (host_)
        placement.NormalPosition =
            (IsIconic() || IsZoomed()) && mdiNormal_.isValid() ? mdiNormal_ : host_->geometry();
    placement.ShowCmd = IsIconic()   ? 2
                        : IsZoomed() ? 3
                                     : 1;  // SW_SHOWMINIMIZED, SW_SHOWMAXIMIZED, SW_SHOWNORMAL
    return placement;
}

void TForm::SetWindowPlacement(const TWindowPlacement& placement)
{
    minPosition_ = placement.MinPosition;
    if (host_) {
        if (!placement.NormalPosition.isValid()) return;
        mdiNormal_ = placement.NormalPosition;
        if (!IsIconic() && !IsZoomed() && placement.NormalPosition != host_->geometry()) {
            host_->setGeometry(placement.NormalPosition);
            resize(placement.NormalPosition.size());
        }
        return;
    }
    if (windowState() == Qt::WindowNoState && placement.NormalPosition.isValid() &&
        placement.NormalPosition != geometry())
        setGeometry(placement.NormalPosition);
}

void TForm::BringToFront()
{
    if (mdiChild_) {
        window()->raise();
        window()->activateWindow();
        if (mdiParent_) mdiParent_->Activate(this);
        return;
    }
    raise();
    activateWindow();
}

bool TForm::nativeEvent(const QByteArray& eventType, void* message, qintptr* result)
{
    if (isWindow()) placementCheck_.NativeEvent(windowHandle(), eventType, message);
    return QWidget::nativeEvent(eventType, message, result);
}
