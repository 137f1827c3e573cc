#pragma once
// Event types of the form library: a handler gets the firing control as Sender.
#include <functional>

class QObject;

using TNotifyEvent = std::function<void(QObject* Sender)>;
using TKeyPressEvent = std::function<void(QObject* Sender, char& Key)>;

// Runs an event if one is assigned.
inline void Fire(const TNotifyEvent& event, QObject* sender)
{
    if (event) event(sender);
}
