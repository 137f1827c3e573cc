#pragma once
// Keeps Qt's idea of where a top-level window stands in step with the X
// server's after the window manager has placed it.
//
// Qt reads a window's position from ConfigureNotify events: a real one (the
// window moved within its parent) makes it ask the server where the window is
// on the root, a synthetic one from the window manager carries that place.
// openbox takes a newly mapped window into a frame of its own and then moves
// the frame to where the window asked to be; the window itself moves nowhere
// within the frame, and since the place is the one asked for, the window
// manager sends no synthetic event either. When Qt asked the server while the
// frame was still at the screen's corner, it keeps that place: mapFromGlobal,
// and the place of a drop in the window, are then off by the window's
// position. So when a mapped window is first exposed (its frame is placed and
// mapped by then) the server is asked again, and Qt corrected if it differs.
#include <optional>
#include <QByteArray>
#include <QPoint>

class QWindow;

// Follows one top-level window's native events (QWidget::nativeEvent).
class TPlacementCheck {
public:
    void NativeEvent(QWindow* window, const QByteArray& eventType, void* message);

private:
    bool mapped_ = false;  // mapped, and not exposed since
};

// The window's top-left corner on the X server, in Qt's logical pixels;
// nothing off X11 or when the server does not answer.
std::optional<QPoint> ServerWindowPosition(const QWindow& window);
