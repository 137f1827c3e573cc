/*
 * Maps a caption button's kind and its window's state to a hit area, a frame state and a command,
 * and steps its press cycle. Nothing is stored here: PressStep takes the current state and returns
 * the next one with paint and perform flags, which the caller has to carry out. The glyph and the
 * command switch to "restore" on the same conditions, so they have to be changed together.
 */
#include "caption/buttonlogic.h"
#include <QtGlobal>
#include "forms/framecontrol.h"
#include "forms/nonclient.h"

TRect ButtonHitRect(TCaptionButtonKind kind, const TRect& b)
{
    return {b.Left, b.Top - 2, b.Right + (kind == bkClose ? 2 : 0), b.Bottom + 2};
}

unsigned ButtonFrameState(TCaptionButtonKind kind, bool iconic, bool zoomed, bool down, bool enabled)
{
    unsigned glyph = DFCS_CAPTIONCLOSE;
    switch (kind) {
    case bkClose: glyph = DFCS_CAPTIONCLOSE; break;
    case bkMinimize: glyph = iconic ? DFCS_CAPTIONRESTORE : DFCS_CAPTIONMIN; break;
    case bkMaximize: glyph = zoomed ? DFCS_CAPTIONRESTORE : DFCS_CAPTIONMAX; break;
    case bkHelp: glyph = DFCS_CAPTIONHELP; break;
    }
    if (down) glyph |= DFCS_PUSHED;
    if (!enabled) glyph |= DFCS_INACTIVE;
    return glyph;
}

std::intptr_t ButtonCommand(TCaptionButtonKind kind, bool iconic, bool zoomed)
{
    switch (kind) {
    case bkClose: return SC_CLOSE;
    case bkMinimize: return iconic ? SC_RESTORE : SC_MINIMIZE;
    case bkMaximize: return zoomed ? SC_RESTORE : SC_MAXIMIZE;
    case bkHelp: return SC_CONTEXTHELP;
    }
    return 0;
}

const char* CommandName(std::intptr_t command)
{
    struct TCommandName {
        std::intptr_t command;
        const char* name;
    };
    // QT_TRANSLATE_NOOP only marks the text for extraction, so callers receive the English name
    // and translate it themselves in the TMarsCaption context.
    static constexpr TCommandName Names[] = {
        //: Accessible name of a caption button.
        {SC_CLOSE, QT_TRANSLATE_NOOP("TMarsCaption", "Close")},
        {SC_MINIMIZE, QT_TRANSLATE_NOOP("TMarsCaption", "Minimize")},
        {SC_MAXIMIZE, QT_TRANSLATE_NOOP("TMarsCaption", "Maximize")},
        {SC_RESTORE, QT_TRANSLATE_NOOP("TMarsCaption", "Restore")},
        {SC_CONTEXTHELP, QT_TRANSLATE_NOOP("TMarsCaption", "Help")},
    };
    for (const TCommandName& n : Names)
        if (n.command == command) return n.name;
    return "";
}

TPressStep PressStep(TPressState s, TPressEvent event, bool enabled, bool inside)
{
    switch (event) {
    case TPressEvent::LeftPress:
        if (!enabled) return {s};
        return {{true, true}, true, false};
    case TPressEvent::Move:
        // Repaints only when the cursor crosses the edge. Leaving gives {true, false}: tracking
        // goes on, so coming back presses the button again.
        if (!s.Tracking || inside == s.Down) return {s};
        return {{true, inside}, true, false};
    case TPressEvent::LeftRelease:
        if (!s.Tracking) return {s};
        // The hit test at the release decides the command, not the stored Down.
        return {{false, false}, true, inside};
    case TPressEvent::OtherPress:
    case TPressEvent::OtherRelease: break;
    }
    return {s};
}
