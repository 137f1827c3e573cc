#pragma once
// Tick count and double-click time of the window system.
#include <cstdint>

// Milliseconds from a steady clock, wrapping at 2^32 like the system's tick
// count. Never 0 (0 means "no tick" to callers that store one).
std::uint32_t GetTickCount();
// The double-click interval in milliseconds.
int GetDoubleClickTime();
