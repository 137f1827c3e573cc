/*
 * Parks the first exception of a failing handler in one shared slot until it is rethrown.
 */
#include "forms/events.h"

namespace {
// Handlers run on the user-interface thread only.
std::exception_ptr& Pending()
{
    static std::exception_ptr pending;
    return pending;
}
}  // namespace

void KeepPendingException(std::exception_ptr error)
{
    if (!Pending()) Pending() = std::move(error);
}

bool HasPendingException() { return static_cast<bool>(Pending()); }

void RaisePendingException()
{
    if (!Pending()) return;
    // The slot is emptied before the throw; left full, it would turn away later exceptions.
    std::exception_ptr error = std::move(Pending());
    Pending() = nullptr;
    std::rethrow_exception(error);
}
