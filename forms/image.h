#pragma once
// TImage: a picture control that owns a bitmap of its size in device pixels,
// drawn through TCanvas and shown as it stands.
#include <memory>
#include <QImage>
#include <QWidget>
#include "forms/color.h"

class TCanvas {
public:
    explicit TCanvas(QImage& bitmap) : bitmap_(bitmap) {}

    struct TPen {
        TColor Color = clBlack;
    } Pen;

    int Width() const { return bitmap_.width(); }
    int Height() const { return bitmap_.height(); }
    void MoveTo(int x, int y);
    void LineTo(int x, int y);  // end point not drawn
    TColor Pixel(int x, int y) const;  // packed colour; outside gives -1
    void SetPixel(int x, int y, TColor color);  // outside the bitmap does nothing
    // Direct access for fast drawing of the same pixels.
    QImage& Bitmap() { return bitmap_; }

private:
    void Plot(int x, int y, QRgb rgb);

    QImage& bitmap_;
    int penX_ = 0;
    int penY_ = 0;
};

class TImage : public QWidget {
    Q_OBJECT
    Q_CLASSINFO("AccessibleRole", "Graphic")
public:
    explicit TImage(QWidget* parent);
    // The canvas; the bitmap is created on first use at the control's size in
    // device pixels.
    TCanvas& Canvas();
    const QImage& Picture() const { return bitmap_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage bitmap_;
    std::unique_ptr<TCanvas> canvas_;
};
