#pragma once
// Huebench's icon for the window and the application, in the sizes of the
// hicolor icon theme (16 to 256 pixels), drawn from packaging/icons/huebench.svg.
#include <QIcon>

// The icon. Its images are read once a process, on the first call or by
// PrefetchHuebenchIcon(); later calls build the icon from them again.
QIcon HuebenchIcon();
// Starts reading the icon's images on a second thread, so that the one
// building the window need not wait for them when it asks for the icon.
void PrefetchHuebenchIcon();
