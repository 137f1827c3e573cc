/*
 * Answers clock and pointer queries from Qt, the steady clock or a replacement source.
 */
#include "forms/systime.h"
#include <chrono>
#include <QApplication>
#include <QCursor>
#include "forms/windowsystem.h"

namespace {
std::function<std::uint32_t()>& TickSource()
{
    // A local static is built on first use, whatever the initialization order.
    static std::function<std::uint32_t()> source;
    return source;
}
}  // namespace

void SetTickCountSource(std::function<std::uint32_t()> source) { TickSource() = std::move(source); }

QPoint GetCursorPos() { return CompositorPlacesWindows() ? NotedPointer() : QCursor::pos(); }

std::uint32_t GetTickCount()
{
    if (TickSource()) return TickSource()();
    using namespace std::chrono;
    const auto ms = duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
    // Keeps the low 32 bits: 4294967296 ms gives 0, which is returned as 1.
    const auto tick = static_cast<std::uint32_t>(ms);
    return tick == 0 ? 1 : tick;
}

int GetDoubleClickTime() { return QApplication::doubleClickInterval(); }
