// Stands in for the desktop portal's picker until it is built: it answers
// that no portal is there.
#include "platform/portalpick.h"

#include <QObject>
#include <QTimer>

void PickColourThroughPortal(QObject* context, std::function<void(const TPortalPick&)> done)
{
    QTimer::singleShot(0, context, [done] {
        done({TPortalPickOutcome::Unavailable, 0, QStringLiteral("no desktop portal answered")});
    });
}
