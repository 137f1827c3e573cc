/*
 * Adapts Qt widgets into the form library's simple controls. Label changes that can alter the
 * text's extent end in AdjustBounds, directly or through the font change event. The panel paints
 * itself from its stored caption and colour, and both button kinds turn Qt signals into OnClick
 * through Fire.
 */
#include "platform/controls.h"

#include <QEvent>
#include <QPainter>
#include <QPalette>

// ---- label ----

TLabel::TLabel(QWidget* parent) : QLabel(parent)
{
    // Markup in a caption is shown literally, not interpreted.
    setTextFormat(Qt::PlainText);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    SetFontColor(fontColor_);
}

void TLabel::SetCaption(const QString& caption)
{
    setText(caption);
    AdjustBounds();
}

void TLabel::SetFontColor(TColor color)
{
    fontColor_ = color;
    QPalette pal = palette();
    pal.setColor(QPalette::WindowText, ToQColor(color));
    setPalette(pal);
}

void TLabel::SetBold(bool bold)
{
    QFont f = font();
    f.setBold(bold);
    setFont(f);   // the font change adjusts the bounds
}

void TLabel::SetAlignment(TAlignment alignment)
{
    alignment_ = alignment;
    // Indexed by TAlignment, so the entries must keep the enum's order: left, right, centre.
    static constexpr Qt::Alignment kHorizontal[] = {Qt::AlignLeft, Qt::AlignRight, Qt::AlignHCenter};
    setAlignment(kHorizontal[alignment] | Qt::AlignTop);
}

void TLabel::SetAutoSize(bool on)
{
    autoSize_ = on;
    AdjustBounds();
}

void TLabel::changeEvent(QEvent* event)
{
    QLabel::changeEvent(event);
    if (event->type() == QEvent::FontChange) AdjustBounds();
}

void TLabel::AdjustBounds()
{
    if (!autoSize_) return;
    const QSize fit = sizeHint();
    QRect r = geometry();
    // Taken before setSize, which keeps the left edge and moves the right one. A right-justified
    // label at left 10, width 50 ends at 59; shrunk to width 30 it moves to left 30 and still ends
    // at 59.
    const int right = r.right();
    r.setSize(fit);
    if (alignment_ == taRightJustify) r.moveRight(right);
    setGeometry(r);
}

// ---- panel ----

TPanel::TPanel(QWidget* parent) : QFrame(parent) {}

void TPanel::SetCaption(const QString& caption)
{
    if (caption == caption_) return;
    caption_ = caption;
    update();
}

void TPanel::SetColor(TColor color)
{
    if (color == color_) return;
    color_ = color;
    update();
}

void TPanel::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    const QRect r = rect();
    p.fillRect(r, ToQColor(color_));
    // A raised bevel one pixel wide.
    p.setPen(ToQColor(clBtnHighlight));
    p.drawLine(r.topLeft(), r.topRight());
    p.drawLine(r.topLeft(), r.bottomLeft());
    // Drawn after the highlight, so the shadow colour wins the top-right and bottom-left corner
    // pixels.
    p.setPen(ToQColor(clBtnShadow));
    p.drawLine(r.bottomLeft(), r.bottomRight());
    p.drawLine(r.topRight(), r.bottomRight());
    if (!caption_.isEmpty()) {
        p.setPen(palette().color(QPalette::WindowText));
        p.drawText(r, Qt::AlignCenter, caption_);
    }
}

// ---- button ----

TButton::TButton(QWidget* parent) : QPushButton(parent)
{
    connect(this, &QAbstractButton::clicked, this, [this] { Fire(OnClick, this); });
}

// ---- radio button ----

TRadioButton::TRadioButton(QWidget* parent) : QRadioButton(parent)
{
    // Qt unchecks the sibling radio buttons before it reports the new state.
    connect(this, &QAbstractButton::toggled, this, [this](bool checked) {
        // toggled also reports the button being unchecked, which must not count as a click.
        if (checked) Fire(OnClick, this);
    });
}

void TRadioButton::SetChecked(bool checked)
{
    setChecked(checked);
    // setChecked emits toggled, and so runs OnClick, before it returns; this call therefore comes
    // after the handler.
    RaisePendingException();
}

// ---- group box ----

TGroupBox::TGroupBox(QWidget* parent) : QGroupBox(parent) {}

// ---- bevel ----

TBevel::TBevel(QWidget* parent) : QFrame(parent)
{
    setFrameShadow(QFrame::Sunken);
    setFrameShape(QFrame::HLine);
}

void TBevel::resizeEvent(QResizeEvent* event)
{
    // The line runs along the longer side; a square bevel counts as horizontal.
    setFrameShape(width() >= height() ? QFrame::HLine : QFrame::VLine);
    QFrame::resizeEvent(event);
}
