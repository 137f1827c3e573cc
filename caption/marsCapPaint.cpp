// The caption's layout and painting: the strip is composed off-screen (bands,
// icon, texts, buttons) and copied in one go, every painter state restored on
// every path.
#include "caption/marsCap.h"
#include <QApplication>
#include <QIcon>
#include <QImage>
#include <QStyle>
#include "caption/gradient.h"
#include "forms/gdi.h"

std::function<void(TMarsCaption::TPaintStep)> TMarsCaption::PaintStepProbe;

// Recomputes every rectangle from the window's present size and state. PaintCaption calls it
// first, so drawing and the later hit tests share one layout.
void TMarsCaption::UpdateLayout()
{
    const TRect w = form_->WindowRect();
    const TCaptionLayout l =
        ComputeCaptionLayout({w.Width(), form_->BorderStyle(), formIcons_, form_->IsIconic(), Designing()});
    layoutBorderStyle_ = l.LayoutBorderStyle;
    frameX_ = l.FrameX;
    frameY_ = l.FrameY;
    captionHeight_ = l.CaptionHeight;
    captionRect_ = l.CaptionRect;
    iconRect_ = l.IconRect;
    buttonsRect_ = l.ButtonsRect;
    textRect_ = l.TextRect;
    shownIcons_ = l.ShownIcons;
    // The order must match that of the layout's Buttons array, since both are read with the same
    // index. It differs from the order used for drawing and hit testing.
    TMarsCaptionSystemButton* buttons[] = {closeButton_, minimizeButton_, maximizeButton_, helpButton_};
    for (int k = 0; k < 4; ++k) {
        TMarsCaptionSystemButton* b = buttons[k];
        if (!b) continue;
        const TButtonPlacement& p = l.Buttons[k];
        if (!p.Visible) {
            b->SetVisible(false);
            continue;
        }
        b->SetBtnLeft(p.Left);
        b->SetBtnTop(p.Top);
        b->SetBtnWidth(p.Width);
        b->SetBtnHeight(p.Height);
        b->SetWindowBounds(QRect(p.Left, p.Top, p.Width, p.Height));
        b->SetVisible(true);
        // The layout can only disable a button. Nothing here enables it again, so a button
        // disabled elsewhere keeps that state.
        if (p.Disable) b->SetEnabled(false);
    }
    if (iconButton_) {
        iconButton_->SetWindowBounds(
            QRect(iconRect_.Left, iconRect_.Top, iconRect_.Width(), iconRect_.Height()));
        iconButton_->SetVisible(!iconRect_.IsEmpty());
    }
}

void TMarsCaption::PaintCaption(bool active)
{
    UpdateLayout();
    auto dc = form_->GetWindowDC();
    if (!dc) return;
    // The buffer reaches from the window's corner to the strip's far corner,
    // in window coordinates; only the strip is copied.
    const qreal ratio = form_->devicePixelRatioF();
    // Sized in device pixels: a strip whose far corner is (304, 26) needs 456 by 39 at a ratio of
    // 1.5.
    QImage buffer((QSizeF(captionRect_.Right, captionRect_.Bottom) * ratio).toSize(), QImage::Format_RGB32);
    // A strip without area gives a null image, and painting ends before a painter is opened on it.
    if (buffer.isNull()) return;
    buffer.setDevicePixelRatio(ratio);
    buffer.fill(Qt::black);
    {
        // The painter lives in its own block so that it has finished with the buffer before the
        // buffer is copied.
        QPainter mem(&buffer);
        DrawGradient(mem, active);
        DrawCaptionIcon(mem);
        DrawCaptionTexts(mem, active);
        for (TMarsCaptionSystemButton* b :
             {closeButton_.data(), maximizeButton_.data(), minimizeButton_.data(), helpButton_.data()})
            if (b && b->Visible()) b->DrawButton(mem);
    }
    Probe(TPaintStep::Copy);
    const QRectF target = captionRect_.ToQRect();
    // The target is in window coordinates but the source in the buffer's device pixels: at a ratio
    // of 1.5, a strip at (4, 4) of 300 by 22 is read from (6, 6) as 450 by 33.
    const QRectF source(target.topLeft() * ratio, target.size() * ratio);
    dc->Painter().drawImage(target, buffer, source);
}

void TMarsCaption::DrawGradient(QPainter& dc, bool active)
{
    const std::uint32_t begin = ColorToRGB(active ? activeBeginColor_ : inactiveBeginColor_);
    const std::uint32_t end = ColorToRGB(active ? activeEndColor_ : inactiveEndColor_);
    const int n = numColors_;
    // With no colours to draw, the strip keeps the buffer's black fill. This also keeps a zero
    // count away from GradientBand.
    if (n < 1) return;
    const int left = captionRect_.Left, top = captionRect_.Top, bottom = captionRect_.Bottom;
    const int width = captionRect_.Right - left;
    for (int i = 0; i < n; ++i) {
        const TGradientBand band = GradientBand(i, n, left, width, begin, end);
        const QColor colour(PackedToQRgb(band.Color));
        // Selected for this band only; the brush goes out of scope before the next band selects
        // its own.
        TSelectBrush brush(dc, colour);
        Probe(TPaintStep::Band);
        PatBlt(dc, band.Left, top, band.Right - band.Left, bottom - top);
    }
}

void TMarsCaption::DrawCaptionIcon(QPainter& dc)
{
    if (iconRect_.IsEmpty()) return;
    // Leaves 2 pixels free at the left and 1 above and below: an 18 by 18 area gives a 16 by 16
    // icon. An area too small for that draws none.
    const TRect r{iconRect_.Left + 2, iconRect_.Top + 1, iconRect_.Right, iconRect_.Bottom - 1};
    if (r.IsEmpty()) return;
    QIcon icon = form_->Icon();
    // The form's own icon comes first, then the application's, then the style's standard title bar
    // icon.
    if (icon.isNull()) icon = QApplication::windowIcon();
    if (icon.isNull()) icon = QApplication::style()->standardIcon(QStyle::SP_TitleBarMenuButton);
    Probe(TPaintStep::Icon);
    // Asking for the target's pixel ratio keeps the icon sharp on a scaled display.
    const QPixmap copy = icon.pixmap(QSize(r.Width(), r.Height()), dc.device()->devicePixelRatioF());
    dc.drawPixmap(r.ToQRect(), copy);
}

void TMarsCaption::DrawCaptionTexts(QPainter& dc, bool active)
{
    TSelectTextColor textColour(dc, ToQColor(active ? activeFontColor_ : inactiveFontColor_));
    QFont font;
    TSelectBkMode background(dc, Qt::TransparentMode);
    TRect r = textRect_;
    // Starts with no width; the measuring call below extends Right to the end of the name without
    // drawing anything.
    TRect calc{r.Left, r.Top, r.Left, r.Bottom};
    int next = r.Left;
    // AutoSize: a character height of the text area's height less 5 pixels.
    auto fitted = [&](QFont f) {
        // A text area 18 pixels high gives 13 pixel characters. At a height of 5 or less the font
        // keeps its own size, since a pixel size must be positive.
        if (autoSize_ && r.Height() - 5 > 0) f.setPixelSize(r.Height() - 5);
        return f;
    };
    if (!applicationName_.isEmpty()) {
        font = fitted(applicationNameFont_);
        TSelectFont selected(dc, font);
        Probe(TPaintStep::NameMeasure);
        DrawText(dc, applicationName_, calc, DT_CALCRECT | DT_SINGLELINE | DT_VCENTER);
        next = calc.Right;
        Probe(TPaintStep::NameText);
        DrawText(dc, applicationName_, r, DT_END_ELLIPSIS | DT_SINGLELINE | DT_VCENTER);
    }
    // The window's caption follows directly after the application name, or starts at the left edge
    // when there is no name.
    r.Left = next;
    font = fitted(captionFont_);
    // The name's font selection ended with its block, so the two selections never overlap.
    TSelectFont selected(dc, font);
    Probe(TPaintStep::CaptionText);
    DrawText(dc, form_->Caption(), r, DT_END_ELLIPSIS | DT_SINGLELINE | DT_VCENTER);
}
