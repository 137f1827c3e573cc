#include "ui/icon.h"

#include <future>
#include <vector>
#include <QImage>
#include <QImageReader>
#include <QPixmap>

namespace {

// The sizes compiled in from icon.qrc, as packaging/icons/render.sh makes them.
constexpr int kIconSizes[] = {16, 22, 24, 32, 48, 64, 128, 256};

// Reads the images; touches no pixmap, so any thread may run it.
std::vector<QImage> ReadImages()
{
    std::vector<QImage> images;
    for (const int size : kIconSizes) {
        QImage image(QStringLiteral(":/huebench/huebench-%1.png").arg(size));
        if (image.size() == QSize(size, size)) images.push_back(std::move(image));
    }
    return images;
}

// The images of this process, once read or being read.
std::shared_future<std::vector<QImage>>& Images()
{
    static std::shared_future<std::vector<QImage>> images;
    return images;
}

}  // namespace

// The resource lives in a static library: referencing its initialiser keeps
// the linker from dropping it. (Outside the unnamed namespace: the macro
// declares the initialiser, which has external linkage.)
static void InitResource()
{
    Q_INIT_RESOURCE(icon);
}

void PrefetchHuebenchIcon()
{
    InitResource();
    if (!Images().valid()) Images() = std::async(std::launch::async, ReadImages).share();
}

QIcon HuebenchIcon()
{
    InitResource();
    if (!Images().valid()) Images() = std::async(std::launch::deferred, ReadImages).share();
    QIcon icon;
    for (const QImage& image : Images().get()) icon.addPixmap(QPixmap::fromImage(image));
    return icon;
}
