// What the picking tests pick from: a window at a given place of the screen,
// unscaled and undecorated, showing known pixels. Left, a square of #3366CC;
// beside it a square where every pixel has a colour of its own,
// rgb(16 + 3x, 16 + 3y, 0x99) at (x, y), so a pick one pixel off is seen.
// With "grab" it also holds the pointer and the keyboard, as a program that
// has a menu open does, and prints "grabbed" once it has them.
// Usage: pick_target X Y [grab]
#include <cstdio>
#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QTimer>
#include <QWidget>
#include <QWindow>

namespace {

constexpr int Side = 64;

QImage Pixels()
{
    QImage image(2 * Side, Side, QImage::Format_RGB32);
    for (int y = 0; y < Side; ++y) {
        for (int x = 0; x < Side; ++x) {
            image.setPixel(x, y, qRgb(0x33, 0x66, 0xCC));
            image.setPixel(Side + x, y, qRgb(16 + 3 * x, 16 + 3 * y, 0x99));
        }
    }
    return image;
}

class Target : public QWidget {
public:
    Target() : QWidget(nullptr, Qt::FramelessWindowHint | Qt::X11BypassWindowManagerHint), image_(Pixels())
    {
        setWindowTitle(QStringLiteral("Pick target"));
        setFixedSize(image_.size());
    }

protected:
    void paintEvent(QPaintEvent*) override { QPainter(this).drawImage(0, 0, image_); }

private:
    QImage image_;
};

}  // namespace

int main(int argc, char** argv)
{
    // One pixel of the window is one pixel of the screen, whatever the session's scaling.
    qunsetenv("QT_SCALE_FACTOR");
    QApplication application(argc, argv);
    const QStringList arguments = QApplication::arguments();
    Target target;
    target.move(arguments.value(1).toInt(), arguments.value(2).toInt());
    target.show();
    QTimer grab;
    if (arguments.value(3) == QLatin1String("grab")) {
        // The window system takes the grabs only once the window is mapped.
        QObject::connect(&grab, &QTimer::timeout, &target, [&] {
            QWindow* window = target.windowHandle();
            if (!window->setMouseGrabEnabled(true) || !window->setKeyboardGrabEnabled(true)) return;
            grab.stop();
            std::puts("grabbed");
            std::fflush(stdout);
        });
        grab.start(50);
    }
    return QApplication::exec();
}
