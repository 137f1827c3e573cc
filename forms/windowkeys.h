#pragma once
// The keys of the window commands: Alt+F4 closes the window, Alt+Space opens
// its window menu. A window manager takes them where there is one; where none
// does (Wayland compositors leave them to the client, as does an X server
// without a window manager) they reach the program, and the form they reach
// carries the command out as the window system would.
#include <cstdint>

class QKeyEvent;

// The window command (SC_CLOSE, SC_KEYMENU) of a key press, or 0.
std::intptr_t WindowCommandOfKey(const QKeyEvent& event);
