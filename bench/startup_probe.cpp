// Start-up probe: creates one window, shows it, and ends as soon as its first
// frame has been painted. Built three times: as Huebench's main window, as an
// empty Qt window of the same client size and as that window with one label
// of text (the baseline: a plain Qt window that draws text), so that the
// whole processes can be timed side by side.
#include <memory>
#include <QApplication>
#include <QEvent>
#include <QFile>
#include <QWidget>
#ifdef PROBE_LABEL
#include <QLabel>
#endif

#ifdef PROBE_HUEBENCH
#include "forms/application.h"
#include "ui/window/hbform.h"
#endif

namespace {

// With STARTUP_PROBE_SMAPS naming a file, the process's memory map
// (/proc/self/smaps) at the first frame goes there, to see what is resident.
void WriteMemoryMap()
{
    const QString path = qEnvironmentVariable("STARTUP_PROBE_SMAPS");
    if (path.isEmpty()) return;
    QFile map(QStringLiteral("/proc/self/smaps"));
    QFile copy(path);
    if (map.open(QIODevice::ReadOnly) && copy.open(QIODevice::WriteOnly)) copy.write(map.readAll());
}

// Quits the application once the watched window has finished a paint.
class FirstFrame : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && !seen_) {
            seen_ = true;
            QMetaObject::invokeMethod(
                qApp,
                [] {
                    WriteMemoryMap();
                    QCoreApplication::quit();
                },
                Qt::QueuedConnection);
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
#ifdef PROBE_LABEL
    auto* label = new QLabel(QStringLiteral("Huebench 2 / Color coordinates"), window.get());
    label->move(16, 16);
#endif
#endif
    FirstFrame watcher;
    window->installEventFilter(&watcher);
    window->show();
    return app.exec();
}
