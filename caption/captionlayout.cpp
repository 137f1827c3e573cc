// Frames: the dialog frame for fixed borders and for every minimised window,
// the sizing frame for sizeable borders, none for bsNone. The strip is the
// caption metric less the one-pixel line the frame painting draws below it.
// Note the insets: horizontal ones use FrameY and the vertical one FrameX
// (the metrics of each pair are equal).
#include "caption/captionlayout.h"
#include "forms/sysmetrics.h"

namespace {

void Frames(TCaptionLayout& l, bool iconic)
{
    l.FrameX = 0;
    l.FrameY = 0;
    // Tested before the style, so a minimised window gets the dialog frame whatever its border.
    if (iconic) {
        l.FrameX = GetSystemMetrics(SM_CXDLGFRAME);
        l.FrameY = GetSystemMetrics(SM_CYDLGFRAME);
        return;
    }
    switch (l.LayoutBorderStyle) {
    case bsSingle:
    case bsDialog:
    case bsToolWindow:
        l.FrameX = GetSystemMetrics(SM_CXDLGFRAME);
        l.FrameY = GetSystemMetrics(SM_CYDLGFRAME);
        break;
    case bsSizeable:
    case bsSizeToolWin:
        l.FrameX = GetSystemMetrics(SM_CXFRAME);
        l.FrameY = GetSystemMetrics(SM_CYFRAME);
        break;
    case bsNone: break;
    }
}

int StripHeight(TFormBorderStyle style)
{
    if (style == bsNone) return 0;
    return (IsToolWindow(style) ? GetSystemMetrics(SM_CYSMCAPTION) : GetSystemMetrics(SM_CYCAPTION)) - 1;
}

TBorderIcons Shown(TFormBorderStyle style, TBorderIcons formIcons)
{
    if (style == bsNone || !(formIcons & biSystemMenu)) return 0;
    if (IsToolWindow(style)) return biSystemMenu;
    TBorderIcons icons = formIcons;
    // Together with the tool window return above, this leaves help to bsDialog alone.
    if (style == bsSingle || style == bsSizeable) icons &= ~biHelp;
    if (style == bsDialog) icons &= ~(biMinimize | biMaximize);
    // Minimise and maximise appear as a pair: a form asking for just one shows both, and
    // PlaceButtons disables the other. This has to follow the bsDialog line, which removes both.
    if (icons & (biMinimize | biMaximize)) icons |= biMinimize | biMaximize;
    return icons;
}

int CountOf(TBorderIcons icons, TBorderIcons which)
{
    int n = 0;
    for (TBorderIcons bit : {biMinimize, biMaximize, biHelp})
        if ((which & bit) && (icons & bit)) ++n;
    return n;
}

void PlaceButtons(TCaptionLayout& l, TBorderIcons formIcons)
{
    auto& b = l.Buttons;
    b = {};
    if (!(l.ShownIcons & biSystemMenu)) return;  // all hidden
    const TRect& br = l.ButtonsRect;
    if (IsToolWindow(l.LayoutBorderStyle)) {
        // ButtonsRect is SM_CXSMSIZE + 2 wide here, so the button is SM_CXSMSIZE - 2 wide with two
        // pixels free on either side.
        b[bkClose] = {true, br.Left + 2, br.Top, br.Width() - 4, br.Height(), false};
        return;
    }
    const int bw = GetSystemMetrics(SM_CXSIZE) - 2;
    const int bh = GetSystemMetrics(SM_CYSIZE) - 4;
    b[bkClose] = {true, br.Right - bw - 2, br.Top, bw, bh, false};
    // x is the right edge of the next button, working leftwards. Only the close button has a gap
    // beside it; the others touch. With br.Right 200 and bw 16, close spans 182 to 198, maximise
    // 164 to 180 and minimise 148 to 164.
    int x = b[bkClose].Left - 2;
    for (auto [kind, icon] :
         {std::pair{bkMaximize, biMaximize}, std::pair{bkMinimize, biMinimize}, std::pair{bkHelp, biHelp}}) {
        if (!(l.ShownIcons & icon)) continue;
        // Help needs no check, because Shown never adds it when the form did not ask for it.
        const bool disable = kind != bkHelp && !(formIcons & icon);
        b[kind] = {true, x - bw, br.Top, bw, bh, disable};
        x = b[kind].Left;
    }
}

}  // namespace

TCaptionLayout ComputeCaptionLayout(const TLayoutInput& in)
{
    TCaptionLayout l;
    // A form being designed is laid out as sizeable whatever its own style, and every later step
    // reads this field rather than the input.
    l.LayoutBorderStyle = in.Designing ? bsSizeable : in.BorderStyle;
    Frames(l, in.Iconic);
    l.CaptionHeight = StripHeight(l.LayoutBorderStyle);
    l.CaptionRect = {l.FrameY, l.FrameX, in.WindowWidth - l.FrameY, l.FrameX + l.CaptionHeight};
    l.ShownIcons = Shown(l.LayoutBorderStyle, in.FormIcons);

    const TRect& c = l.CaptionRect;
    // Starts with no width; its right edge still serves as the left anchor of TextRect when no
    // icon is shown.
    l.IconRect = {c.Left, c.Top, c.Left, c.Bottom};
    const bool framedWindow = l.LayoutBorderStyle == bsSingle || l.LayoutBorderStyle == bsSizeable;
    if (framedWindow && (l.ShownIcons & biSystemMenu))
        l.IconRect.Right = c.Left + GetSystemMetrics(SM_CXSIZE);

    // Empty at the right edge until buttons are known, so without them the text area extends
    // almost to the strip's end.
    l.ButtonsRect = {c.Right, c.Top + 2, c.Right, c.Bottom - 2};
    if (l.ShownIcons & biSystemMenu) {
        const int w = IsToolWindow(l.LayoutBorderStyle)
                          ? GetSystemMetrics(SM_CXSMSIZE)
                          : (1 + CountOf(l.ShownIcons, biMinimize | biMaximize | biHelp)) *
                                (GetSystemMetrics(SM_CXSIZE) - 2);
        l.ButtonsRect.Left = c.Right - w - 2;
    }
    l.TextRect = {l.IconRect.Right + 2, c.Top + 2, l.ButtonsRect.Left - 2, c.Bottom - 2};
    // Comes last because it reads ButtonsRect and ShownIcons. It also takes the form's own icons,
    // to tell a requested button from one shown only as half of the pair.
    PlaceButtons(l, in.FormIcons);
    return l;
}
