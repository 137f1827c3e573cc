#pragma once
// Huebench's icon for the window and the application, in the sizes of the
// hicolor icon theme (16 to 256 pixels), drawn from packaging/icons/huebench.svg.
#include <QIcon>

QIcon HuebenchIcon();
