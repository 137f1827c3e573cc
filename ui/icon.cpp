#include "ui/icon.h"

#include <QImage>
#include <QPixmap>

namespace {
#include "ui/huebench.xpm"
}  // namespace

QIcon HuebenchIcon()
{
    return QIcon(QPixmap::fromImage(QImage(huebench_xpm)));
}
