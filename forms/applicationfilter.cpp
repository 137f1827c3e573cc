/*
 * Lets a callback watch the application's events for as long as the filter object lives, and
 * builds a mouse hook on that by turning Qt mouse events into window message numbers.
 */
#include "forms/applicationfilter.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QWidget>
#include "forms/nonclient.h"

TApplicationFilter::TApplicationFilter(TWatch watch) : watch_(std::move(watch))
{
    // The application object must already exist here.
    qApp->installEventFilter(this);
}

TApplicationFilter::~TApplicationFilter()
{
    // The application may have been destroyed first, leaving qApp null.
    if (qApp) qApp->removeEventFilter(this);
}

bool TApplicationFilter::eventFilter(QObject* watched, QEvent* event)
{
    if (watch_) watch_(watched, event);
    // Returning false lets the event carry on to its receiver.
    return false;
}

unsigned HookedMouseMessage(const QObject* watched, const QEvent* event)
{
    unsigned left = 0;
    switch (event->type()) {
    case QEvent::MouseMove: return WM_MOUSEMOVE;
    case QEvent::MouseButtonPress: left = WM_LBUTTONDOWN; break;
    case QEvent::MouseButtonRelease: left = WM_LBUTTONUP; break;
    case QEvent::MouseButtonDblClick: left = WM_LBUTTONDBLCLK; break;
    default: return 0;
    }
    // Button events count only when a top-level widget receives them; moves have already returned
    // above.
    if (!watched->isWidgetType() || !static_cast<const QWidget*>(watched)->isWindow()) return 0;
    return ButtonMessage(left, static_cast<const QMouseEvent*>(event)->button());
}

TMouseHook::TMouseHook(std::function<void(unsigned message)> callback)
    : TApplicationFilter([callback = std::move(callback)](QObject* watched, QEvent* event) {
          // Message 0 means an event of no interest and is not passed on.
          if (const unsigned message = HookedMouseMessage(watched, event); message && callback)
              callback(message);
      })
{
}
