#pragma once
// Drawing services of the window system on a QPainter (the device context):
// MulDiv, DrawText, and selectors that put a brush, font, text colour or
// background mode into a painter and put the previous one back when they go
// out of scope, on every path.
#include <QBrush>
#include <QColor>
#include <QFont>
#include <QPainter>
#include <QPen>
#include <QString>
#include "forms/rect.h"

// number * numerator / denominator with a 64-bit product, rounded to the
// nearest integer, halves away from zero. -1 when denominator is 0 or the
// result does not fit in 32 bits.
int MulDiv(int number, int numerator, int denominator);

// DrawText formats.
inline constexpr unsigned DT_LEFT = 0x0000;
inline constexpr unsigned DT_VCENTER = 0x0004;
inline constexpr unsigned DT_SINGLELINE = 0x0020;
inline constexpr unsigned DT_CALCRECT = 0x0400;
inline constexpr unsigned DT_END_ELLIPSIS = 0x8000;

// Draws text in the painter's font and pen colour, left-aligned, on one line
// (DT_VCENTER centres it vertically in rect). DT_END_ELLIPSIS cuts a text
// wider than rect with "..." at its end. DT_CALCRECT draws nothing and sets
// rect.Right to rect.Left plus the text's width (and rect.Bottom to rect.Top
// plus the line height). Returns the text height.
int DrawText(QPainter& dc, const QString& text, TRect& rect, unsigned format);

// Fills a rectangle with the painter's brush (PATCOPY).
void PatBlt(QPainter& dc, int x, int y, int width, int height);

class TSelectBrush {
public:
    TSelectBrush(QPainter& dc, const QBrush& brush) : dc_(dc), old_(dc.brush()) { dc.setBrush(brush); }
    ~TSelectBrush() { dc_.setBrush(old_); }
    TSelectBrush(const TSelectBrush&) = delete;
    TSelectBrush& operator=(const TSelectBrush&) = delete;

private:
    QPainter& dc_;
    QBrush old_;
};

class TSelectFont {
public:
    TSelectFont(QPainter& dc, const QFont& font) : dc_(dc), old_(dc.font()) { dc.setFont(font); }
    ~TSelectFont() { dc_.setFont(old_); }
    TSelectFont(const TSelectFont&) = delete;
    TSelectFont& operator=(const TSelectFont&) = delete;

private:
    QPainter& dc_;
    QFont old_;
};

// The text colour is the painter's pen.
class TSelectTextColor {
public:
    TSelectTextColor(QPainter& dc, const QColor& color) : dc_(dc), old_(dc.pen()) { dc.setPen(color); }
    ~TSelectTextColor() { dc_.setPen(old_); }
    TSelectTextColor(const TSelectTextColor&) = delete;
    TSelectTextColor& operator=(const TSelectTextColor&) = delete;

private:
    QPainter& dc_;
    QPen old_;
};

class TSelectBkMode {
public:
    TSelectBkMode(QPainter& dc, Qt::BGMode mode) : dc_(dc), old_(dc.backgroundMode())
    {
        dc.setBackgroundMode(mode);
    }
    ~TSelectBkMode() { dc_.setBackgroundMode(old_); }
    TSelectBkMode(const TSelectBkMode&) = delete;
    TSelectBkMode& operator=(const TSelectBkMode&) = delete;

private:
    QPainter& dc_;
    Qt::BGMode old_;
};
