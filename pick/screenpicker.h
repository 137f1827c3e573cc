#pragma once
// TScreenPicker: the magnifier that picks a colour from the screen on X11.
// A frameless window on top of everything follows the pointer and shows the
// 11 x 11 screen pixels around it enlarged, the centre pixel outlined and its
// hex code underneath. It sits beside the pointer, never over the pixels it
// shows, and moves to the other side near a screen's edges. While it runs the
// pointer is a cross and pointer and keyboard are grabbed: the arrow keys move
// the pointer one screen pixel, a left click or Enter takes the centre pixel,
// Esc or a right click cancels. Nothing else on the screen is hidden.
#include <QImage>
#include <QPoint>
#include <QRect>
#include <QString>
#include <QTimer>
#include <QWidget>
#include "colour/tonegrid.h"

class QPainter;

// Screen pixels on each side of the centre, and the side of an enlarged pixel.
inline constexpr int MagnifierReach = 5;
inline constexpr int MagnifierSpan = 2 * MagnifierReach + 1;
inline constexpr int MagnifierCell = 11;

// Where the magnifier's top-left corner goes for the pointer at `pointer`:
// `gap` pixels right of and below it; on the left or above where it would
// leave `screen` there; pushed inside the screen only when it fits neither
// side. All in the same (logical) coordinates.
QPoint MagnifierPlace(QPoint pointer, QSize size, const QRect& screen, int gap);

// A point of the root window's physical pixels in Qt's logical
// coordinates, on the screen whose logical geometry is `screen` at `ratio`
// device pixels a pixel (Qt keeps a screen's top-left corner unscaled).
QPoint LogicalPoint(QPoint physical, const QRect& screen, qreal ratio);

// The colour of the centre pixel of a grab (as the magnifier shows it).
tonegrid::TColorRGB CentreColour(const QImage& grab);

// Draws the magnifier for `grab` (MagnifierSpan pixels square) into a
// MagnifierSize() area at the painter's origin: each pixel a cell of
// MagnifierCell, pixels outside the screen grey, the centre cell outlined
// in black or white (whichever stands out) inside its edge, and the centre's
// hex code on a strip below.
void PaintMagnifier(QPainter& painter, const QImage& grab);
QSize MagnifierSize();

class TScreenPicker : public QWidget {
    Q_OBJECT
public:
    TScreenPicker();
    ~TScreenPicker() override;

    // Shows the magnifier at the pointer and grabs pointer and keyboard.
    // Ends with exactly one of the signals below, from the event loop.
    void Start();

signals:
    void Picked(tonegrid::TColorRGB colour);
    void Cancelled();
    void Failed(const QString& message);

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    // Reads the pointer, grabs the pixels around it and moves the magnifier
    // beside it; false when the screen cannot be read.
    bool Follow();
    bool Grab();
    void Take();
    void Release();
    void Fail(const QString& message);
    // Stops following, lets go of pointer and keyboard, hides.
    void End();

    QTimer timer_;
    int tries_ = 0;  // grab attempts while the window comes up
    bool grabbed_ = false;
    bool finished_ = false;
    QPoint pointer_;  // physical pixel of the root window
    QImage grab_;
};
