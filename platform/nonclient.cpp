/*
 * Registers one Qt event type on first use and reuses it.
 */
#include "platform/nonclient.h"

QEvent::Type TMessageEvent::EventType()
{
    static const auto type = static_cast<QEvent::Type>(QEvent::registerEventType());
    return type;
}
