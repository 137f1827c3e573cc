/*
 * Keeps a window's frame as separate images around the client area, so that painting and drawing
 * agree on window coordinates. Fit lays out and allocates the strips and must succeed before the
 * others have anything to work on. PaintOthers and Draw skip strips without an image, and Composed
 * draws them all onto one filled image.
 */
#include "forms/framesurface.h"

namespace {

// The window minus the client area as four rectangles: above, below, left,
// right; the whole window above when there is no client area.
std::array<QRect, 4> StripRects(QSize window, QRect client)
{
    const QRect all(QPoint(0, 0), window);
    const QRect c = client & all;
    if (c.isEmpty()) return {all, QRect(), QRect(), QRect()};
    // The strips above and below span the full width, so the corners belong to them. A 100 by 80
    // window with its client at (4, 23), 92 by 53, gives heights 23 above and 4 below, and widths
    // 4 on each side.
    return {QRect(0, 0, window.width(), c.top()),
            QRect(0, c.bottom() + 1, window.width(), window.height() - c.bottom() - 1),
            QRect(0, c.top(), c.left(), c.height()),
            QRect(c.right() + 1, c.top(), window.width() - c.right() - 1, c.height())};
}

QImage Blank(QSize logical, qreal ratio, QColor fill)
{
    QImage image((QSizeF(logical) * ratio).toSize(), QImage::Format_RGB32);
    if (image.isNull()) return image;
    image.setDevicePixelRatio(ratio);
    image.fill(fill);
    return image;
}

}  // namespace

bool TFrameSurface::Fit(QSize window, QRect client, qreal ratio, QColor fill)
{
    // A change of fill alone does not count, so the kept strips hold their pixels.
    if (window == window_ && client == client_ && ratio == ratio_) return true;
    const std::array<QRect, 4> rects = StripRects(window, client);
    std::array<TStrip, 4> fresh;
    for (std::size_t i = 0; i < rects.size(); ++i) {
        fresh[i].Rect = rects[i];
        if (rects[i].isEmpty()) continue;
        fresh[i].Image = Blank(rects[i].size(), ratio, fill);
        // Nothing is stored until every strip is allocated, so a failure leaves the old strips and
        // sizes in place.
        if (fresh[i].Image.isNull()) return false;
    }
    strips_ = std::move(fresh);
    window_ = window;
    client_ = client;
    ratio_ = ratio;
    return true;
}

void TFrameSurface::PaintOthers(const QRegion& clip, const std::function<void(QPainter&)>& paint)
{
    // Starts at 1 because strip 0 is painted through Top().
    for (std::size_t i = 1; i < strips_.size(); ++i) {
        TStrip& strip = strips_[i];
        const QRegion area = clip & strip.Rect;
        if (strip.Image.isNull() || area.isEmpty()) continue;
        QPainter painter(&strip.Image);
        // Translating before the clip is set lets both the clip and the callback use window
        // coordinates.
        painter.translate(-strip.Rect.topLeft());
        painter.setClipRegion(area);
        paint(painter);
    }
}

void TFrameSurface::Draw(QPainter& painter) const
{
    for (const TStrip& strip : strips_)
        if (!strip.Image.isNull()) painter.drawImage(strip.Rect.topLeft(), strip.Image);
}

QImage TFrameSurface::Composed(QColor fill) const
{
    if (IsNull()) return {};
    QImage whole = Blank(window_, ratio_, fill);
    if (whole.isNull()) return whole;
    QPainter painter(&whole);
    Draw(painter);
    return whole;
}
