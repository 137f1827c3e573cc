#pragma once
// Tick count, double-click time and pointer position of the window system.
#include <cstdint>
#include <functional>
#include <QPoint>

// Milliseconds from a steady clock, wrapping at 2^32 like the system's tick
// count. Never 0 (0 means "no tick" to callers that store one).
std::uint32_t GetTickCount();
// The double-click interval in milliseconds.
int GetDoubleClickTime();

// Tests pin the tick count with a source of their own; an empty one goes
// back to the clock.
void SetTickCountSource(std::function<std::uint32_t()> source);

// The mouse pointer in screen coordinates.
QPoint GetCursorPos();
