// Where the X server has a top-level window, and Qt corrected to it once the
// window is shown (see windowposition.h).
#include "forms/windowposition.h"

#include <cstdlib>
#include <memory>
#include <QGuiApplication>
#include <QScreen>
#include <QWindow>
#include <QtGui/qguiapplication_platform.h>
#include <xcb/xcb.h>

namespace {

struct FreeReply {
    void operator()(void* reply) const { std::free(reply); }
};

xcb_connection_t* Connection()
{
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->connection() : nullptr;
}

// A point in the server's pixels in Qt's logical ones: Qt scales about the
// top-left corner of the screen, which keeps its coordinates.
QPoint Logical(QPoint native, const QWindow& window)
{
    const qreal ratio = window.devicePixelRatio();
    if (ratio == 1.0) return native;
    const QScreen* screen = QGuiApplication::screenAt(native);
    const QPoint origin = screen ? screen->geometry().topLeft() : QPoint();
    return origin + ((native - origin) / ratio);
}

}  // namespace

std::optional<QPoint> ServerWindowPosition(const QWindow& window)
{
    xcb_connection_t* connection = Connection();
    if (!connection) return std::nullopt;
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    const std::unique_ptr<xcb_translate_coordinates_reply_t, FreeReply> reply(xcb_translate_coordinates_reply(
        connection,
        xcb_translate_coordinates(connection, static_cast<xcb_window_t>(window.winId()), root, 0, 0),
        nullptr));
    if (!reply) return std::nullopt;
    return Logical(QPoint(reply->dst_x, reply->dst_y), window);
}

void TPlacementCheck::NativeEvent(QWindow* window, const QByteArray& eventType, void* message)
{
    if (!window || eventType != "xcb_generic_event_t") return;
    switch (static_cast<const xcb_generic_event_t*>(message)->response_type & 0x7f) {
    case XCB_MAP_NOTIFY: mapped_ = true; break;
    case XCB_EXPOSE:
        if (!mapped_) break;
        mapped_ = false;
        // Asked to stand where it stands, the window moves nowhere; the
        // window manager answers the request with the place, as it must,
        // and Qt's window and widget both learn it from that answer.
        if (const std::optional<QPoint> place = ServerWindowPosition(*window);
            place && *place != window->position())
            window->setPosition(*place);
        break;
    default: break;
    }
}
