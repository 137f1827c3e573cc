#include "ui/notice.h"

#include <algorithm>
#include <cmath>
#include <QPainter>
#include <QTextLayout>

namespace {

constexpr int DefaultDuration = 4000;  // milliseconds
constexpr int Padding = 4;  // frame to text, pixels

// Lays `text` out in lines of `width` pixels: broken between words, and
// inside a word only where the word is longer than a line (a pasted text
// without spaces). Returns the height of the lines.
qreal LayOut(QTextLayout& layout, qreal width)
{
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    qreal height = 0;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        line.setPosition(QPointF(0, height));
        height += line.height();
    }
    layout.endLayout();
    return height;
}

}  // namespace

TNotice::TNotice(QWidget* parent, QRect area) : QFrame(parent), area_(area)
{
    setObjectName(QStringLiteral("Notice"));
    setFrameShape(QFrame::Box);
    // The colours of a tooltip: it reads as a passing remark over the panels.
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::ToolTipBase);
    setForegroundRole(QPalette::ToolTipText);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    hide();
    timer_.setSingleShot(true);
    timer_.setInterval(DefaultDuration);
    connect(&timer_, &QTimer::timeout, this, &QWidget::hide);
}

void TNotice::Show(const QString& text)
{
    text_ = text;
    setAccessibleName(text_);
    // Hidden and shown again within this call, which draws nothing between:
    // screen readers take the showing as the message to announce.
    hide();
    const int inset = frameWidth() + Padding;
    QTextLayout layout(text_, font());
    const int textHeight = static_cast<int>(std::ceil(LayOut(layout, area_.width() - 2 * inset)));
    const int height = std::min(textHeight + 2 * inset, area_.height());
    setGeometry(area_.left(), area_.bottom() + 1 - height, area_.width(), height);
    raise();
    show();
    update();
    timer_.start();
}

void TNotice::paintEvent(QPaintEvent* event)
{
    QFrame::paintEvent(event);
    const int inset = frameWidth() + Padding;
    QTextLayout layout(text_, font());
    LayOut(layout, width() - 2 * inset);
    QPainter painter(this);
    painter.setPen(palette().color(foregroundRole()));
    painter.setClipRect(contentsRect());
    layout.draw(&painter, QPointF(inset, inset));
}
