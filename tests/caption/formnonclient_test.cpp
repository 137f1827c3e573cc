// The form's own non-client area under a caption: real mouse events on the
// frame and strip turned into the messages the caption handles.
#include <ostream>
#include <string>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QTest>
#include <QScreen>
#include <QWindow>
#include "captionfixture.h"

namespace {

void Mouse(QWidget* target, QEvent::Type type, QPoint windowPoint, Qt::MouseButton button)
{
    const QPoint global = target->mapToGlobal(windowPoint);
    const Qt::MouseButtons held =
        type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(button);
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
    PutCursor(at + QPoint(0, 30));  // into the client area: off the button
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
            const TMessage* m = MessageOf(e);
            if (m && m->Msg >= WM_NCMOUSEMOVE && m->Msg <= WM_NCMBUTTONDBLCLK) ++count;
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
            QMouseEvent press(QEvent::MouseButtonPress, QPointF(popup->mapFromGlobal(global)),
                              QPointF(global), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
            QCoreApplication::sendEvent(popup, &press);
        };
        Send(WM_NCLBUTTONDOWN, icon);
        EXPECT_EQ(shown, 1);
        TMessage queued;
        const bool kept = form_->PeekMessage(&queued, WM_NCLBUTTONDOWN, WM_NCLBUTTONDOWN, true);
        // On the icon it is dropped; elsewhere it stays for the window.
        EXPECT_EQ(kept, second == text) << "second click at " << second.x() << ',' << second.y();
        if (kept) {
            EXPECT_EQ(ParamToPoint(queued.LParam), Screen(second));
        }
    }
}


// A press outside the open window menu closes it and reaches the window
// afterwards, and so does its release, whatever road the window system
// gives them: a double-click's second press, or a release that comes
// before the menu's loop has returned. A caption button pressed that way
// completes its press cycle and acts.
struct OutsideClickRow {
    std::string Name;
    bool RightClickMenu;  // the menu at a right click, else at the icon
    QEvent::Type Press;  // how the press reaches the open menu
    bool ReleaseWhileTracking;  // the release comes before the menu's loop returns
};
std::ostream& operator<<(std::ostream& os, const OutsideClickRow& r) { return os << r.Name; }
const OutsideClickRow OutsideClicks[] = {
    {"IconMenuDoubleClick", false, QEvent::MouseButtonDblClick, false},
    {"IconMenuReleaseBeforeTheMenuReturns", false, QEvent::MouseButtonPress, true},
    {"RightClickMenuDoubleClick", true, QEvent::MouseButtonDblClick, false},
    {"RightClickMenuReleaseBeforeTheMenuReturns", true, QEvent::MouseButtonPress, true},
};
class OutsideClickTest : public CaptionTest, public testing::WithParamInterface<OutsideClickRow> {};

TEST_P(OutsideClickTest, CaptionButtonUnderTheMenuActs)
{
    const OutsideClickRow& row = GetParam();
    Make(bsSizeable, biSystemMenu | biMinimize | biMaximize);
    TMarsCaptionSystemButton* minimise = caption_->MinimizeButton();
    const QPoint at = ButtonCentre(minimise);
    // The release reaches the form's window as the window system brings it.
    auto release = [&] {
        QMouseEvent up(QEvent::MouseButtonRelease, QPointF(at), QPointF(Screen(at)), Qt::LeftButton,
                       Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(form_->windowHandle(), &up);
    };
    int shown = 0;
    TWindowMenu::OnShown = [&](TWindowMenu& menu) {
        ++shown;
        PutCursor(at);
        QMenu* popup = menu.Menu();
        ASSERT_FALSE(popup->geometry().contains(Screen(at)));
        QMouseEvent press(row.Press, QPointF(popup->mapFromGlobal(Screen(at))), QPointF(Screen(at)),
                          Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(popup, &press);
        EXPECT_FALSE(menu.Menu()->isVisible());
        if (row.ReleaseWhileTracking) release();
    };
    const QPoint text(caption_->TextRect().Left + 4, Centre(caption_->TextRect()).y());
    if (row.RightClickMenu) {
        PutCursor(text);
        Send(WM_NCRBUTTONDOWN, text);
        Send(WM_NCRBUTTONUP, text);
    } else {
        Send(WM_NCLBUTTONDOWN, Centre(caption_->IconRect()));
    }
    ASSERT_EQ(shown, 1);
    if (!row.ReleaseWhileTracking) release();
    QCoreApplication::processEvents();
    EXPECT_TRUE(form_->IsIconic());
    EXPECT_FALSE(minimise->Down());
    EXPECT_FALSE(minimise->Tracking());
    EXPECT_FALSE(form_->HasCapture());
    EXPECT_EQ(shown, 1);
}
INSTANTIATE_TEST_SUITE_P(Table, OutsideClickTest, testing::ValuesIn(OutsideClicks),
                         [](const testing::TestParamInfo<OutsideClickRow>& info) { return info.param.Name; });

// A right press on the caption text ends wherever its release lands; no
// right click stays pending, and a right click in the gap between two
// caption buttons opens no menu.
struct RightReleaseRow {
    std::string Name;
    QPoint Release;  // window point; the main window is 406 x 145, client from (3, 22)
};
std::ostream& operator<<(std::ostream& os, const RightReleaseRow& r) { return os << r.Name; }
const RightReleaseRow RightReleases[] = {
    {"OverTheClientArea", {200, 80}},
    {"OnTheFrame", {1, 60}},
    {"OffTheWindow", {200, -30}},
};
class RightReleaseTest : public CaptionTest, public testing::WithParamInterface<RightReleaseRow> {};

TEST_P(RightReleaseTest, EndsThePendingRightClick)
{
    MakeMain();
    int shown = 0;
    TWindowMenu::OnShown = [&](TWindowMenu& menu) {
        ++shown;
        menu.Dismiss();
    };
    Mouse(form_.get(), QEvent::MouseButtonPress, Centre(caption_->TextRect()), Qt::RightButton);
    ASSERT_TRUE(caption_->RightClickPending());
    Mouse(form_.get(), QEvent::MouseButtonRelease, GetParam().Release, Qt::RightButton);
    EXPECT_FALSE(caption_->RightClickPending());
    TMarsCaptionSystemButton* close = caption_->CloseButton();
    const QPoint gap(close->BtnLeft() - 1, ButtonCentre(close).y());
    ASSERT_EQ(caption_->FindButtonAt(gap), nullptr);
    Mouse(form_.get(), QEvent::MouseButtonPress, gap, Qt::RightButton);
    Mouse(form_.get(), QEvent::MouseButtonRelease, gap, Qt::RightButton);
    EXPECT_EQ(shown, 0);
}
INSTANTIATE_TEST_SUITE_P(Table, RightReleaseTest, testing::ValuesIn(RightReleases),
                         [](const testing::TestParamInfo<RightReleaseRow>& info) { return info.param.Name; });

// Near the bottom of the screen the icon's menu opens above the strip, so
// that a second click on the icon still lands on the icon.
TEST_F(CaptionTest, IconMenuNearTheBottomOpensAboveTheStrip)
{
    MakeMain();
    const QRect area = form_->screen()->availableGeometry();
    form_->move(form_->x(), area.bottom() - 60);
    QRect shown;
    TWindowMenu::OnShown = [&](TWindowMenu& menu) {
        shown = menu.Menu()->geometry();
        menu.Dismiss();
    };
    Send(WM_NCLBUTTONDOWN, Centre(caption_->IconRect()));
    ASSERT_FALSE(shown.isEmpty());
    const QPoint strip = Screen({caption_->CaptionRect().Left, caption_->CaptionRect().Top});
    EXPECT_LE(shown.bottom() + 1, strip.y());
    EXPECT_EQ(shown.left(), strip.x());
    EXPECT_FALSE(shown.intersects(QRect(Screen({caption_->IconRect().Left, caption_->IconRect().Top}),
                                        caption_->IconRect().ToQRect().size())));
}

// A press outside the menu whose release never comes back (it went to
// another program) leaves no trap: the next click in the window is whole.
TEST_F(CaptionTest, LostReleaseDoesNotTakeTheNextClick)
{
    MakeMain();
    auto* button = new QPushButton(QStringLiteral("OK"), form_->ClientArea());
    button->setGeometry(10, 10, 80, 24);
    button->show();
    int clicks = 0;
    QObject::connect(button, &QPushButton::clicked, [&] { ++clicks; });
    TWindowMenu::OnShown = [&](TWindowMenu& menu) {
        QMenu* popup = menu.Menu();
        const QPoint away = popup->geometry().bottomRight() + QPoint(40, 40);
        QMouseEvent press(QEvent::MouseButtonPress, QPointF(popup->mapFromGlobal(away)), QPointF(away),
                          Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(popup, &press);
    };
    Send(WM_NCLBUTTONDOWN, Centre(caption_->IconRect()));
    QCoreApplication::processEvents();
    const QPoint inButton = button->mapTo(form_.get(), QPoint(40, 12));
    QTest::mouseClick(form_->windowHandle(), Qt::LeftButton, Qt::NoModifier, inButton);
    EXPECT_EQ(clicks, 1);
}

}  // namespace
