#pragma once
// The caption buttons' pure rules: the hit area with its margins, the glyph
// and frame state drawn, the window command sent, and the press cycle.
#include <cstdint>
#include "caption/captionlayout.h"
#include "forms/rect.h"

// The button's hit area: two pixels above and below it and, for the close
// button, two pixels beyond its right edge.
TRect ButtonHitRect(TCaptionButtonKind kind, const TRect& button);

// The DrawFrameControl state: glyph by kind and window state, plus pushed
// and inactive flags.
unsigned ButtonFrameState(TCaptionButtonKind kind, bool iconic, bool zoomed, bool down, bool enabled);

// The window command the button sends; 0 for none.
std::intptr_t ButtonCommand(TCaptionButtonKind kind, bool iconic, bool zoomed);

// A window command's name as assistive technology gives a caption button
// ("Close", "Minimize", "Restore", ...); "" for none.
const char* CommandName(std::intptr_t command);

// The press cycle of a caption button.
enum class TPressEvent { LeftPress, OtherPress, Move, LeftRelease, OtherRelease };
struct TPressState {
    bool Tracking = false;
    bool Down = false;
    friend bool operator==(const TPressState&, const TPressState&) = default;
};
struct TPressStep {
    TPressState Next;
    bool Paint = false;  // redraw the button
    bool Perform = false;  // send its command (after the paint)
};
// `inside` is the hit test of the cursor at the event (moves and releases).
TPressStep PressStep(TPressState state, TPressEvent event, bool enabled, bool inside);
