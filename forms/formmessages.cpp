// A form's messages: Perform sends one at once through the form's event
// filters (the hook) and raises what a handler left; posted messages wait in
// the form's queue and are delivered in order from the event loop, and
// PeekMessage looks into that queue.
#include "forms/form.h"

void TForm::Perform(TMessage& message)
{
    SendMessage(this, message);
    RaisePendingException();
}

std::intptr_t TForm::Perform(unsigned msg, std::intptr_t wParam, std::intptr_t lParam)
{
    TMessage message{msg, wParam, lParam, 0, {}};
    Perform(message);
    return message.Result;
}

void TForm::PostMessage(const TMessage& message)
{
    posted_.push_back(message);
    QMetaObject::invokeMethod(
        this, [this] { DeliverPosted(); }, Qt::QueuedConnection);
}

void TForm::DeliverPosted()
{
    if (posted_.empty() || windowDestroyed_) return;
    TMessage message = posted_.front();
    posted_.pop_front();
    SendMessage(this, message);
}

bool TForm::PeekMessage(TMessage* found, unsigned first, unsigned last, bool remove)
{
    for (auto it = posted_.begin(); it != posted_.end(); ++it) {
        if (it->Msg < first || it->Msg > last) continue;
        if (found) *found = *it;
        if (remove) posted_.erase(it);
        return true;
    }
    return false;
}
