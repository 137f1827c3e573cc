#pragma once
// What the window system lets a window know and do about its place on the
// screen. On X11 a window learns where it stands, may move itself and may
// warp the pointer. On Wayland only the compositor places windows: a client
// never learns its place (Qt keeps every top-level window at 0,0 of its own
// idea of the screen), cannot move itself or the pointer, and moves or sizes
// its window only by asking the compositor while a button is held
// (QWindow::startSystemMove, startSystemResize).
#include <QPoint>

class QMouseEvent;
class QWidget;

// True on Wayland: the compositor alone places windows and the pointer.
bool CompositorPlacesWindows();

// The screen point of a mouse event on `receiver`, in the coordinates the
// window rectangles use: the window system's where it tells where windows
// stand; else the event's place in the widget mapped as the widget's window
// rectangle is.
QPoint MouseScreenPoint(const QWidget& receiver, const QMouseEvent& event);

// The pointer as the forms saw it last, in the coordinates their window
// rectangles use. Where the compositor places windows, a form notes each
// mouse event on it here, since the window system's own idea of the pointer
// may be relative to another surface (a menu's, say).
void NotePointer(QPoint screenPoint);
QPoint NotedPointer();
