/*
 * Paints sample lines in one colour on another and keeps the accessible name in step with what is
 * painted. SetColours() stores the pair, renames the widget and asks for a repaint, and
 * paintEvent() draws from the stored values. The line height, one and a half times the pixel size,
 * is worked out in both sizeHint() and paintEvent(), so the two must change together.
 */
#include "ui/more/swatch.h"

#include <QPainter>
#include "colour/colourtext.h"

namespace {

constexpr int Inset = 6;

QColor Q(tonegrid::TColorRGB c) { return QColor(c.red, c.green, c.blue); }

QString Hex(tonegrid::TColorRGB c) { return QString::fromStdString(tonegrid::colourtext::FormatHex(c)); }

}  // namespace

TSwatch::TSwatch(QWidget* parent, std::vector<TSampleLine> lines, int band)
    : QWidget(parent), lines_(std::move(lines)), band_(band)
{
    // Qt no longer clears the widget before painting, so the two fills in paintEvent() must cover
    // every pixel between them.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Needed here because SetColours() returns early when given the default black on white.
    Rename();
}

void TSwatch::SetColours(tonegrid::TColorRGB text, tonegrid::TColorRGB background)
{
    if (text == text_ && background == background_) return;
    text_ = text;
    background_ = background;
    Rename();
    update();
}

void TSwatch::SetTitle(const QString& title)
{
    title_ = title;
    Rename();
}

void TSwatch::Rename()
{
    QString name = title_.isEmpty() ? QString() : tr("%1: ").arg(title_);
    name +=  //: Accessible name of a contrast sample: text colour on background colour.
        tr("text %1 on %2").arg(Hex(text_), Hex(background_));
    if (name != accessibleName()) setAccessibleName(name);
}

QSize TSwatch::sizeHint() const
{
    int height = band_ + Inset;
    // With a band of 10 and lines of 16 and 24 pixels: 10 + 6 + 24 + 36, plus 6 below, gives 82.
    for (const TSampleLine& line : lines_) height += line.pixelSize * 3 / 2;
    return {160, height + Inset};
}

void TSwatch::paintEvent(QPaintEvent* /*event*/)
{
    QPainter painter(this);
    painter.fillRect(QRect(0, 0, width(), band_), Q(text_));
    painter.fillRect(QRect(0, band_, width(), height() - band_), Q(background_));
    painter.setPen(Q(text_));
    int top = band_ + Inset;
    for (const TSampleLine& line : lines_) {
        QFont font = this->font();
        font.setPixelSize(line.pixelSize);
        font.setBold(line.bold);
        painter.setFont(font);
        const int height = line.pixelSize * 3 / 2;
        painter.drawText(QRect(Inset, top, width() - 2 * Inset, height), Qt::AlignLeft | Qt::AlignVCenter,
                         line.text);
        top += height;
    }
}
