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

// The images PrefetchHuebenchIcon() is reading, until an icon takes them.
std::future<std::vector<QImage>>& Prefetched()
{
    static std::future<std::vector<QImage>> images;
    return images;
}

}  // namespace

// The resource lives in a static library: referencing its initialiser keeps
// the linker from dropping it. (Outside the unnamed namespace: the macro
// declares the initialiser, which has external linkage.)
static void InitResource() { Q_INIT_RESOURCE(icon); }

void PrefetchHuebenchIcon()
{
    InitResource();
    if (!Prefetched().valid()) Prefetched() = std::async(std::launch::async, ReadImages);
}

QIcon HuebenchIcon()
{
    InitResource();
    std::vector<QImage> images = Prefetched().valid() ? Prefetched().get() : ReadImages();
    QIcon icon;
    // Handed over, each image becomes its pixmap in place instead of a copy.
    for (QImage& image : images) icon.addPixmap(QPixmap::fromImage(std::move(image)));
    return icon;
}
