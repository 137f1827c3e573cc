#pragma once
// The geometry of the gradient caption's title bar as a pure function of the
// window's width, its border style and icons, and whether it is minimised or
// being designed: the painted strip, its icon, button and text areas, the
// icons shown, and where each caption button goes. All rectangles are in
// window coordinates, right and bottom edges exclusive.
#include <array>
#include <cstdint>
#include "forms/form.h"
#include "forms/rect.h"

enum TCaptionButtonKind : std::uint8_t { bkClose = 0, bkMinimize = 1, bkMaximize = 2, bkHelp = 3 };

struct TLayoutInput {
    int WindowWidth = 0;
    TFormBorderStyle BorderStyle = bsSizeable;
    TBorderIcons FormIcons = 0;
    bool Iconic = false;
    bool Designing = false;
};

// What the layout does to one button: hide it, or show it at a place; a
// placed button may also be disabled (never enabled again by the layout).
struct TButtonPlacement {
    bool Visible = false;
    int Left = 0, Top = 0, Width = 0, Height = 0;  // meaningful when Visible
    bool Disable = false;
    friend bool operator==(const TButtonPlacement&, const TButtonPlacement&) = default;
};

struct TCaptionLayout {
    TFormBorderStyle LayoutBorderStyle = bsNone;
    int FrameX = 0;
    int FrameY = 0;
    int CaptionHeight = 0;
    TRect CaptionRect, IconRect, ButtonsRect, TextRect;
    TBorderIcons ShownIcons = 0;
    std::array<TButtonPlacement, 4> Buttons;  // indexed by TCaptionButtonKind
};

TCaptionLayout ComputeCaptionLayout(const TLayoutInput& input);
