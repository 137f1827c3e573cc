#include "forms/controls.h"

#include <QEvent>
#include <QHash>
#include <QPainter>
#include <QPalette>

// ---- label ----

TLabel::TLabel(QWidget* parent) : QLabel(parent)
{
    setTextFormat(Qt::PlainText);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    SetFontColor(fontColor_);
}

void TLabel::SetCaption(const QString& caption)
{
    if (caption == text()) return;
    setText(caption);
    FitToText();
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
    setFont(f);  // the font change adjusts the bounds
}

void TLabel::SetAlignment(TAlignment alignment)
{
    alignment_ = alignment;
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

void TLabel::showEvent(QShowEvent* event)
{
    if (boundsStale_) AdjustBounds();
    QLabel::showEvent(event);
}

void TLabel::FitToText()
{
    // Measuring text is the dearest part of a caption change; a label on a
    // hidden page of a window on screen catches up when its page is shown.
    if (!isVisible() && window()->isVisible()) {
        boundsStale_ = autoSize_;
        return;
    }
    AdjustBounds();
}

namespace {
// Sizes of texts already measured, per font: value labels cycle through the
// same numbers again and again while the user drags a slider.
QSize MeasuredSize(const QLabel& label)
{
    static QHash<QString, QSize> sizes;
    const QString key = label.font().key() + QChar(0x1F) + label.text();
    if (const auto found = sizes.constFind(key); found != sizes.constEnd()) return *found;
    if (sizes.size() >= 4096) sizes.clear();
    return *sizes.insert(key, label.sizeHint());
}
}  // namespace

void TLabel::AdjustBounds()
{
    boundsStale_ = false;
    if (!autoSize_) return;
    const QSize fit = MeasuredSize(*this);
    QRect r = geometry();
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
        if (checked) Fire(OnClick, this);
    });
}

void TRadioButton::SetChecked(bool checked)
{
    setChecked(checked);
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
    setFrameShape(width() >= height() ? QFrame::HLine : QFrame::VLine);
    QFrame::resizeEvent(event);
}
