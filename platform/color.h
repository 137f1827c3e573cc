#pragma once
// TColor: a packed colour 0x00BBGGRR, or a negative value that names a
// system colour (a QPalette role), resolved to RGB only when used.
#include <cstdint>
#include <QColor>

using TColor = std::int32_t;

inline constexpr TColor clBlack   = 0x000000;
inline constexpr TColor clMaroon  = 0x000080;
inline constexpr TColor clGreen   = 0x008000;
inline constexpr TColor clNavy    = 0x800000;
inline constexpr TColor clGray    = 0x808080;
inline constexpr TColor clRed     = 0x0000FF;
inline constexpr TColor clYellow  = 0x00FFFF;
inline constexpr TColor clFuchsia = 0xFF00FF;
inline constexpr TColor clWhite   = 0xFFFFFF;

// System colours: negative values, resolved through the application palette.
inline constexpr TColor clBtnFace          = -15;
inline constexpr TColor clBtnText          = -18;
inline constexpr TColor clWindow           = -5;
inline constexpr TColor clWindowText       = -8;
inline constexpr TColor clActiveCaption    = -2;
inline constexpr TColor clInactiveCaption  = -3;
inline constexpr TColor clCaptionText      = -9;
inline constexpr TColor clInactiveCaptionText = -19;
inline constexpr TColor clBtnShadow        = -16;
inline constexpr TColor clBtnHighlight     = -20;
inline constexpr TColor clGrayText         = -17;

// The packed RGB value of a colour (system colours resolved now).
std::uint32_t ColorToRGB(TColor color);
QColor ToQColor(TColor color);
TColor FromQColor(const QColor& color);
