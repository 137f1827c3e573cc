#pragma once
// Watching the whole application: an event filter on the application object
// sees every event before its receiver does, for as long as it exists, and
// hands each to a function; it never takes one. The MDI client watches for
// presses in its children with it, and a mouse hook (the window system's
// WH_MOUSE) is one that turns mouse events into mouse messages.
#include <functional>
#include <QObject>

class QEvent;

class TApplicationFilter : public QObject {
public:
    using TWatch = std::function<void(QObject* watched, QEvent* event)>;
    explicit TApplicationFilter(TWatch watch);
    ~TApplicationFilter() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    TWatch watch_;
};

// The mouse message a hook reports for an event, or 0 for none: every mouse
// move as WM_MOUSEMOVE; a press, release or double-click as its button's
// message, once, for the window it reaches first (Qt hands a mouse event on
// through each widget it passes).
unsigned HookedMouseMessage(const QObject* watched, const QEvent* event);

// A mouse hook: reports every mouse message while it exists.
class TMouseHook : public TApplicationFilter {
public:
    explicit TMouseHook(std::function<void(unsigned message)> callback);
};
