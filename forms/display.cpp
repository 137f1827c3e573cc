#include "forms/display.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QFileInfo>
#include <xcb/xcb.h>

namespace {

QByteArray Variable(const char* name) { return qgetenv(name); }

// A connection attempt to the X server named by DISPLAY, with the library Qt's
// own X platform uses, so no other X library is needed.
bool XDisplayOpens(const QByteArray& display)
{
    xcb_connection_t* connection = xcb_connect(display.constData(), nullptr);
    const bool opens = xcb_connection_has_error(connection) == 0;
    xcb_disconnect(connection);  // also frees a connection in error
    return opens;
}

bool WaylandSocketExists(const QByteArray& display)
{
    if (display.startsWith('/')) return QFileInfo::exists(QString::fromLocal8Bit(display));
    const QByteArray runtime = Variable("XDG_RUNTIME_DIR");
    return !runtime.isEmpty() && QFileInfo::exists(QString::fromLocal8Bit(runtime + '/' + display));
}

}  // namespace

QString DisplayProblem(bool explicitPlatform, const QString& xDisplay)
{
    if (explicitPlatform || !Variable("QT_QPA_PLATFORM").isEmpty()) return {};
    const QByteArray x = xDisplay.isEmpty() ? Variable("DISPLAY") : xDisplay.toLocal8Bit();
    const QByteArray wayland = Variable("WAYLAND_DISPLAY");
    if (!wayland.isEmpty() && WaylandSocketExists(wayland)) return {};
    if (!x.isEmpty() && XDisplayOpens(x)) return {};
    if (!x.isEmpty())
        return QCoreApplication::translate("TDisplay", "cannot open the X display '%1'")
            .arg(QString::fromLocal8Bit(x));
    if (!wayland.isEmpty())
        return QCoreApplication::translate("TDisplay", "cannot find the Wayland display '%1'")
            .arg(QString::fromLocal8Bit(wayland));
    return QCoreApplication::translate("TDisplay", "no display (neither DISPLAY nor WAYLAND_DISPLAY is set)");
}
