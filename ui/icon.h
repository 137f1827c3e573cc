#pragma once
// Huebench's icon for the window and the application, in the sizes of the
// hicolor icon theme (16 to 256 pixels), drawn from packaging/icons/huebench.svg.
#include <QIcon>

// The icon, made once: from the images PrefetchHuebenchIcon() read if it
// ran, else read now.
QIcon HuebenchIcon();
// Starts reading the icon's images on a second thread, so that the one
// building the window need not wait for them when it asks for the icon
// (nothing once the icon is made).
void PrefetchHuebenchIcon();
