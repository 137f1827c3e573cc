#pragma once
// Huebench's own 32 × 32 icon for the window and the application.
#include <QIcon>

QIcon HuebenchIcon();
