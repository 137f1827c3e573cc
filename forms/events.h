#pragma once
// Event types of the form library: a handler gets the firing control as Sender.
//
// Qt's widget modules are built without exception support, so an exception
// must never unwind through them: their frames would be left without running
// their destructors. Handlers therefore run through RunHandler(), which keeps
// an escaping exception aside; it is raised again where control is back in
// our own code: by TApplication::notify() once the event that caused it has
// been delivered (the exception display), or by a setter such as
// TRadioButton::SetChecked() when code caused the event.
#include <exception>
#include <functional>

class QObject;

using TNotifyEvent = std::function<void(QObject* Sender)>;
using TKeyPressEvent = std::function<void(QObject* Sender, char& Key)>;

// Keeps an exception that escaped a handler until RaisePendingException().
// Only the first one is kept when several handlers fail in one delivery.
void KeepPendingException(std::exception_ptr error);
// True while an exception is kept.
bool HasPendingException();
// Throws the kept exception, if any, and forgets it.
void RaisePendingException();

// Calls `handler`, keeping any exception that escapes it.
template <class Handler>
void RunHandler(Handler&& handler)
{
    try {
        handler();
    } catch (...) {
        KeepPendingException(std::current_exception());
    }
}

// Runs an event if one is assigned.
inline void Fire(const TNotifyEvent& event, QObject* sender)
{
    if (event) RunHandler([&] { event(sender); });
}
