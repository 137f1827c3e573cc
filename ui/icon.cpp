#include "ui/icon.h"

#include <future>
#include <vector>
#include <QImage>
#include <QCoreApplication>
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

// The images PrefetchHuebenchIcon() is reading, until the icon takes them.
std::future<std::vector<QImage>>& Prefetched()
{
    static std::future<std::vector<QImage>> images;
    return images;
}

// The icon once made: the application and the window share one decoding.
// Its pixmaps go with the application, not after it.
QIcon& Made()
{
    static QIcon icon;
    return icon;
}
void ForgetIcon() { Made() = QIcon(); }

}  // namespace

// The resource lives in a static library: referencing its initialiser keeps
// the linker from dropping it. (Outside the unnamed namespace: the macro
// declares the initialiser, which has external linkage.)
static void InitResource() { Q_INIT_RESOURCE(icon); }

void PrefetchHuebenchIcon()
{
    InitResource();
    if (Made().isNull() && !Prefetched().valid()) Prefetched() = std::async(std::launch::async, ReadImages);
}

QIcon HuebenchIcon()
{
    QIcon& icon = Made();
    if (!icon.isNull()) return icon;
    InitResource();
    std::vector<QImage> images = Prefetched().valid() ? Prefetched().get() : ReadImages();
    // Handed over, each image becomes its pixmap in place instead of a copy.
    for (QImage& image : images) icon.addPixmap(QPixmap::fromImage(std::move(image)));
    qAddPostRoutine(ForgetIcon);
    return icon;
}
