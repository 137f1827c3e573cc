#pragma once
// Reading the screen's pixels and the pointer's place on X11, in physical
// pixels of the root window (all screens of an X display share one root).
// Physical, not Qt's logical pixels: under a scale factor above 1 one logical
// pixel covers several screen pixels, and a picked colour must be one screen
// pixel's exact value, so the pointer is read, moved and grabbed here in the
// X server's own coordinates and never through Qt's scaled ones.
// Knows no colour model: pixels come back as a QImage (RGB32).
#include <optional>
#include <QImage>
#include <QPoint>
#include <QRect>
#include <QString>

struct TScreenGrab {
    // `area`'s pixels, row by row; a pixel outside the root window is
    // transparent (alpha 0). Null when the grab failed.
    QImage image;
    QString message;  // when the image is null: why, in one line
};

// Whether the program runs on X11, where the functions below work; elsewhere
// they fail (return nothing, a null image with a message).
bool ScreenGrabAvailable();
// The pointer's place in physical pixels of the root window.
std::optional<QPoint> PointerPixel();
// Moves the pointer to a physical pixel; false when it could not.
bool MovePointerToPixel(QPoint pixel);
// The physical pixels of `area` (root window coordinates).
TScreenGrab GrabScreenPixels(const QRect& area);
