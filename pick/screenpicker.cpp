// The magnifier (see screenpicker.h).
#include "pick/screenpicker.h"

#include <algorithm>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QWindow>
#include "colour/colourtext.h"
#include "pick/screengrab.h"

namespace {

constexpr int Border = 1;  // dark frame around the cells
constexpr int StripHeight = 22;  // the hex code's strip under the cells
// From the pointer to the magnifier's near corner: clear of the pixels shown
// (MagnifierReach logical pixels at most) and of the cross cursor's arms.
constexpr int PointerGap = 16;
// The window follows the pointer by this tick too, so that a screen that
// changes under a still pointer shows live.
constexpr int FollowInterval = 40;  // milliseconds
// How long the grabs may take to succeed after the window first shows
// (an X grab needs a mapped window; another program may hold the pointer).
constexpr int GrabTries = 50;  // of FollowInterval each, 2 s
const QColor OffScreen(0x80, 0x80, 0x80);

bool IsLight(tonegrid::TColorRGB colour)
{
    return colour.red * 299 + colour.green * 587 + colour.blue * 114 >= 128 * 1000;
}

}  // namespace

QPoint MagnifierPlace(QPoint pointer, QSize size, const QRect& screen, int gap)
{
    // One axis: after the pointer, else before it, else inside the screen.
    const auto place = [gap](int at, int length, int low, int high) {
        if (at + gap + length - 1 <= high) return at + gap;
        if (at - gap - length >= low) return at - gap - length;
        return std::clamp(at + gap, low, std::max(low, high - length + 1));
    };
    return {place(pointer.x(), size.width(), screen.left(), screen.right()),
            place(pointer.y(), size.height(), screen.top(), screen.bottom())};
}

QPoint LogicalPoint(QPoint physical, const QRect& screen, qreal ratio)
{
    const QPointF offset = QPointF(physical - screen.topLeft()) / ratio;
    return screen.topLeft() + QPoint(static_cast<int>(offset.x()), static_cast<int>(offset.y()));
}

tonegrid::TColorRGB CentreColour(const QImage& grab)
{
    const QRgb pixel = grab.pixel(grab.width() / 2, grab.height() / 2);
    return {static_cast<std::uint8_t>(qRed(pixel)), static_cast<std::uint8_t>(qGreen(pixel)),
            static_cast<std::uint8_t>(qBlue(pixel))};
}

QSize MagnifierSize()
{
    const int side = 2 * Border + MagnifierSpan * MagnifierCell;
    return {side, side + StripHeight};
}

void PaintMagnifier(QPainter& painter, const QImage& grab)
{
    const QSize size = MagnifierSize();
    painter.fillRect(QRect(QPoint(0, 0), size), Qt::black);
    for (int y = 0; y < MagnifierSpan; ++y) {
        for (int x = 0; x < MagnifierSpan; ++x) {
            const QRgb pixel = grab.valid(x, y) ? grab.pixel(x, y) : 0;
            painter.fillRect(Border + x * MagnifierCell, Border + y * MagnifierCell, MagnifierCell,
                             MagnifierCell, qAlpha(pixel) == 0 ? OffScreen : QColor(pixel));
        }
    }
    const tonegrid::TColorRGB centre = CentreColour(grab);
    const QColor contrast = IsLight(centre) ? Qt::black : Qt::white;
    // Inside the cell's edge, so the cells around keep their whole colour.
    const int corner = Border + MagnifierReach * MagnifierCell;
    painter.setPen(QPen(contrast, 0));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(QRectF(corner + 0.5, corner + 0.5, MagnifierCell - 1, MagnifierCell - 1));

    const QRect strip(0, size.width(), size.width(), StripHeight);
    painter.fillRect(strip, QColor(centre.red, centre.green, centre.blue));
    painter.setPen(contrast);
    painter.drawText(strip, Qt::AlignCenter, QString::fromStdString(tonegrid::colourtext::FormatHex(centre)));
}

TScreenPicker::TScreenPicker()
    : QWidget(nullptr,
              Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::X11BypassWindowManagerHint)
{
    setObjectName(QStringLiteral("ScreenPicker"));
    setWindowTitle(tr("Huebench magnifier"));
    setAccessibleName(tr("Magnifier"));
    // The window that was active stays active: picking changes nothing else.
    setAttribute(Qt::WA_ShowWithoutActivating);
    setFixedSize(MagnifierSize());
    setCursor(Qt::CrossCursor);
    setMouseTracking(true);
    timer_.setInterval(FollowInterval);
    connect(&timer_, &QTimer::timeout, this, [this] {
        if (!Follow()) return;
        if (grabbed_) return;
        if (Grab()) return;
        if (++tries_ >= GrabTries) Fail(tr("another program holds the pointer or the keyboard"));
    });
}

TScreenPicker::~TScreenPicker() { Release(); }

void TScreenPicker::Start()
{
    // Every outcome reaches the caller from the event loop, also at once.
    QTimer::singleShot(0, this, [this] {
        if (!ScreenGrabAvailable()) return Fail(tr("reading the screen needs an X11 session"));
        if (!Follow()) return;
        show();
        // At once, so that a click right after the window shows is the
        // magnifier's; the tick tries again while the window comes up.
        Grab();
        timer_.start();
    });
}

bool TScreenPicker::Follow()
{
    if (finished_) return false;
    const std::optional<QPoint> pointer = PointerPixel();
    if (!pointer) {
        Fail(tr("the pointer's place cannot be read"));
        return false;
    }
    TScreenGrab grab = GrabScreenPixels(
        QRect(*pointer - QPoint(MagnifierReach, MagnifierReach), QSize(MagnifierSpan, MagnifierSpan)));
    if (grab.image.isNull()) {
        Fail(grab.message);
        return false;
    }
    pointer_ = *pointer;
    grab_ = std::move(grab.image);

    // The screen whose physical area holds the pointer.
    QScreen* under = QGuiApplication::primaryScreen();
    for (QScreen* screen : QGuiApplication::screens()) {
        const QRect physical(screen->geometry().topLeft(),
                             screen->geometry().size() * screen->devicePixelRatio());
        if (physical.contains(pointer_)) under = screen;
    }
    if (under) {
        const QPoint at = LogicalPoint(pointer_, under->geometry(), under->devicePixelRatio());
        move(MagnifierPlace(at, size(), under->geometry(), PointerGap));
    }
    update();
    return true;
}

bool TScreenPicker::Grab()
{
    QWindow* window = windowHandle();
    if (!window || !isVisible()) return false;
    grabMouse(Qt::CrossCursor);
    grabKeyboard();
    grabbed_ = window->setMouseGrabEnabled(true) && window->setKeyboardGrabEnabled(true);
    if (!grabbed_) Release();
    return grabbed_;
}

void TScreenPicker::Release()
{
    if (QWidget::mouseGrabber() == this) releaseMouse();
    if (QWidget::keyboardGrabber() == this) releaseKeyboard();
    if (QWindow* window = windowHandle()) {
        window->setMouseGrabEnabled(false);
        window->setKeyboardGrabEnabled(false);
    }
}

void TScreenPicker::Take()
{
    // The pixel under the pointer now, read once more: the last tick's
    // picture may be up to one tick old.
    if (!Follow()) return;
    End();
    emit Picked(CentreColour(grab_));
}

void TScreenPicker::Fail(const QString& message)
{
    if (finished_) return;
    End();
    emit Failed(message);
}

void TScreenPicker::End()
{
    finished_ = true;
    timer_.stop();
    Release();
    hide();
}

void TScreenPicker::paintEvent(QPaintEvent* /*event*/)
{
    if (grab_.isNull()) return;
    QPainter painter(this);
    PaintMagnifier(painter, grab_);
}

void TScreenPicker::keyPressEvent(QKeyEvent* event)
{
    if (finished_) return;
    QPoint step;
    switch (event->key()) {
    case Qt::Key_Left: step = {-1, 0}; break;
    case Qt::Key_Right: step = {1, 0}; break;
    case Qt::Key_Up: step = {0, -1}; break;
    case Qt::Key_Down: step = {0, 1}; break;
    case Qt::Key_Return:
    case Qt::Key_Enter: Take(); return;
    case Qt::Key_Escape:
        End();
        emit Cancelled();
        return;
    default: event->ignore(); return;
    }
    // One screen pixel, also where a logical pixel covers several.
    if (!MovePointerToPixel(pointer_ + step)) return Fail(tr("the pointer cannot be moved"));
    Follow();
}

void TScreenPicker::mousePressEvent(QMouseEvent* event)
{
    if (finished_) return;
    if (event->button() == Qt::LeftButton) {
        Take();
    } else if (event->button() == Qt::RightButton) {
        End();
        emit Cancelled();
    }
}

void TScreenPicker::mouseMoveEvent(QMouseEvent* /*event*/) { Follow(); }
