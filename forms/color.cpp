/*
 * Turns packed colours into plain RGB and Qt colours and back. A negative colour is looked up in a
 * table and read from the application palette at each call, so a changed palette shows at the next
 * conversion.
 */
#include "forms/color.h"

#include <QGuiApplication>
#include <QPalette>

namespace {

// Which palette entry stands for each system colour.
struct SystemColour {
    TColor color;
    QPalette::ColorGroup group;
    QPalette::ColorRole role;
};

// clang-format off
constexpr SystemColour kSystemColours[] = {
    {clBtnFace,             QPalette::Active,   QPalette::Button},
    {clBtnText,             QPalette::Active,   QPalette::ButtonText},
    {clWindow,              QPalette::Active,   QPalette::Base},
    {clWindowText,          QPalette::Active,   QPalette::Text},
    {clActiveCaption,       QPalette::Active,   QPalette::Highlight},
    {clInactiveCaption,     QPalette::Inactive, QPalette::Dark},
    {clCaptionText,         QPalette::Active,   QPalette::HighlightedText},
    {clInactiveCaptionText, QPalette::Inactive, QPalette::Light},
    {clBtnShadow,           QPalette::Active,   QPalette::Dark},
    {clBtnHighlight,        QPalette::Active,   QPalette::Light},
    {clGrayText,            QPalette::Disabled, QPalette::Text},
};
// clang-format on

}  // namespace

std::uint32_t ColorToRGB(TColor color)
{
    // The mask drops bits 24 to 30: 0x010000FF gives 0x0000FF, red.
    if (color >= 0) return static_cast<std::uint32_t>(color) & 0xFFFFFFu;
    for (const SystemColour& s : kSystemColours)
        if (s.color == color) return QRgbToPacked(QGuiApplication::palette().color(s.group, s.role).rgb());
    return 0;  // an unknown system colour reads as black
}

QColor ToQColor(TColor color) { return QColor(PackedToQRgb(ColorToRGB(color))); }

// Alpha is dropped and the result is never negative, so clBtnFace sent through ToQColor() comes
// back as a fixed RGB value that no longer follows the palette.
TColor FromQColor(const QColor& color) { return static_cast<TColor>(QRgbToPacked(color.rgb())); }
