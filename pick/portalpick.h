#pragma once
// Picking a pixel's colour through the desktop portal
// (org.freedesktop.portal.Screenshot's PickColor on the session bus), for
// desktops where a program cannot read the screen itself (Wayland). The
// portal draws its own picker; this only asks and waits for the answer.
#include <cstdint>
#include <functional>
#include <QString>

class QObject;

enum class TPortalPickOutcome { Picked, Cancelled, Unavailable };

struct TPortalPick {
    TPortalPickOutcome outcome = TPortalPickOutcome::Unavailable;
    std::uint32_t rgb = 0;  // when Picked: packed as PackRGB (forms/color.h)
    QString message;  // when Unavailable: why, in one line
};

// Asks the portal and returns at once. `done` is called exactly once, from
// the event loop, unless `context` is destroyed first.
void PickColourThroughPortal(QObject* context, std::function<void(const TPortalPick&)> done);
