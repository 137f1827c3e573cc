// Caption buttons in the classic look: two-pixel raised edge (light and
// highlight above and left, dark shadow and shadow below and right), or the
// mirrored sunken edge when pushed. Glyphs are drawn in a square cell centred
// in the face and scaled from a 9-pixel design.
#include "forms/framecontrol.h"
#include <algorithm>
#include <QApplication>
#include <QPalette>
#include <QPolygon>

namespace {

struct TEdgeColours {
    QColor Face, Light, Highlight, Shadow, DarkShadow, Text;
};

TEdgeColours PaletteColours()
{
    const QPalette pal = QApplication::palette();
    return {pal.color(QPalette::Active, QPalette::Button), pal.color(QPalette::Active, QPalette::Midlight),
            pal.color(QPalette::Active, QPalette::Light),  pal.color(QPalette::Active, QPalette::Mid),
            pal.color(QPalette::Active, QPalette::Shadow), pal.color(QPalette::Active, QPalette::ButtonText)};
}

void Line(QPainter& dc, int x0, int y0, int x1, int y1, const QColor& c)
{
    dc.fillRect(QRect(QPoint(std::min(x0, x1), std::min(y0, y1)), QPoint(std::max(x0, x1), std::max(y0, y1))),
                c);
}

// One-pixel frame lines: top/left in tl, bottom/right in br; r inclusive edges.
void Frame(QPainter& dc, const QRect& r, const QColor& tl, const QColor& br)
{
    Line(dc, r.left(), r.top(), r.right(), r.top(), tl);
    Line(dc, r.left(), r.top(), r.left(), r.bottom(), tl);
    Line(dc, r.left(), r.bottom(), r.right(), r.bottom(), br);
    Line(dc, r.right(), r.top(), r.right(), r.bottom(), br);
}

// The glyph, drawn with its top-left corner at origin in a cell of `size`.
void Glyph(QPainter& dc, unsigned glyph, QPoint origin, int size, const QColor& c)
{
    const int s = std::max(size, 5);
    const int x = origin.x(), y = origin.y();
    const int t = std::max(1, s / 8);  // stroke thickness
    switch (glyph) {
    case DFCS_CAPTIONMIN: dc.fillRect(QRect(x + 1, y + s - 2 - t + 1, s - 3, t + 1), c); break;
    case DFCS_CAPTIONMAX:
        dc.fillRect(QRect(x, y, s, t + 1), c);  // thick top
        dc.fillRect(QRect(x, y, 1, s), c);
        dc.fillRect(QRect(x + s - 1, y, 1, s), c);
        dc.fillRect(QRect(x, y + s - 1, s, 1), c);
        break;
    case DFCS_CAPTIONRESTORE: {
        const int b = s * 2 / 3;
        const int off = s - b;
        // back window (top right), then front window (bottom left)
        dc.fillRect(QRect(x + off, y, b, t + 1), c);
        dc.fillRect(QRect(x + s - 1, y, 1, b), c);
        dc.fillRect(QRect(x + off, y, 1, off), c);
        dc.fillRect(QRect(x + s - off, y + b - 1, off, 1), c);
        dc.fillRect(QRect(x, y + off, b, t + 1), c);
        dc.fillRect(QRect(x, y + off, 1, b), c);
        dc.fillRect(QRect(x + b - 1, y + off, 1, b), c);
        dc.fillRect(QRect(x, y + s - 1, b, 1), c);
        break;
    }
    case DFCS_CAPTIONHELP: {
        QFont font = dc.font();
        font.setBold(true);
        font.setPixelSize(s + 2);
        dc.save();
        dc.setFont(font);
        dc.setPen(c);
        dc.drawText(QRect(x - 1, y - 1, s + 2, s + 2), Qt::AlignCenter, QStringLiteral("?"));
        dc.restore();
        break;
    }
    default:  // close: two diagonals two pixels thick
        for (int i = 0; i < s; ++i) {
            dc.fillRect(QRect(x + i, y + i, std::min(2, s - i), 1), c);
            dc.fillRect(QRect(x + s - 1 - i - (i + 1 < s ? 1 : 0), y + i, std::min(2, s - i), 1), c);
        }
        break;
    }
}

}  // namespace

bool DrawFrameControl(QPainter& dc, const TRect& rect, unsigned type, unsigned state)
{
    if (type != DFC_CAPTION || rect.IsEmpty()) return false;
    const TEdgeColours col = PaletteColours();
    const bool pushed = state & DFCS_PUSHED;
    const QRect r = rect.ToQRect();

    dc.save();
    dc.fillRect(r, col.Face);
    if (pushed) {
        Frame(dc, r, col.DarkShadow, col.Highlight);
        Frame(dc, r.adjusted(1, 1, -1, -1), col.Shadow, col.Light);
    } else {
        Frame(dc, r, col.Light, col.DarkShadow);
        Frame(dc, r.adjusted(1, 1, -1, -1), col.Highlight, col.Shadow);
    }
    const int size = std::min(r.width(), r.height()) - 6;
    QPoint origin(r.left() + (r.width() - size) / 2, r.top() + (r.height() - size) / 2);
    if (pushed) origin += QPoint(1, 1);
    const unsigned glyph = state & 0xFF;
    if (state & DFCS_INACTIVE) {
        Glyph(dc, glyph, origin + QPoint(1, 1), size, col.Highlight);
        Glyph(dc, glyph, origin, size, col.Shadow);
    } else {
        Glyph(dc, glyph, origin, size, col.Text);
    }
    dc.restore();
    return true;
}
