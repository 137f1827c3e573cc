// The MDI model: placement rules, a frame's client, its children's
// activation, window states, menu-bar controls, cascade and tile, and the
// children's own non-client area.
#include <memory>
#include <vector>
#include <QApplication>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPointer>
#include <QTest>
#include <gtest/gtest.h>
#include "forms/application.h"
#include "forms/exception.h"
#include "forms/form.h"
#include "forms/mdi.h"
#include "forms/mdimenubar.h"
#include "forms/sysmetrics.h"
#include "forms/windowmenu.h"
#include "tests/support/mdi_frame.h"

namespace {

// ---- placement rules ----

TEST(MDIPlacementTest, CascadeStepsAndStartsAgainAtTheCorner)
{
    // Each window takes three quarters of the area: 500 by 400 gives 375 by 300. The second ends
    // at 475 and 400, and touching the bottom edge exactly still counts as fitting.
    const std::vector<QRect> r = CascadeRects(4, QSize(500, 400), 100);
    ASSERT_EQ(r.size(), 4u);
    EXPECT_EQ(r[0], QRect(0, 0, 375, 300));
    EXPECT_EQ(r[1], QRect(100, 100, 375, 300)) << "the next one a step right and down";
    EXPECT_EQ(r[2], QRect(0, 0, 375, 300)) << "200 + 375 leaves the area: back at the corner";
    EXPECT_EQ(r[3], QRect(100, 100, 375, 300));
    EXPECT_TRUE(CascadeRects(0, QSize(400, 300), 10).empty());
}

struct TileCase {
    // Number of windows to place; Expected lists their rectangles in placement order, down each
    // column and then on to the next.
    int Count;
    std::vector<QRect> Expected;
};

TEST(MDIPlacementTest, TileFillsTheAreaInColumns)
{
    const QSize area(300, 200);
    const TileCase cases[] = {
        {1, {QRect(0, 0, 300, 200)}},
        {2, {QRect(0, 0, 150, 200), QRect(150, 0, 150, 200)}},
        // Three: two columns, the last takes the row left over.
        {3, {QRect(0, 0, 150, 200), QRect(150, 0, 150, 100), QRect(150, 100, 150, 100)}},
        {4,
         {QRect(0, 0, 150, 100), QRect(0, 100, 150, 100), QRect(150, 0, 150, 100),
          QRect(150, 100, 150, 100)}},
    };
    for (const TileCase& c : cases) EXPECT_EQ(TileRects(c.Count, area), c.Expected) << c.Count << " windows";
    // Uneven sizes: the last column and row take the remainder.
    const std::vector<QRect> odd = TileRects(3, QSize(301, 201));
    // With two columns for three windows, the first holds a single window, which gets the full
    // height of 201.
    EXPECT_EQ(odd[0], QRect(0, 0, 150, 201));
    // 301 / 2 gives 150, so the last column is 151 wide; 201 / 2 gives 100, so the last row is 101
    // high.
    EXPECT_EQ(odd[2], QRect(150, 100, 151, 101));
}

TEST(MDIPlacementTest, IconSlotsFillTheBottomRowThenTheRowAbove)
{
    const QSize area(400, 300), bar(160, 25);
    // The bottom row starts at 300 - 25 = 275. Two bars of 160 fit side by side, while a third
    // would end at 480, beyond the width of 400.
    EXPECT_EQ(IconSlot(area, bar, {}), QPoint(0, 275));
    EXPECT_EQ(IconSlot(area, bar, {QRect(QPoint(0, 275), bar)}), QPoint(160, 275));
    EXPECT_EQ(IconSlot(area, bar, {QRect(QPoint(0, 275), bar), QRect(QPoint(160, 275), bar)}), QPoint(0, 250))
        << "a third bar does not fit in 400 pixels: the row above";
    // The obstacle covers only part of the first slot, x 0 to 160 and y 275 to 300, but any
    // overlap rules the whole slot out.
    EXPECT_EQ(IconSlot(area, bar, {QRect(50, 280, 10, 10)}), QPoint(160, 275))
        << "anything in the way counts";
    EXPECT_EQ(IconSlot(area, bar, {QRect(QPoint(0, 275), bar), QRect(QPoint(160, 275), bar)}).y(), 250);
}

// ---- a frame with children ----

class MDITest : public MDIFrameTest {
protected:
    MDITest() : MDIFrameTest({600, 400}, {50, 50}) {}

    TForm* AddChild(const QString& caption, QSize client = {200, 120})
    {
        TForm* child = NewChild(caption, client);
        // Showing the child is what makes it active and puts it on top, so the last child added
        // starts out as the active one.
        child->show();
        return child;
    }
    // A child form sits in a host widget inside the client's viewport. The host carries the
    // child's position there, so the placement checks look at the host's geometry rather than the
    // form's.
    QWidget* HostOf(TForm* child) const { return child->parentWidget(); }
};

// Records the non-client activation messages a form gets.
class NCActivateLog : public QObject {
public:
    explicit NCActivateLog(TForm* form) { form->installEventFilter(this); }
    // One entry for each message in order of arrival: 0 asks for the inactive look, 1 for the
    // active one.
    std::vector<std::intptr_t> States;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        // MessageOf may give null for an event, which is why the pointer is tested before its
        // message number. Returning false afterwards lets the event go on to the form, so logging
        // does not change what is tested.
        if (TMessage* m = MessageOf(event); m && m->Msg == WM_NCACTIVATE) States.push_back(m->WParam);
        return false;
    }
};

TEST_F(MDITest, FrameGetsAClientAreaAndChildrenLiveInIt)
{
    ASSERT_NE(Client(), nullptr);
    EXPECT_EQ(Client()->parentWidget(), frame_->ClientArea());
    TForm* child = AddChild(QStringLiteral("One"));
    EXPECT_TRUE(child->IsMDIChild());
    EXPECT_EQ(child->MDIParent(), Client());
    EXPECT_FALSE(child->isWindow()) << "a child is no window of the window manager";
    EXPECT_EQ(HostOf(child)->parentWidget(), Client()->viewport());
    EXPECT_EQ(child->FormStyle(), fsMDIChild);
    EXPECT_TRUE(child->OwnFrame()) << "a child draws its own frame";
    EXPECT_EQ(child->ClientWidth(), 200);
    EXPECT_EQ(child->ClientHeight(), 120);
    const int frame = GetSystemMetrics(SM_CXFRAME);
    // The outer size adds the sizing frame on both sides and one caption. With the margins checked
    // in the cascade test, 4 for the frame and 23 above, a client of 200 by 120 makes a form of
    // 208 by 147.
    EXPECT_EQ(child->size(), QSize(200 + 2 * frame, 120 + 2 * frame + GetSystemMetrics(SM_CYCAPTION)));
    EXPECT_EQ(HostOf(child)->size(), child->size());
    EXPECT_TRUE(std::find(TForm::Forms().begin(), TForm::Forms().end(), child) != TForm::Forms().end());
}

TEST_F(MDITest, ChildWithoutFrameFails)
{
    // The main form is cleared first, so the application does not keep naming a frame that the
    // next line destroys.
    Application()->SetMainForm(nullptr);
    frame_.reset();
    TForm orphan;
    EXPECT_THROW(orphan.SetFormStyle(fsMDIChild), Exception);
    // The failed change must leave the form as it was, so the style is read again after the
    // exception.
    EXPECT_EQ(orphan.FormStyle(), fsNormal);
    EXPECT_FALSE(orphan.IsMDIChild());
}

TEST_F(MDITest, ActiveChildFollowsShowActivationAndPresses)
{
    ShowFrame();
    TForm* one = AddChild(QStringLiteral("One"));
    EXPECT_EQ(frame_->ActiveMDIChild(), one) << "a child shown becomes active";
    TForm* two = AddChild(QStringLiteral("Two"));
    EXPECT_EQ(frame_->ActiveMDIChild(), two);

    // The logs are attached after both children have been shown, so they hold only what the next
    // activation sends: exactly one message each.
    NCActivateLog logOne(one), logTwo(two);
    Client()->Activate(one);
    EXPECT_EQ(frame_->ActiveMDIChild(), one);
    EXPECT_EQ(logTwo.States, std::vector<std::intptr_t>{0}) << "the previous child paints inactive";
    EXPECT_EQ(logOne.States, std::vector<std::intptr_t>{1}) << "the new one active, the frame being active";

    // A press in the other child's client area activates it.
    QTest::mouseClick(two->ClientArea(), Qt::LeftButton, {}, QPoint(10, 10));
    EXPECT_EQ(frame_->ActiveMDIChild(), two);
    EXPECT_EQ(Client()->Children().back(), two) << "on top";

    // Closing the active child activates the one below.
    QPointer<TForm> gone(two);
    // The next child is active as soon as Close returns, but the closed form is only queued for
    // deletion. No event loop runs here, so the deferred deletions are delivered by hand before
    // the pointer is checked.
    two->Close();
    EXPECT_EQ(frame_->ActiveMDIChild(), one);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(gone.isNull()) << "a closed child is freed";
}

// Of three children, closing the active one activates the one right below
// it in the stacking order: neither the bottom one nor the one made before.
TEST_F(MDITest, ClosingTheActiveOfThreeActivatesTheMiddleOne)
{
    ShowFrame();
    TForm* one = AddChild(QStringLiteral("One"));
    TForm* two = AddChild(QStringLiteral("Two"));
    TForm* three = AddChild(QStringLiteral("Three"));
    // The order, bottom to top, starts as one, two, three. Activating one gives two, three, one;
    // activating three then gives two, one, three. Now the child at the bottom and the child made
    // just before three are both two, so only the stacking rule can pick one.
    Client()->Activate(one);
    Client()->Activate(three);
    ASSERT_EQ(Client()->Children(), (std::vector<TForm*>{two, one, three})) << "bottom to top";
    three->Close();
    EXPECT_EQ(frame_->ActiveMDIChild(), one);
}

// Ctrl+F6 steps through the children: the one below the active child comes
// up and the active one goes to the bottom, so every child gets its turn.
TEST_F(MDITest, NextChildVisitsEveryChildInTurn)
{
    ShowFrame();
    TForm* one = AddChild(QStringLiteral("One"));
    TForm* two = AddChild(QStringLiteral("Two"));
    TForm* three = AddChild(QStringLiteral("Three"));
    std::vector<TForm*> visited;
    // Bottom to top, the order goes from one, two, three to three, one, two, then to two, three,
    // one, then back to one, two, three. The fourth step shows that the round begins again with
    // two.
    for (int i = 0; i < 4; ++i) {
        QTest::keyClick(frame_.get(), Qt::Key_F6, Qt::ControlModifier);
        visited.push_back(frame_->ActiveMDIChild());
    }
    EXPECT_EQ(visited, (std::vector<TForm*>{two, one, three, two}));
    // After the fourth step the order is three, one, two, so stepping back lifts three from the
    // bottom.
    QTest::keyClick(frame_.get(), Qt::Key_F6, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(frame_->ActiveMDIChild(), three) << "back: the bottom child comes up";
}

// The window menu's Close names the key that closes that window.
TEST_F(MDITest, ChildWindowMenuNamesCtrlF4)
{
    TForm* child = AddChild(QStringLiteral("One"));
    EXPECT_EQ(GetSystemMenu(*child).ItemText(SC_CLOSE), QStringLiteral("&Close\tCtrl+F4"));
    EXPECT_EQ(GetSystemMenu(*frame_).ItemText(SC_CLOSE), QStringLiteral("&Close\tAlt+F4"));
}

TEST_F(MDITest, FrameDeactivationKeepsTheActiveChildButPaintsItInactive)
{
    ShowFrame();
    TForm* one = AddChild(QStringLiteral("One"));
    NCActivateLog log(one);
    TForm other;
    other.show();
    other.activateWindow();
    // Activation comes from the window system some time after the request, so the test waits for
    // it before reading the log.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
    EXPECT_EQ(frame_->ActiveMDIChild(), one);
    // This check must be fatal, because calling back() on an empty vector is undefined.
    ASSERT_FALSE(log.States.empty());
    EXPECT_EQ(log.States.back(), 0);
    frame_->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(frame_.get()));
    EXPECT_EQ(log.States.back(), 1);
}

TEST_F(MDITest, WindowStatesPlaceTheChild)
{
    ShowFrame();
    TForm* one = AddChild(QStringLiteral("One"));
    TForm* two = AddChild(QStringLiteral("Two"));
    // The flags keep size and stacking, so only the position changes; the resulting rectangle is
    // the one that each later restore has to bring back.
    one->SetWindowPos(30, 40, SWP_NOSIZE | SWP_NOZORDER);
    const QRect normal = HostOf(one)->geometry();
    EXPECT_EQ(normal.topLeft(), QPoint(30, 40));
    // Taken before the frame is resized further down. The minimised position checked at the end
    // still refers to this height.
    const QSize area = Client()->viewport()->size();

    one->Perform(WM_SYSCOMMAND, SC_MINIMIZE);
    EXPECT_TRUE(one->IsIconic());
    EXPECT_EQ(HostOf(one)->geometry(),
              QRect(QPoint(0, area.height() - TMDIClient::IconicSize().height()), TMDIClient::IconicSize()))
        << "a caption bar at the bottom-left";
    EXPECT_TRUE(HostOf(one)->isVisible()) << "a minimised child stays visible";
    EXPECT_FALSE(one->ClientArea()->isVisible());
    const TRect w = one->WindowRect();
    // In the form's own coordinates: the middle of the bar, a few pixels below its upper edge.
    const QPoint caption = QPoint(w.Width() / 2, GetSystemMetrics(SM_CYDLGFRAME) + 5);
    EXPECT_EQ(one->NonClientHitTest(caption), HTCAPTION) << "the bar is a caption";
    two->Perform(WM_SYSCOMMAND, SC_MINIMIZE);
    EXPECT_EQ(HostOf(two)->pos(), QPoint(TMDIClient::IconicSize().width(), HostOf(one)->y()))
        << "the next bar beside it";

    one->Perform(WM_SYSCOMMAND, SC_RESTORE);
    EXPECT_EQ(one->WindowState(), wsNormal);
    EXPECT_EQ(HostOf(one)->geometry(), normal);
    EXPECT_TRUE(one->ClientArea()->isVisible());

    one->Perform(WM_SYSCOMMAND, SC_MAXIMIZE);
    EXPECT_EQ(HostOf(one)->geometry(), Client()->viewport()->rect()) << "fills the client";
    EXPECT_EQ(one->ClientArea()->geometry(), one->rect()) << "its frame lies outside";
    // On a normal child this point lies within the 23 pixels above the client area; once
    // maximised, the client area reaches the form's corner and claims it.
    EXPECT_EQ(one->NonClientHitTest(QPoint(5, 5)), HTCLIENT);
    frame_->resize(frame_->size() + QSize(40, 30));
    // Pending layout requests are delivered by hand, so the client has its new size before the
    // child is compared with it.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    EXPECT_EQ(HostOf(one)->geometry(), Client()->viewport()->rect()) << "and follows the client's size";

    one->Perform(WM_SYSCOMMAND, SC_RESTORE);
    EXPECT_EQ(HostOf(one)->geometry(), normal);
    const TForm::TWindowPlacement placement = one->GetWindowPlacement();
    EXPECT_EQ(placement.NormalPosition, normal);
    // The frame has grown by 30 pixels since the child was minimised, yet the expected place uses
    // the old height: the position is stored when the bar is placed and does not move with the
    // client.
    EXPECT_EQ(placement.MinPosition, QPoint(0, area.height() - TMDIClient::IconicSize().height()))
        << "the bar's place is remembered";
}

TEST_F(MDITest, RememberedMinimisedPositionIsUsed)
{
    ShowFrame();
    TForm* one = AddChild(QStringLiteral("One"));
    TForm::TWindowPlacement placement = one->GetWindowPlacement();
    // The placement is read, changed in one field and written back, so the other fields keep their
    // values. The position takes effect at the next minimising, in place of the free slot at the
    // bottom-left.
    placement.MinPosition = QPoint(70, 60);
    one->SetWindowPlacement(placement);
    one->SetWindowState(wsMinimized);
    EXPECT_EQ(HostOf(one)->pos(), QPoint(70, 60));
    // WindowRect is in screen coordinates and has to be mapped back before it can be compared with
    // a position in the client.
    EXPECT_EQ(one->ScreenToParent(one->WindowRect().ToQRect().topLeft()), QPoint(70, 60));
}

TEST_F(MDITest, MaximisedChildWithSystemMenuShowsItsControlsInTheMenuBar)
{
    QMenuBar* bar = frame_->MenuBar();
    bar->addMenu(QStringLiteral("&Window"));
    ShowFrame();
    TForm* one = AddChild(QStringLiteral("One"));
    // Fetches the controls anew on each call and accepts that there may be none. They count as
    // shown only when they have a child, sit in both corners of this menu bar and are visible.
    auto shown = [&] {
        TMDIMenuControls* c = Client()->MenuControls();
        return c && c->Child() && bar->cornerWidget(Qt::TopLeftCorner) == c->IconButton() &&
               bar->cornerWidget(Qt::TopRightCorner) == c->Buttons() && c->IconButton()->isVisible() &&
               c->Buttons()->isVisible();
    };
    struct Step {
        const char* What;
        std::uint32_t Style;  // WS_SYSMENU or not
        TWindowState State;
        bool Shown;
    };
    // The visible, minimised and maximised bits are masked out, so the rows vary only the system
    // menu through the style and leave the window state to SetWindowState.
    const std::uint32_t base = one->Style() & ~(WS_VISIBLE | WS_MINIMIZE | WS_MAXIMIZE);
    // The rows run in order on the same child, so each one also tests the change from the row
    // before. The fourth, for example, gives the system menu back to a child that is already
    // maximised.
    const Step steps[] = {
        {"normal with the system menu", base, wsNormal, false},
        {"maximised with the system menu", base, wsMaximized, true},
        {"maximised without it", base & ~WS_SYSMENU, wsMaximized, false},
        {"maximised, style given back", base, wsMaximized, true},
        {"minimised", base, wsMinimized, false},
        {"maximised again", base, wsMaximized, true},
        {"restored", base, wsNormal, false},
    };
    for (const Step& s : steps) {
        one->SetStyle(s.Style);
        one->SetWindowState(s.State);
        EXPECT_EQ(shown(), s.Shown) << s.What;
    }
    // The buttons send their window command to the child.
    one->SetWindowState(wsMaximized);
    // Fatal, because the clicks below look the buttons up by object name and need them to be
    // there.
    ASSERT_TRUE(shown());
    QTest::mouseClick(bar->findChild<QAbstractButton*>(QStringLiteral("MDIRestoreButton")), Qt::LeftButton);
    EXPECT_EQ(one->WindowState(), wsNormal);
    EXPECT_FALSE(shown());
    one->SetWindowState(wsMaximized);
    QTest::mouseClick(bar->findChild<QAbstractButton*>(QStringLiteral("MDIMinimizeButton")), Qt::LeftButton);
    EXPECT_EQ(one->WindowState(), wsMinimized);
    one->SetWindowState(wsMaximized);
    // The close button frees the child through a deferred deletion, so one must not be used after
    // the events are delivered; the guarded pointer tells whether it is gone. It was the only
    // child, so no active one remains.
    QPointer<TForm> alive(one);
    QTest::mouseClick(bar->findChild<QAbstractButton*>(QStringLiteral("MDICloseButton")), Qt::LeftButton);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(alive.isNull());
    EXPECT_FALSE(shown());
    EXPECT_EQ(frame_->ActiveMDIChild(), nullptr);
}

TEST_F(MDITest, OnlyTheActiveMaximisedChildOwnsTheMenuBar)
{
    frame_->MenuBar();
    ShowFrame();
    TForm* one = AddChild(QStringLiteral("One"));
    TForm* two = AddChild(QStringLiteral("Two"));
    one->SetWindowState(wsMaximized);
    // The controls object exists here but has no child: being maximised is not enough to claim the
    // menu bar.
    EXPECT_EQ(Client()->MenuControls()->Child(), nullptr) << "one is maximised but two is active";
    // Activation alone hands the menu bar over; the state of one does not change here.
    Client()->Activate(one);
    EXPECT_EQ(Client()->MenuControls()->Child(), one);
    Q_UNUSED(two);
}

TEST_F(MDITest, CascadeAndTileArrangeTheNormalChildren)
{
    ShowFrame();
    TForm* one = AddChild(QStringLiteral("One"));
    AddChild(QStringLiteral("Two"));
    TForm* three = AddChild(QStringLiteral("Three"));
    three->SetWindowState(wsMinimized);
    const QRect bar = HostOf(three)->geometry();
    one->SetWindowState(wsMaximized);
    frame_->Tile();
    EXPECT_EQ(one->WindowState(), wsNormal) << "a maximised child is restored first";
    QSize area = Client()->viewport()->size();
    // With a minimised child present, one bar's height at the bottom is kept free, so tiling and
    // cascading work on the smaller area.
    area.setHeight(area.height() - TMDIClient::IconicSize().height());
    // Stacking order: two (active, on top) last.
    const std::vector<TForm*> order = Client()->Children();
    std::vector<QRect> placed;
    for (TForm* c : order)
        if (c != three) placed.push_back(HostOf(c)->geometry());
    // The rectangles were gathered in stacking order, so this checks which child gets which tile
    // as well as the tiles themselves: the bottom child takes the first.
    EXPECT_EQ(placed, TileRects(2, area));
    EXPECT_EQ(HostOf(three)->geometry(), bar) << "bars stay where they are";
    EXPECT_EQ(frame_->ActiveMDIChild(), three) << "a minimised child stays active";

    frame_->Cascade();
    std::vector<QRect> cascaded;
    for (TForm* c : Client()->Children())
        if (c != three) cascaded.push_back(HostOf(c)->geometry());
    // Caption plus frame is the strip above a child's client area, so each cascaded window leaves
    // the caption of the one beneath it in view.
    const int step = GetSystemMetrics(SM_CYCAPTION) + GetSystemMetrics(SM_CYFRAME);
    EXPECT_EQ(cascaded, CascadeRects(2, area, step));
    EXPECT_EQ(one->ClientArea()->size(), one->size().shrunkBy(QMargins(4, 23, 4, 4)));
}

TEST_F(MDITest, ChildCaptionMessagesAndDragging)
{
    ShowFrame();
    TForm* one = AddChild(QStringLiteral("One"));
    one->SetWindowPos(20, 20, SWP_NOSIZE);
    // The non-client model works as for a top-level form.
    std::vector<unsigned> seen;
    // A local class cannot use the test's variables, so it gets a pointer to the vector, which
    // must be set before the filter is installed. It keeps only messages in the non-client mouse
    // range and lets every event pass.
    struct Log : QObject {
        std::vector<unsigned>* Seen;
        bool eventFilter(QObject*, QEvent* e) override
        {
            if (TMessage* m = MessageOf(e); m && m->Msg >= WM_NCMOUSEMOVE && m->Msg <= WM_NCMBUTTONDBLCLK)
                Seen->push_back(m->Msg);
            return false;
        }
    } log;
    log.Seen = &seen;
    one->installEventFilter(&log);
    const QPoint caption(60, GetSystemMetrics(SM_CXFRAME) + 8);
    ASSERT_EQ(one->NonClientHitTest(caption), HTCAPTION);
    const QPoint start = HostOf(one)->pos();
    QTest::mousePress(one, Qt::LeftButton, {}, caption);
    QTest::mouseMove(one, caption + QPoint(30, 15));
    QTest::mouseRelease(one, Qt::LeftButton, {}, caption + QPoint(30, 15));
    EXPECT_EQ(HostOf(one)->pos(), start + QPoint(30, 15)) << "the child follows its caption";
    ASSERT_FALSE(seen.empty());
    // The press on the caption must arrive as a non-client button message before any other
    // non-client mouse message.
    EXPECT_EQ(seen.front(), WM_NCLBUTTONDOWN);

    // Sizing by the bottom-right corner.
    const QSize before = one->size();
    // The last pixel inside the form; width() and height() themselves would already lie outside.
    const QPoint corner(one->width() - 1, one->height() - 1);
    ASSERT_EQ(one->NonClientHitTest(corner), HTBOTTOMRIGHT);
    QTest::mousePress(one, Qt::LeftButton, {}, corner);
    QTest::mouseMove(one, corner + QPoint(20, 10));
    QTest::mouseRelease(one, Qt::LeftButton, {}, corner + QPoint(20, 10));
    EXPECT_EQ(one->size(), before + QSize(20, 10));
    // The host has to grow together with the form, as it is the widget that holds the child's
    // place in the client.
    EXPECT_EQ(HostOf(one)->size(), one->size());
    one->removeEventFilter(&log);
}

TEST_F(MDITest, DestroyingTheFrameDestroysItsChildren)
{
    ShowFrame();
    QPointer<TForm> one = AddChild(QStringLiteral("One"));
    QPointer<TForm> two = AddChild(QStringLiteral("Two"));
    Application()->SetMainForm(nullptr);
    frame_.reset();
    // Checked before any deferred deletion is delivered: the children must go together with the
    // frame, not at some later turn of the event loop.
    EXPECT_TRUE(one.isNull());
    EXPECT_TRUE(two.isNull());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

}  // namespace
