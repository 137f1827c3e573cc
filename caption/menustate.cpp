/*
 * Works out the window menu's usable items and default from plain flags, without touching a
 * window, so PrepareSystemMenu can apply them.
 */
#include "caption/menustate.h"
#include "forms/nonclient.h"

TWindowMenuStates WindowMenuStates(bool zoomed, bool iconic, bool mdiChild, TBorderIcons shown,
                                   bool maximizeEnabled, bool minimizeEnabled)
{
    TWindowMenuStates m;  // all enabled, default Close
    m.Default = SC_CLOSE;
    if (zoomed || iconic) {
        m.Default = (zoomed && !iconic && mdiChild) ? SC_CLOSE : SC_RESTORE;
        m.Size = false;
        m.Move = false;
        if (zoomed)
            m.Maximize = false;
        else
            m.Minimize = false;
    } else {
        m.Restore = false;
    }
    // Buttons only take items away: a hidden or disabled one turns its item off in every state.
    if (!(shown & biMaximize) || !maximizeEnabled) m.Maximize = false;
    if (!(shown & biMinimize) || !minimizeEnabled) m.Minimize = false;
    return m;
}
