#include "ui/icon.h"

#include <QSize>

namespace {
// The sizes compiled in from icon.qrc, as packaging/icons/render.sh makes them.
constexpr int kIconSizes[] = {16, 22, 24, 32, 48, 64, 128, 256};
}  // namespace

QIcon HuebenchIcon()
{
    // The resource lives in a static library: referencing its initialiser keeps
    // the linker from dropping it.
    Q_INIT_RESOURCE(icon);
    QIcon icon;
    for (const int size : kIconSizes)
        icon.addFile(QStringLiteral(":/huebench/huebench-%1.png").arg(size), QSize(size, size));
    return icon;
}
