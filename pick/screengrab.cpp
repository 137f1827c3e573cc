// The root window's pixels and the pointer through the X connection Qt has
// open (see screengrab.h).
#include "pick/screengrab.h"

#include <bit>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <QGuiApplication>
#include <QtGui/qguiapplication_platform.h>
#include <xcb/xcb.h>

namespace {

// Frees an xcb reply or error, which the library allocates with malloc.
struct FreeReply {
    void operator()(void* reply) const { std::free(reply); }
};
// Owns what xcb hands out; a null pointer stands for no reply or no error, and the deleter is not
// run for it.
template <class T>
using Reply = std::unique_ptr<T, FreeReply>;

// Null when there is no application object or Qt runs on a platform other than X11. The connection
// belongs to Qt, so it must not be closed here.
xcb_connection_t* Connection()
{
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->connection() : nullptr;
}

xcb_screen_t* RootScreen(xcb_connection_t* connection)
{
    // Qt's xcb platform opens the display's default screen; one root spans all monitors.
    return xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
}

// The result points into the setup data the connection keeps, so it is neither freed nor wrapped
// in a Reply.
xcb_visualtype_t* RootVisual(const xcb_screen_t& screen)
{
    for (auto depth = xcb_screen_allowed_depths_iterator(&screen); depth.rem; xcb_depth_next(&depth))
        for (auto visual = xcb_depth_visuals_iterator(depth.data); visual.rem; xcb_visualtype_next(&visual))
            if (visual.data->visual_id == screen.root_visual) return visual.data;
    return nullptr;
}

// Depth counts the meaningful bits, not the storage: a depth of 24 is commonly kept in 32 bits.
// The 0 for an unlisted depth makes GrabScreenPixels turn the screen down.
int BitsPerPixel(xcb_connection_t* connection, std::uint8_t depth)
{
    for (auto format = xcb_setup_pixmap_formats_iterator(xcb_get_setup(connection)); format.rem;
         xcb_format_next(&format))
        if (format.data->depth == depth) return format.data->bits_per_pixel;
    return 0;
}

// One channel of a true-colour pixel scaled to 8 bits (a mask of 8 bits,
// the usual case, gives the byte unchanged).
int Channel(std::uint32_t pixel, std::uint32_t mask)
{
    // An empty mask would give a shift of 32, which is undefined, and then a division by zero.
    if (mask == 0) return 0;
    const int shift = std::countr_zero(mask);
    const std::uint32_t maximum = mask >> shift;
    const std::uint32_t value = (pixel & mask) >> shift;
    // Adding half the maximum rounds to nearest. With the 5-bit mask 0xF800 the shift is 11 and
    // the maximum 31, so a value of 16 becomes (4080 + 15) / 31 = 132.
    return static_cast<int>((value * 255 + maximum / 2) / maximum);
}

QString NoX11()
{
    return QCoreApplication::translate("TScreenGrab", "reading the screen needs an X11 session");
}

}  // namespace

// Tells only that there is an X connection; a grab can still fail on the pixel format or be
// refused by the server.
bool ScreenGrabAvailable() { return Connection() != nullptr; }

std::optional<QPoint> PointerPixel()
{
    xcb_connection_t* connection = Connection();
    if (!connection) return std::nullopt;
    // Waits for the server's answer. The position is relative to the root window, the same
    // coordinates GrabScreenPixels takes.
    const Reply<xcb_query_pointer_reply_t> reply(xcb_query_pointer_reply(
        connection, xcb_query_pointer(connection, RootScreen(connection)->root), nullptr));
    if (!reply) return std::nullopt;
    return QPoint(reply->root_x, reply->root_y);
}

bool MovePointerToPixel(QPoint pixel)
{
    xcb_connection_t* connection = Connection();
    if (!connection) return false;
    const xcb_window_t root = RootScreen(connection)->root;
    // With no source window the move does not depend on where the pointer is, and the root as
    // destination makes the coordinates absolute. The checked request lets xcb_request_check wait
    // for the server and hand back an error, if any. X coordinates are 16 bits wide, so the pixel
    // has to fit that range.
    const Reply<xcb_generic_error_t> error(
        xcb_request_check(connection, xcb_warp_pointer_checked(connection, XCB_NONE, root, 0, 0, 0, 0,
                                                               static_cast<std::int16_t>(pixel.x()),
                                                               static_cast<std::int16_t>(pixel.y()))));
    return !error;
}

TScreenGrab GrabScreenPixels(const QRect& area)
{
    xcb_connection_t* connection = Connection();
    if (!connection) return {QImage(), NoX11()};
    xcb_screen_t* screen = RootScreen(connection);
    const xcb_visualtype_t* visual = RootVisual(*screen);
    const int bitsPerPixel = BitsPerPixel(connection, screen->root_depth);
    // The channel masks describe a pixel directly only in a true-colour visual, and the copy loop
    // below steps through the data 4 bytes at a time.
    if (!visual || visual->_class != XCB_VISUAL_CLASS_TRUE_COLOR || bitsPerPixel != 32)
        return {QImage(),
                QCoreApplication::translate("TScreenGrab", "this screen's pixel format cannot be read")};

    // The image covers the whole area asked for, even beyond the screen. A new QImage is
    // uninitialised, so it is filled first: pixels off the screen stay at alpha 0, while qRgb
    // gives the copied ones alpha 255.
    QImage image(area.size(), QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    // The X server refuses a request that reaches outside the root window.
    const QRect inside = area & QRect(0, 0, screen->width_in_pixels, screen->height_in_pixels);
    // An area wholly off the screen is no failure: it yields a transparent image and an empty
    // message.
    if (inside.isEmpty()) return {image, {}};
    xcb_generic_error_t* rawError = nullptr;
    const Reply<xcb_get_image_reply_t> reply(xcb_get_image_reply(
        connection,
        xcb_get_image(connection, XCB_IMAGE_FORMAT_Z_PIXMAP, screen->root,
                      static_cast<std::int16_t>(inside.x()), static_cast<std::int16_t>(inside.y()),
                      static_cast<std::uint16_t>(inside.width()), static_cast<std::uint16_t>(inside.height()),
                      ~0U),
        &rawError));
    // Takes ownership only after the call has filled rawError in, so the error is freed on every
    // path out.
    const Reply<xcb_generic_error_t> error(rawError);
    if (!reply || error)
        return {QImage(), QCoreApplication::translate("TScreenGrab",
                                                      "the X server refused to give the screen's pixels")};

    // Rows of 32-bit pixels in the server's byte order, padded to the
    // setup's scan-line unit (32 bits, so no padding with 32-bit pixels).
    const std::uint8_t* data = xcb_get_image_data(reply.get());
    // The order is the server's, which may differ from this machine's, so pixels are put together
    // byte by byte. Bytes 33 66 CC 00 (hex) from a little-endian server make 0x00CC6633.
    const bool bigEndian = xcb_get_setup(connection)->image_byte_order == XCB_IMAGE_ORDER_MSB_FIRST;
    for (int y = 0; y < inside.height(); ++y) {
        // Rows and columns shift by the part of the area cut off: if it starts at y = -10, the
        // first row read lands in image row 10.
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(inside.y() - area.y() + y));
        for (int x = 0; x < inside.width(); ++x) {
            // The data holds just the clipped rectangle, so its width is the row length: for 200
            // pixels a row, x = 5 in row 2 starts at byte (2 * 200 + 5) * 4 = 1620.
            const std::uint8_t* p = data + (static_cast<std::size_t>(y) * inside.width() + x) * 4;
            const std::uint32_t pixel =
                bigEndian
                    ? std::uint32_t{p[0]} << 24 | std::uint32_t{p[1]} << 16 | std::uint32_t{p[2]} << 8 | p[3]
                    : std::uint32_t{p[3]} << 24 | std::uint32_t{p[2]} << 16 | std::uint32_t{p[1]} << 8 | p[0];
            line[inside.x() - area.x() + x] =
                qRgb(Channel(pixel, visual->red_mask), Channel(pixel, visual->green_mask),
                     Channel(pixel, visual->blue_mask));
        }
    }
    return {image, {}};
}
