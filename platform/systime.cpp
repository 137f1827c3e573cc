/*
 * Stateless queries: the tick comes from the steady clock, the double-click interval straight from
 * Qt's application settings.
 */
#include "platform/systime.h"
#include <chrono>
#include <QApplication>

std::uint32_t GetTickCount()
{
    using namespace std::chrono;
    const auto ms = duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
    const auto tick = static_cast<std::uint32_t>(ms);
    // A wrap that lands on 0 reports 1, so the next millisecond repeats that tick.
    return tick == 0 ? 1 : tick;
}

int GetDoubleClickTime()
{
    return QApplication::doubleClickInterval();
}
