/*
 * Converts packed colours to and from QColor. A non-negative value carries its own channels; a
 * negative one is looked up in a table and read from the application palette at each call, so a
 * palette change shows at the next conversion.
 */
#include "platform/color.h"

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

std::uint32_t Pack(const QColor& c)
{
    // Red goes in the low byte and alpha is dropped: red 128 with no green or blue gives 0x000080.
    return static_cast<std::uint32_t>(c.red()) | static_cast<std::uint32_t>(c.green()) << 8 |
           static_cast<std::uint32_t>(c.blue()) << 16;
}

}  // namespace

std::uint32_t ColorToRGB(TColor color)
{
    // The sign is tested before the cast: -15 masked to 24 bits would pass for the plain colour
    // 0xFFFFF1.
    if (color >= 0) return static_cast<std::uint32_t>(color) & 0xFFFFFFu;
    for (const SystemColour& s : kSystemColours)
        if (s.color == color) return Pack(QGuiApplication::palette().color(s.group, s.role));
    return 0;  // an unknown system colour reads as black
}

QColor ToQColor(TColor color)
{
    const std::uint32_t rgb = ColorToRGB(color);
    return QColor(static_cast<int>(rgb & 0xFF), static_cast<int>(rgb >> 8 & 0xFF),
                  static_cast<int>(rgb >> 16 & 0xFF));
}

TColor FromQColor(const QColor& color)
{
    // The result is at most 0xFFFFFF, so it never names a system colour, even when the QColor came
    // from one.
    return static_cast<TColor>(Pack(color.toRgb()));
}
