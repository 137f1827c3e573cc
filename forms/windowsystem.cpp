/*
 * Picks the source of a mouse event's screen point by the Qt platform's name, and keeps the last
 * noted point in one variable, 0,0 until the first note.
 */
#include "forms/windowsystem.h"
#include <QGuiApplication>
#include <QMouseEvent>
#include <QWidget>

namespace {
QPoint g_pointer;
}

bool CompositorPlacesWindows()
{
    return QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

QPoint MouseScreenPoint(const QWidget& receiver, const QMouseEvent& event)
{
    if (CompositorPlacesWindows()) return receiver.mapToGlobal(event.position().toPoint());
    return event.globalPosition().toPoint();
}

void NotePointer(QPoint screenPoint) { g_pointer = screenPoint; }

QPoint NotedPointer() { return g_pointer; }
