#pragma once
// TColor: a packed colour 0x00BBGGRR, or a negative value that names a
// system colour (a QPalette role), resolved to RGB only when used.
#include <cstdint>
#include <QColor>

using TColor = std::int32_t;

inline constexpr TColor clBlack = 0x000000;
inline constexpr TColor clMaroon = 0x000080;
inline constexpr TColor clGreen = 0x008000;
inline constexpr TColor clNavy = 0x800000;
inline constexpr TColor clGray = 0x808080;
inline constexpr TColor clRed = 0x0000FF;
inline constexpr TColor clYellow = 0x00FFFF;
inline constexpr TColor clFuchsia = 0xFF00FF;
inline constexpr TColor clWhite = 0xFFFFFF;

// System colours: negative values, resolved through the application palette.
inline constexpr TColor clBtnFace = -15;
inline constexpr TColor clBtnText = -18;
inline constexpr TColor clWindow = -5;
inline constexpr TColor clWindowText = -8;
inline constexpr TColor clActiveCaption = -2;
inline constexpr TColor clInactiveCaption = -3;
inline constexpr TColor clCaptionText = -9;
inline constexpr TColor clInactiveCaptionText = -19;
inline constexpr TColor clBtnShadow = -16;
inline constexpr TColor clBtnHighlight = -20;
inline constexpr TColor clGrayText = -17;

// A packed colour and its three bytes, each the inverse of the other: red in
// bits 0-7, green 8-15, blue 16-23. UnpackRGB fills any aggregate of three
// bytes red, green, blue in that order (the colour library's TColorRGB
// included); the colour library packs its own with RGBToColor, the same
// layout.
struct TRGBBytes {
    std::uint8_t red, green, blue;
};
inline constexpr std::uint32_t PackRGB(std::uint8_t red, std::uint8_t green, std::uint8_t blue)
{
    return std::uint32_t{red} | std::uint32_t{green} << 8 | std::uint32_t{blue} << 16;
}
template <class RGB = TRGBBytes>
inline constexpr RGB UnpackRGB(std::uint32_t packed)
{
    return {static_cast<std::uint8_t>(packed), static_cast<std::uint8_t>(packed >> 8),
            static_cast<std::uint8_t>(packed >> 16)};
}
// Qt's opaque 32-bit pixel of a packed colour, and the packed colour of a pixel.
inline QRgb PackedToQRgb(std::uint32_t packed)
{
    const TRGBBytes c = UnpackRGB(packed);
    return qRgb(c.red, c.green, c.blue);
}
inline std::uint32_t QRgbToPacked(QRgb rgb)
{
    return PackRGB(static_cast<std::uint8_t>(qRed(rgb)), static_cast<std::uint8_t>(qGreen(rgb)),
                   static_cast<std::uint8_t>(qBlue(rgb)));
}

// The packed RGB value of a colour (system colours resolved now).
std::uint32_t ColorToRGB(TColor color);
QColor ToQColor(TColor color);
TColor FromQColor(const QColor& color);
