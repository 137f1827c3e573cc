// Start-up probe: creates one window, shows it, and ends as soon as its first
// frame has been painted. Built twice: as Huebench's main window and as an
// empty Qt window of the same client size, so that the two whole processes
// can be timed side by side.
#include <memory>
#include <QApplication>
#include <QEvent>
#include <QWidget>

#ifdef PROBE_HUEBENCH
#include "forms/application.h"
#include "ui/window/hbform.h"
#endif

namespace {

// Quits the application once the watched window has finished a paint.
class FirstFrame : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && !seen_) {
            seen_ = true;
            QMetaObject::invokeMethod(qApp, &QCoreApplication::quit, Qt::QueuedConnection);
        }
        return QObject::eventFilter(watched, event);
    }

private:
    bool seen_ = false;
};

}  // namespace

int main(int argc, char** argv)
{
#ifdef PROBE_HUEBENCH
    TApplication app(argc, argv);
    app.SetTitle(QStringLiteral("Huebench"));
    auto window = std::make_unique<THBForm>();
#else
    QApplication app(argc, argv);
    auto window = std::make_unique<QWidget>();
    window->resize(855, 269);
    window->setWindowTitle(QStringLiteral("empty"));
#endif
    FirstFrame watcher;
    window->installEventFilter(&watcher);
    window->show();
    return app.exec();
}
