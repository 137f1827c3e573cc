/*
 * Draws single pixels and lines straight into a QImage and shows that image in a widget.
 * TImage::Canvas creates the bitmap and the canvas that refers to it on first use, and paintEvent
 * copies the bitmap to the screen.
 */
#include "forms/image.h"

#include <cmath>
#include <cstdlib>
#include <QPainter>

namespace {
QRgb ToRgb32(TColor color) { return PackedToQRgb(ColorToRGB(color)); }
}  // namespace

// ---- canvas ----

void TCanvas::Plot(int x, int y, QRgb rgb)
{
    // Writing through QRgb needs a bitmap of 32 bits per pixel, which TImage::Canvas creates.
    // Points outside are dropped, so lines may run off the edge.
    if (bitmap_.valid(x, y)) reinterpret_cast<QRgb*>(bitmap_.scanLine(y))[x] = rgb;
}

void TCanvas::MoveTo(int x, int y)
{
    penX_ = x;
    penY_ = y;
}

// Bresenham's line from the current point towards (x, y), leaving out the end
// point, which becomes the current point.
void TCanvas::LineTo(int x, int y)
{
    const QRgb rgb = ToRgb32(Pen.Color);
    const int dx = std::abs(x - penX_);
    const int dy = std::abs(y - penY_);
    const int sx = x >= penX_ ? 1 : -1;
    const int sy = y >= penY_ ? 1 : -1;
    int px = penX_;
    int py = penY_;
    if (dx >= dy) {
        // The error starts at half the longer side to centre the steps. From (0, 0) to (4, 2) it
        // plots (0, 0), (1, 0), (2, 1) and (3, 1).
        int error = dx / 2;
        for (int i = 0; i < dx; ++i) {
            Plot(px, py, rgb);
            px += sx;
            error -= dy;
            if (error < 0) {
                py += sy;
                error += dx;
            }
        }
    } else {
        int error = dy / 2;
        for (int i = 0; i < dy; ++i) {
            Plot(px, py, rgb);
            py += sy;
            error -= dx;
            if (error < 0) {
                px += sx;
                error += dy;
            }
        }
    }
    MoveTo(x, y);
}

TColor TCanvas::Pixel(int x, int y) const
{
    if (!bitmap_.valid(x, y)) return -1;
    return static_cast<TColor>(QRgbToPacked(bitmap_.pixel(x, y)));
}

void TCanvas::SetPixel(int x, int y, TColor color)
{
    if (bitmap_.valid(x, y)) bitmap_.setPixel(x, y, ToRgb32(color));
}

// ---- image ----

TImage::TImage(QWidget* parent) : QWidget(parent) {}

TCanvas& TImage::Canvas()
{
    // The size and ratio are taken once, on the first call.
    if (!canvas_) {
        const qreal ratio = devicePixelRatioF();
        const QSize device(qRound(width() * ratio), qRound(height() * ratio));
        bitmap_ = QImage(device, QImage::Format_RGB32);
        bitmap_.setDevicePixelRatio(ratio);
        // A new QImage has undefined pixels until it is filled.
        bitmap_.fill(Qt::white);
        canvas_ = std::make_unique<TCanvas>(bitmap_);
    }
    return *canvas_;
}

void TImage::paintEvent(QPaintEvent*)
{
    if (bitmap_.isNull()) return;
    QPainter p(this);
    p.drawImage(QPoint(0, 0), bitmap_);
}
