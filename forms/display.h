#pragma once
// Whether a window can be shown at all, asked before the application object
// exists: Qt ends the process with an abort when its platform cannot start.
#include <QString>

// Empty when the display looks usable, else a short reason ("cannot open the
// X display ':99'"). An explicit platform choice (QT_QPA_PLATFORM, or
// `explicitPlatform` for a -platform argument) is trusted as it is; a Wayland
// display is trusted when its socket exists; an X display (`xDisplay` for a
// -display argument, else DISPLAY) must accept a connection.
QString DisplayProblem(bool explicitPlatform, const QString& xDisplay = QString());
