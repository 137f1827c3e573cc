#include "ui/notice.h"

#include <algorithm>

namespace {
constexpr int DefaultDuration = 4000;   // milliseconds
constexpr int Margin = 4;               // text to border, pixels
}  // namespace

TNotice::TNotice(QWidget* parent, QRect area) : QLabel(parent), area_(area)
{
    setObjectName(QStringLiteral("Notice"));
    setTextFormat(Qt::PlainText);
    setWordWrap(true);
    setMargin(Margin);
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
    setText(text);
    const int height = std::min(heightForWidth(area_.width()), area_.height());
    setGeometry(area_.left(), area_.bottom() + 1 - height, area_.width(), height);
    raise();
    show();
    timer_.start();
}
