/*
 * Does integer scaling, single-line text and rectangle fills for code that paints through a
 * QPainter. The drawing functions take font, pen and brush from the painter as it stands, so these
 * must be selected before the call.
 */
#include "forms/gdi.h"
#include <cstdint>
#include <limits>
#include <QFontMetrics>

int MulDiv(int number, int numerator, int denominator)
{
    if (denominator == 0) return -1;
    const std::int64_t product = std::int64_t{number} * numerator;
    std::int64_t quotient = product / denominator;
    const std::int64_t remainder = product % denominator;
    // Round half away from zero: compare twice the remainder with the divisor.
    const std::int64_t twice = remainder < 0 ? -2 * remainder : 2 * remainder;
    // Widened before negating, since the lowest int has no positive counterpart in 32 bits.
    const std::int64_t divisor = denominator < 0 ? -std::int64_t{denominator} : denominator;
    // The sign comes from the operands because the quotient may be 0: -1 * 1 / 2 has quotient 0
    // and remainder -1, and gives -1.
    if (twice >= divisor) quotient += ((product < 0) != (denominator < 0)) ? -1 : 1;
    if (quotient > std::numeric_limits<int>::max() || quotient < std::numeric_limits<int>::min()) return -1;
    return static_cast<int>(quotient);
}

int DrawText(QPainter& dc, const QString& text, TRect& rect, unsigned format)
{
    const QFontMetrics metrics(dc.font());
    // Measures the whole text, even when DT_END_ELLIPSIS is also set.
    if (format & DT_CALCRECT) {
        rect.Right = rect.Left + metrics.horizontalAdvance(text);
        rect.Bottom = rect.Top + metrics.height();
        return metrics.height();
    }
    const QString shown =
        (format & DT_END_ELLIPSIS) ? metrics.elidedText(text, Qt::ElideRight, rect.Width()) : text;
    const int vertical = (format & DT_VCENTER) ? Qt::AlignVCenter : Qt::AlignTop;
    dc.drawText(rect.ToQRect(), Qt::AlignLeft | vertical | Qt::TextSingleLine, shown);
    return metrics.height();
}

void PatBlt(QPainter& dc, int x, int y, int width, int height)
{
    if (width <= 0 || height <= 0) return;
    dc.fillRect(QRect(x, y, width, height), dc.brush());
}
