#pragma once
// Which items of the window menu are enabled and which is the default, by
// the window's state and the caption's buttons.
#include <cstdint>
#include "forms/form.h"

struct TWindowMenuStates {
    bool Restore = true, Move = true, Size = true, Minimize = true, Maximize = true;
    std::intptr_t Default = 0;
    friend bool operator==(const TWindowMenuStates&, const TWindowMenuStates&) = default;
};

TWindowMenuStates WindowMenuStates(bool zoomed, bool iconic, bool mdiChild, TBorderIcons shownIcons,
                                   bool maximizeEnabled, bool minimizeEnabled);
