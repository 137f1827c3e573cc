#pragma once
// DrawFrameControl for caption buttons: a raised button face with a glyph
// (close, minimise, maximise, restore, help), sunken with the glyph moved by
// one pixel when pushed, the glyph embossed grey when inactive. Colours come
// from the application palette (button face, light, shadows, text).
#include <QPainter>
#include "forms/rect.h"

inline constexpr unsigned DFC_CAPTION = 1;
inline constexpr unsigned DFCS_CAPTIONCLOSE = 0x0000;
inline constexpr unsigned DFCS_CAPTIONMIN = 0x0001;
inline constexpr unsigned DFCS_CAPTIONMAX = 0x0002;
inline constexpr unsigned DFCS_CAPTIONRESTORE = 0x0003;
inline constexpr unsigned DFCS_CAPTIONHELP = 0x0004;
inline constexpr unsigned DFCS_INACTIVE = 0x0100;
inline constexpr unsigned DFCS_PUSHED = 0x0200;

// Draws into rect (right and bottom exclusive). False for a type other than
// DFC_CAPTION or an empty rect.
bool DrawFrameControl(QPainter& dc, const TRect& rect, unsigned type, unsigned state);
