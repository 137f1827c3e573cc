/*
 * Receives messages as Qt events or through direct Perform calls and turns them into mouse handler
 * calls. event() unwraps a message and passes it to Perform, which picks the handler by message
 * code; other events go on to QWidget. The handlers here are empty, for subclasses to override.
 */
#include "forms/speedbutton.h"
#include "forms/form.h"

TSpeedButton::TSpeedButton(QObject* owner) : owner_(owner) { setAttribute(Qt::WA_DontShowOnScreen); }

void TSpeedButton::SetParent(QWidget* parent)
{
    // setParent hides the widget, so the stored flag has to be applied again afterwards.
    setParent(parent);
    setGeometry(0, 0, 0, 0);
    QWidget::setVisible(visible_);
}

TForm* TSpeedButton::ParentForm() const { return qobject_cast<TForm*>(parentWidget()); }

void TSpeedButton::SetVisible(bool visible)
{
    if (visible == visible_) return;
    visible_ = visible;
    // Without a parent, showing would open a top-level window; the stored flag waits for
    // SetParent.
    if (parentWidget()) QWidget::setVisible(visible);
}

void TSpeedButton::SetEnabled(bool enabled) { enabled_ = enabled; }

void TSpeedButton::Perform(TMessage& m)
{
    const QPoint p = ParamToPoint(m.LParam);
    TForm* form = ParentForm();
    switch (m.Msg) {
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
        if (form) form->SetCaptureControl(this);
        MouseDown(Qt::LeftButton, p.x(), p.y());
        break;
    case WM_RBUTTONDOWN:
    case WM_RBUTTONDBLCLK: MouseDown(Qt::RightButton, p.x(), p.y()); break;
    case WM_MBUTTONDOWN:
    case WM_MBUTTONDBLCLK: MouseDown(Qt::MiddleButton, p.x(), p.y()); break;
    case WM_MOUSEMOVE: MouseMove(p.x(), p.y()); break;
    case WM_LBUTTONUP:
        // Capture ends before MouseUp runs, and only if this button still holds it.
        if (form && form->CaptureControl() == this) form->ReleaseCapture();
        MouseUp(Qt::LeftButton, p.x(), p.y());
        break;
    case WM_RBUTTONUP: MouseUp(Qt::RightButton, p.x(), p.y()); break;
    case WM_MBUTTONUP: MouseUp(Qt::MiddleButton, p.x(), p.y()); break;
    default: break;
    }
}

void TSpeedButton::MouseDown(Qt::MouseButton, int, int) {}
void TSpeedButton::MouseMove(int, int) {}
void TSpeedButton::MouseUp(Qt::MouseButton, int, int) {}
void TSpeedButton::Paint() {}

void TSpeedButton::Click()
{
    if (OnClick) OnClick(this);
}

bool TSpeedButton::event(QEvent* event)
{
    if (TMessage* m = MessageOf(event)) {
        RunHandler([&] { Perform(*m); });
        return true;
    }
    return QWidget::event(event);
}
