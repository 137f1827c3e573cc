// The form's own non-client area: hit-test codes, and real mouse events on
// the frame and strip turned into the messages the caption handles.
#include <ostream>
#include <string>
#include <QMenu>
#include <QMouseEvent>
#include "captionfixture.h"

namespace {

struct HitRow {
    std::string Name;
    TFormBorderStyle Style;
    QPoint Point;   // window coordinates; the client area is 400 x 120
    std::intptr_t Code;
};
std::ostream& operator<<(std::ostream& os, const HitRow& r)
{
    return os << r.Name << ": style " << r.Style << " point " << r.Point.x() << ',' << r.Point.y();
}

// Single: frame 3, strip 19 (window 406 x 145). Sizeable: frame 4, strip 19
// (window 408 x 147).
const HitRow Hits[] = {
    {"SingleStrip", bsSingle, {200, 10}, HTCAPTION},
    {"SingleLineBelowStrip", bsSingle, {200, 21}, HTCAPTION},
    {"SingleClient", bsSingle, {200, 22}, HTCLIENT},
    {"SingleFrameLeft", bsSingle, {1, 60}, HTBORDER},
    {"SingleFrameTop", bsSingle, {200, 1}, HTBORDER},
    {"SizeableLeft", bsSizeable, {1, 60}, HTLEFT},
    {"SizeableRight", bsSizeable, {406, 60}, HTRIGHT},
    {"SizeableBottom", bsSizeable, {200, 145}, HTBOTTOM},
    {"SizeableTopLeft", bsSizeable, {0, 0}, HTTOPLEFT},
    {"SizeableBottomRight", bsSizeable, {407, 146}, HTBOTTOMRIGHT},
    {"Outside", bsSizeable, {500, 10}, HTNOWHERE},
};

class HitTestTest : public CaptionTest, public testing::WithParamInterface<HitRow> {};
TEST_P(HitTestTest, Codes)
{
    Make(GetParam().Style, biSystemMenu | biMinimize | biMaximize);
    EXPECT_EQ(form_->NonClientHitTest(GetParam().Point), GetParam().Code);
}
INSTANTIATE_TEST_SUITE_P(Table, HitTestTest, testing::ValuesIn(Hits),
                         [](const testing::TestParamInfo<HitRow>& info) { return info.param.Name; });

void Mouse(QWidget* target, QEvent::Type type, QPoint windowPoint, Qt::MouseButton button)
{
    const QPoint global = target->mapToGlobal(windowPoint);
    const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(button);
    QMouseEvent event(type, QPointF(windowPoint), QPointF(global), button, held, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &event);
}

// A real press and release on the close button: the button tracks it through
// the form's capture and the release closes the window.
TEST_F(CaptionTest, MouseEventsOnTheStripReachTheButtons)
{
    MakeMain();
    TMarsCaptionSystemButton* close = caption_->CloseButton();
    const QPoint at = ButtonCentre(close);
    PutCursor(at);
    Mouse(form_.get(), QEvent::MouseButtonPress, at, Qt::LeftButton);
    EXPECT_TRUE(close->Down());
    EXPECT_EQ(form_->CaptureControl(), close);
    PutCursor(at + QPoint(0, 30));   // into the client area: off the button
    Mouse(form_.get(), QEvent::MouseMove, at + QPoint(0, 30), Qt::NoButton);
    EXPECT_FALSE(close->Down());
    PutCursor(at);
    Mouse(form_.get(), QEvent::MouseMove, at, Qt::NoButton);
    EXPECT_TRUE(close->Down());
    Mouse(form_.get(), QEvent::MouseButtonRelease, at, Qt::LeftButton);
    EXPECT_FALSE(form_->HasCapture());
    EXPECT_FALSE(form_->isVisible());
}

TEST_F(CaptionTest, MouseEventsInTheClientAreaAreNoNonClientMessages)
{
    MakeMain();
    int messages = 0;
    struct Counter : QObject {
        int& count;
        explicit Counter(int& c) : count(c) {}
        bool eventFilter(QObject*, QEvent* e) override
        {
            if (MessageOf(e)) ++count;
            return false;
        }
    } counter(messages);
    form_->installEventFilter(&counter);
    const QPoint client = form_->ClientArea()->geometry().center();
    Mouse(form_.get(), QEvent::MouseButtonPress, client, Qt::LeftButton);
    Mouse(form_.get(), QEvent::MouseButtonRelease, client, Qt::LeftButton);
    EXPECT_EQ(messages, 0);
    Mouse(form_.get(), QEvent::MouseButtonDblClick, Centre(caption_->TextRect()), Qt::LeftButton);
    EXPECT_EQ(messages, 1);
    form_->removeEventFilter(&counter);
}

// A second click on the icon while its menu is open: the press closes the
// menu, the platform queues it for the window, and the caption drops it.
TEST_F(CaptionTest, PressOutsideTheOpenMenuIsQueuedThenDropped)
{
    MakeMain();
    const QPoint icon = Centre(caption_->IconRect());
    const QPoint text = Centre(caption_->TextRect());
    for (const QPoint second : {icon, text}) {
        int shown = 0;
        TWindowMenu::OnShown = [&](TWindowMenu& menu) {
            ++shown;
            QMenu* popup = menu.Menu();
            const QPoint global = Screen(second);
            QMouseEvent press(QEvent::MouseButtonPress, QPointF(popup->mapFromGlobal(global)), QPointF(global),
                              Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
            QCoreApplication::sendEvent(popup, &press);
        };
        Send(WM_NCLBUTTONDOWN, icon);
        EXPECT_EQ(shown, 1);
        TMessage queued;
        const bool kept = form_->PeekMessage(&queued, WM_NCLBUTTONDOWN, WM_NCLBUTTONDOWN, true);
        // On the icon it is dropped; elsewhere it stays for the window.
        EXPECT_EQ(kept, second == text) << "second click at " << second.x() << ',' << second.y();
        if (kept) EXPECT_EQ(ParamToPoint(queued.LParam), Screen(second));
    }
}

} // namespace
