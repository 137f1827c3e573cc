#pragma once
// The pixels of a form's own frame: the window minus its client area, kept as
// up to four strips around the client area (above, below, left, right), so
// that the client area, which its controls paint, takes no memory here.
#include <array>
#include <functional>
#include <QColor>
#include <QImage>
#include <QPainter>
#include <QRect>
#include <QRegion>

class TFrameSurface {
public:
    // Fits the strips to a window of the given size (logical pixels) around
    // the client rectangle, at the device pixel ratio; strips made afresh are
    // filled with `fill`, kept ones keep what they show. False if the memory
    // cannot be had.
    bool Fit(QSize window, QRect client, qreal ratio, QColor fill);
    bool IsNull() const { return window_.isEmpty(); }
    // The strip above the client area: window coordinates from its (0, 0)
    // on, with the caption and the top of the frame in it. Null when the
    // client area reaches the window's top.
    QImage& Top() { return strips_[0].Image; }
    // Runs paint once for each other strip, with a painter in window
    // coordinates clipped to `clip`.
    void PaintOthers(const QRegion& clip, const std::function<void(QPainter&)>& paint);
    // Draws the strips in their places (window coordinates).
    void Draw(QPainter& painter) const;
    // The whole window as the frame shows it (device pixels), the client
    // area filled with `fill`.
    QImage Composed(QColor fill) const;

private:
    struct TStrip {
        QRect Rect;  // logical window coordinates
        QImage Image;
    };
    std::array<TStrip, 4> strips_;
    QSize window_;
    QRect client_;
    qreal ratio_ = 0;
};
