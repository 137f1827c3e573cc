/*
 * Carries a TMessage to an object as a Qt event, synchronously, so a Result set by a handler is
 * there on return.
 */
#include "forms/nonclient.h"

#include <QCoreApplication>

QEvent::Type TMessageEvent::EventType()
{
    static const auto type = static_cast<QEvent::Type>(QEvent::registerEventType());
    return type;
}

void SendMessage(QObject* target, TMessage& message)
{
    TMessageEvent event(message);
    QCoreApplication::sendEvent(target, &event);
}

std::intptr_t SendMessage(QObject* target, TMessage&& message)
{
    SendMessage(target, message);
    return message.Result;
}
