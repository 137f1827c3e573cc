// The caption on MDI frames and children: which caption is active, the
// right press on a child's caption, the window menu's default item, where a
// frame's menu command goes, the child's system-menu style around window
// commands, the minimised child's bar, the after-loading paints, and many
// children made and freed in a frame.
#include <memory>
#include <vector>
#include <QApplication>
#include <QCursor>
#include <QMenuBar>
#include <QPointer>
#include <QTest>
#include <gtest/gtest.h>
#include "caption/marsCap.h"
#include "forms/application.h"
#include "forms/form.h"
#include "forms/mdi.h"
#include "forms/mdimenubar.h"
#include "forms/windowmenu.h"
#include "tests/caption/captionfixture.h"
#include "tests/support/mdi_frame.h"

namespace {

// Colours are laid out as 0x00BBGGRR, with red in the low byte: 0x800000 is blue 128 alone and
// 0x0000FF is full red. StripStart packs its pixel the same way, so the two can be compared
// directly.
constexpr std::uint32_t Navy = 0x800000, Red = 0x0000FF, Grey = 0x808080, Green = 0x008000;

// Takes the window commands a form gets before its caption does, and keeps
// them from acting.
class SysCommandTrap : public QObject {
public:
    // Qt runs the event filter installed last first, so a trap has to be built after the form's
    // caption. AddChild and SetUp attach the captions before a test makes its traps.
    explicit SysCommandTrap(TForm* form) : form_(form) { form->installEventFilter(this); }
    // The QPointer turns null when the form dies first, so the destructor doesn't touch a form
    // that is gone.
    ~SysCommandTrap() override
    {
        if (form_) form_->removeEventFilter(this);
    }
    std::vector<std::intptr_t> Commands;

protected:
    // Returning true ends the delivery, so a trapped SC_CLOSE is recorded and the window stays
    // open for the next row of a table. Anything that isn't WM_SYSCOMMAND passes on untouched,
    // including events for which MessageOf gives null.
    bool eventFilter(QObject*, QEvent* event) override
    {
        TMessage* m = MessageOf(event);
        if (!m || m->Msg != WM_SYSCOMMAND) return false;
        Commands.push_back(m->WParam);
        return true;
    }

private:
    QPointer<TForm> form_;
};

// The frame and its caption are ready once SetUp has run; the children are each test's own. Points
// handed to the helpers are window coordinates, and Send turns them into screen coordinates for
// the non-client messages.
class CaptionMDITest : public MDIFrameTest {
protected:
    CaptionMDITest() : MDIFrameTest({640, 420}, {40, 40}) {}

    // The base SetUp has to come first because frame_ is used right after it. The caption is
    // attached before ShowFrame, so the frame has it from its first showing. The frame is also its
    // parent, so nothing here deletes frameCaption_.
    void SetUp() override
    {
        MDIFrameTest::SetUp();
        frame_->MenuBar()->addMenu(QStringLiteral("&Window"));
        frameCaption_ = new TMarsCaption(frame_.get());
        ShowFrame();
    }
    // OnShown is static and the tests' lambdas capture their own locals by reference. It is
    // emptied before the frame goes, so a menu shown later can't call into a test that has ended.
    void TearDown() override
    {
        TWindowMenu::OnShown = {};
        MDIFrameTest::TearDown();
    }
    // A shown child with its own caption: active colours navy to red,
    // inactive grey to green.
    TForm* AddChild(const QString& text, TBorderIcons icons = biSystemMenu | biMinimize | biMaximize)
    {
        // The caption and its four colours are set before show(), so the first paint already uses
        // them. Showing a child also makes it the active one, which is why the child added last
        // starts out active.
        TForm* child = NewChild(text, {240, 120}, icons);
        auto* caption = new TMarsCaption(child);
        caption->SetActiveBeginColor(Navy);
        caption->SetActiveEndColor(Red);
        caption->SetInactiveBeginColor(Grey);
        caption->SetInactiveEndColor(Green);
        child->show();
        return child;
    }
    // The caption is found as a QObject child of the form, so this gives null once the caption is
    // deleted. StripStart and most callers use the result unchecked and need a form whose caption
    // is alive.
    static TMarsCaption* CaptionOf(TForm* form) { return form->findChild<TMarsCaption*>(); }
    // The first band of the strip as the child shows it.
    static std::uint32_t StripStart(TForm* form)
    {
        const TRect r = CaptionOf(form)->CaptionRect();
        const QImage surface = form->WindowSurface();
        // The rectangle is in logical pixels and the image in device pixels. At a ratio of 2, a
        // strip starting at (4, 4) is read at (5, 5) * 2 = (10, 10). The one pixel inwards keeps
        // the sample off the strip's edge.
        const qreal ratio = surface.devicePixelRatio();
        const QRgb c = surface.pixel(QPoint(r.Left + 1, r.Top + 1) * ratio);
        // QRgb holds red above green above blue, so the channels are swapped into the order of the
        // colour constants: red 0, green 0, blue 128 becomes 0x800000, which is Navy.
        return std::uint32_t(qRed(c)) | std::uint32_t(qGreen(c)) << 8 | std::uint32_t(qBlue(c)) << 16;
    }
    static QPoint Screen(TForm* form, QPoint windowPoint)
    {
        // WindowRect gives the window's place on the screen, so with a corner at (100, 50) the
        // window point (8, 4) becomes (108, 54). It is read at each call, because the tests move
        // and resize their windows.
        const TRect w = form->WindowRect();
        return QPoint(w.Left, w.Top) + windowPoint;
    }
    static void Send(TForm* form, unsigned msg, QPoint windowPoint, std::intptr_t hit = HTCAPTION)
    {
        // Non-client mouse messages carry the hit code in WParam and a screen point in LParam.
        // Perform delivers at once, so a test can check the result on the next line.
        form->Perform(msg, hit, PointToParam(Screen(form, windowPoint)));
    }
    static QPoint Centre(const TRect& r) { return {(r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2}; }

    AcceptOffscreenNotes notes_;
    TMarsCaption* frameCaption_ = nullptr;
};

TEST_F(CaptionMDITest, ActiveCaptionIsTheActiveChildOfTheActiveFrame)
{
    TForm* one = AddChild(QStringLiteral("One"));
    TForm* two = AddChild(QStringLiteral("Two"));
    TForm other;
    struct Row {
        const char* What;
        std::function<void()> Do;
        bool Frame, One, Two;
    };
    // The rows are steps on the same windows and their order matters. The last one expects Two to
    // be active again because the third made it the active child, and leaving the frame and coming
    // back must not change that.
    const Row rows[] = {
        {"two shown last", [] {}, true, false, true},
        {"one activated", [&] { frame_->MDIClient()->Activate(one); }, true, true, false},
        {"press on two's caption", [&] { Send(two, WM_NCLBUTTONDOWN, Centre(CaptionOf(two)->TextRect())); },
         true, false, true},
        {"another window active",
         [&] {
             // A failing ASSERT_TRUE returns from the lambda alone, so the loop would still go on
             // to check the captions of this row.
             other.show();
             other.activateWindow();
             ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
         },
         false, false, false},
        {"frame active again",
         [&] {
             frame_->activateWindow();
             ASSERT_TRUE(QTest::qWaitForWindowActive(frame_.get()));
         },
         true, false, true},
    };
    for (const Row& row : rows) {
        row.Do();
        // Activation and painting can leave work in the queue; it is delivered before the flags
        // and the window surfaces are read.
        QCoreApplication::sendPostedEvents();
        EXPECT_EQ(frameCaption_->IsCaptionActive(), row.Frame) << row.What;
        EXPECT_EQ(CaptionOf(one)->IsCaptionActive(), row.One) << row.What;
        EXPECT_EQ(CaptionOf(two)->IsCaptionActive(), row.Two) << row.What;
        // What each child's strip shows follows.
        EXPECT_EQ(StripStart(one), row.One ? Navy : Grey) << row.What;
        EXPECT_EQ(StripStart(two), row.Two ? Navy : Grey) << row.What;
    }
    // Without a main form no child is active.
    Application()->SetMainForm(nullptr);
    // Two was active in the last row, so the false here comes from the missing main form and from
    // nothing else.
    EXPECT_FALSE(CaptionOf(two)->IsCaptionActive());
}

// A right click on a child's caption opens the child's window menu at the
// pointer, as the frame's does; in the button area it opens none.
TEST_F(CaptionMDITest, RightClickOnAChildCaptionOpensItsMenu)
{
    TForm* child = AddChild(QStringLiteral("Child"));
    std::vector<TWindowMenu*> menus;
    // The callback runs while the menu is open and has to close it, or the release that opened it
    // would not return. Keeping the address lets the test check which form's menu was shown, not
    // just that one was.
    TWindowMenu::OnShown = [&menus](TWindowMenu& menu) {
        menus.push_back(&menu);
        menu.Dismiss();
    };
    const QPoint text = Centre(CaptionOf(child)->TextRect());
    Send(child, WM_NCRBUTTONDOWN, text);
    // The press only marks the right click as pending; the menu comes with the release, which
    // clears the mark again.
    EXPECT_TRUE(CaptionOf(child)->RightClickPending());
    Send(child, WM_NCRBUTTONUP, text);
    EXPECT_EQ(menus, std::vector<TWindowMenu*>{&GetSystemMenu(*child)}) << "the child's own menu, once";
    EXPECT_FALSE(CaptionOf(child)->RightClickPending());
    const TRect buttons = CaptionOf(child)->ButtonsRect();
    const QPoint gap(buttons.Left + 1, buttons.Top + 1);
    Send(child, WM_NCRBUTTONDOWN, gap);
    Send(child, WM_NCRBUTTONUP, gap);
    EXPECT_EQ(menus.size(), 1u) << "no menu from the button area";
    // The frame keeps its right-click menu.
    const QPoint frameText = Centre(frameCaption_->TextRect());
    Send(frame_.get(), WM_NCRBUTTONDOWN, frameText);
    EXPECT_TRUE(frameCaption_->RightClickPending());
    Send(frame_.get(), WM_NCRBUTTONUP, frameText);
    ASSERT_EQ(menus.size(), 2u);
    EXPECT_EQ(menus.back(), &GetSystemMenu(*frame_));
}

TEST_F(CaptionMDITest, WindowMenuDefaultItem)
{
    TForm* child = AddChild(QStringLiteral("Child"));
    struct Row {
        const char* What;
        TForm* Form;
        TWindowState State;
        std::intptr_t Default;
        bool Restore, Move, Maximize, Minimize;
    };
    // In each state the command that would change nothing is off: Restore when normal, Maximize
    // when maximised, Minimize when minimised. Move is on in the normal row alone. The default
    // differs for a maximised window: a child keeps Close where the frame gets Restore.
    const Row rows[] = {
        {"normal child", child, wsNormal, SC_CLOSE, false, true, true, true},
        {"maximised child keeps Close", child, wsMaximized, SC_CLOSE, true, false, false, true},
        {"minimised child", child, wsMinimized, SC_RESTORE, true, false, true, false},
        {"maximised frame", frame_.get(), wsMaximized, SC_RESTORE, true, false, false, true},
    };
    for (const Row& row : rows) {
        row.Form->SetWindowState(row.State);
        TWindowMenu& menu = CaptionOf(row.Form)->PrepareSystemMenu();
        EXPECT_EQ(menu.DefaultItem(), row.Default) << row.What;
        EXPECT_EQ(menu.ItemEnabled(SC_RESTORE), row.Restore) << row.What;
        EXPECT_EQ(menu.ItemEnabled(SC_MOVE), row.Move) << row.What;
        EXPECT_EQ(menu.ItemEnabled(SC_MAXIMIZE), row.Maximize) << row.What;
        EXPECT_EQ(menu.ItemEnabled(SC_MINIMIZE), row.Minimize) << row.What;
        // The rows share one child and one frame, so each state is undone. Otherwise the frame's
        // row would run with the child still minimised.
        row.Form->SetWindowState(wsNormal);
    }
}

TEST_F(CaptionMDITest, FrameMenuCommandGoesToAMinimisedOrMaximisedActiveChild)
{
    TForm* child = AddChild(QStringLiteral("Child"));
    // Both captions exist by now, so the traps see the window commands ahead of them. Since
    // neither form acts on SC_CLOSE, one child serves all five rows.
    SysCommandTrap onFrame(frame_.get()), onChild(child);
    const QPoint onStrip = Screen(frame_.get(), Centre(frameCaption_->TextRect()));
    const QPoint inClient = frame_->MDIClient()->mapToGlobal(QPoint(300, 200));
    struct Row {
        const char* What;
        TWindowState ChildState;
        QPoint Cursor;
        bool ToChild;
    };
    // Two things decide where the command goes: the child has to be maximised or minimised, and
    // the pointer must not be on the frame's own strip. If either fails, the frame gets it.
    const Row rows[] = {
        {"normal child, pointer in the client", wsNormal, inClient, false},
        {"maximised child, pointer in the client", wsMaximized, inClient, true},
        {"maximised child, pointer on the frame's strip", wsMaximized, onStrip, false},
        {"minimised child, pointer in the client", wsMinimized, inClient, true},
        {"minimised child, pointer on the frame's strip", wsMinimized, onStrip, false},
    };
    for (const Row& row : rows) {
        child->SetWindowState(row.ChildState);
        QCursor::setPos(row.Cursor);
        onFrame.Commands.clear();
        onChild.Commands.clear();
        // This is the message a menu choice sends, with the command in WParam. The caption turns
        // it into WM_SYSCOMMAND for the form it picks, and the trap there notes it.
        frame_->Perform(WM_COMMAND, SC_CLOSE);
        const std::vector<std::intptr_t> close{SC_CLOSE}, none;
        // Whole lists are compared, so a command that arrived twice, or at both forms, would fail
        // as well as one that went astray.
        EXPECT_EQ(onChild.Commands, row.ToChild ? close : none) << row.What;
        EXPECT_EQ(onFrame.Commands, row.ToChild ? none : close) << row.What;
    }
    // Commands other than the window commands are not the caption's.
    child->SetWindowState(wsMaximized);
    // With the child maximised and the pointer in the client, a window command would go to the
    // child. An empty list therefore comes from the command's number alone.
    QCursor::setPos(inClient);
    onChild.Commands.clear();
    frame_->Perform(WM_COMMAND, 1234);
    EXPECT_TRUE(onChild.Commands.empty());
}

TEST_F(CaptionMDITest, MaximisedChildCarriesTheSystemMenuStyle)
{
    TForm* child = AddChild(QStringLiteral("Child"));
    TMDIMenuControls* controls = nullptr;
    // The controls are fetched afresh at each call, as they may be null or belong to another child
    // after a window command.
    auto inMenuBar = [&] {
        controls = frame_->MDIClient()->MenuControls();
        return controls && controls->Child() == child;
    };
    struct Row {
        std::intptr_t Command;
        TWindowState State;
        bool SysMenu;
    };
    // Each step starts from the state the last one left. Together they take every change between
    // normal, maximised and minimised at least once, and they end maximised, which the click on
    // the restore button below needs.
    const Row rows[] = {
        {SC_MAXIMIZE, wsMaximized, true}, {SC_MINIMIZE, wsMinimized, false},
        {SC_RESTORE, wsNormal, false},    {SC_MAXIMIZE, wsMaximized, true},
        {SC_RESTORE, wsNormal, false},    {SC_MINIMIZE, wsMinimized, false},
        {SC_MAXIMIZE, wsMaximized, true},
    };
    int step = 0;
    for (const Row& row : rows) {
        child->Perform(WM_SYSCOMMAND, row.Command);
        EXPECT_EQ(child->WindowState(), row.State) << "step " << step;
        // Style() returns a set of bits, so the masked value is reduced to a bool before it is
        // compared with the row.
        EXPECT_EQ((child->Style() & WS_SYSMENU) != 0, row.SysMenu) << "step " << step;
        EXPECT_EQ(inMenuBar(), row.SysMenu) << "icon and buttons in the frame's menu bar, step " << step;
        ++step;
    }
    // The restore button in the menu bar goes through the caption too.
    ASSERT_TRUE(inMenuBar());
    QTest::mouseClick(frame_->MenuBar()->findChild<QAbstractButton*>(QStringLiteral("MDIRestoreButton")),
                      Qt::LeftButton);
    EXPECT_EQ(child->WindowState(), wsNormal);
    EXPECT_FALSE(child->Style() & WS_SYSMENU);
    EXPECT_FALSE(inMenuBar());
}

TEST_F(CaptionMDITest, MinimisedChildBarDragsAndOpensItsMenu)
{
    TForm* child = AddChild(QStringLiteral("Child"));
    child->Perform(WM_SYSCOMMAND, SC_MINIMIZE);
    ASSERT_TRUE(child->IsIconic());
    TMarsCaption* caption = CaptionOf(child);
    // A child's place in the frame is that of its parent widget, so the drag is measured there.
    // MinPosition is compared with the same coordinates.
    QWidget* host = child->parentWidget();
    const QPoint start = host->pos();
    const QPoint grip = Centre(caption->TextRect());

    // Drag: the bar follows and its place is remembered.
    Send(child, WM_NCLBUTTONDOWN, grip);
    EXPECT_TRUE(caption->IconPressPending());
    // The moves go to the child directly, not through Send, because they are client messages and
    // their points aren't screen points. The distance from the press point is what moves the bar:
    // (40, -30) here.
    child->Perform(WM_MOUSEMOVE, 0, PointToParam(grip + QPoint(40, -30)));
    EXPECT_TRUE(caption->IconDragging());
    EXPECT_EQ(host->pos(), start + QPoint(40, -30));
    // The points are the bar's own: after the move the pointer is again
    // over the grip, so this is 10 and 30 pixels further.
    child->Perform(WM_MOUSEMOVE, 0, PointToParam(grip + QPoint(10, -30)));
    EXPECT_EQ(host->pos(), start + QPoint(50, -60));
    // The release is at the grip, where the pointer sits on the bar after the last move, so it
    // adds no movement. It ends the capture and stores the bar's place as the one to minimise to.
    child->Perform(WM_LBUTTONUP, 0, PointToParam(grip));
    EXPECT_FALSE(child->HasCapture());
    const QPoint dropped = start + QPoint(50, -60);
    EXPECT_EQ(child->GetWindowPlacement().MinPosition, dropped);
    child->Perform(WM_SYSCOMMAND, SC_RESTORE);
    child->Perform(WM_SYSCOMMAND, SC_MINIMIZE);
    EXPECT_EQ(host->pos(), dropped) << "minimised again where it was dropped";

    // Click without a move: the menu opens below the bar; Restore restores.
    QPoint at;
    std::intptr_t preferred = 0;
    // The position and the default item are read while the menu is open, before Choose ends it.
    // This replaces any callback set earlier.
    TWindowMenu::OnShown = [&](TWindowMenu& menu) {
        at = menu.LastPosition();
        preferred = menu.DefaultItem();
        menu.Choose(SC_RESTORE);
    };
    Send(child, WM_NCLBUTTONDOWN, grip);
    child->Perform(WM_LBUTTONUP, 0, PointToParam(grip));
    const TRect w = child->WindowRect();
    // The bar is a frame above and below the caption height: with a FrameX of 3 and a height of
    // 18, the menu opens 24 below the bar's top, at its left edge.
    EXPECT_EQ(at, QPoint(w.Left, w.Top + 2 * caption->FrameX() + caption->CaptionHeight()));
    EXPECT_EQ(preferred, SC_RESTORE);
    QCoreApplication::sendPostedEvents();  // the chosen command arrives as WM_COMMAND
    EXPECT_EQ(child->WindowState(), wsNormal);
    EXPECT_FALSE(child->Style() & WS_SYSMENU);

    // A double-click while the menu is open restores once it closes.
    child->Perform(WM_SYSCOMMAND, SC_MINIMIZE);
    TWindowMenu::OnShown = [](TWindowMenu& menu) {
        // The hook is called directly in place of a real double-click. It can only note the click,
        // since the menu is still open; the caption acts on it after Dismiss.
        TMarsCaption::MenuMouseHook(WM_LBUTTONDBLCLK);
        menu.Dismiss();
    };
    Send(child, WM_NCLBUTTONDOWN, grip);
    child->Perform(WM_LBUTTONUP, 0, PointToParam(grip));
    // No posted events are sent here, unlike after Choose: the restore is done before the
    // release's Perform returns.
    EXPECT_EQ(child->WindowState(), wsNormal);
}

TEST_F(CaptionMDITest, LoadedPostsTheFramesAndTheChildsPaint)
{
    TForm* first = AddChild(QStringLiteral("First"));
    TForm* second = AddChild(QStringLiteral("Second"));
    // Showing the children may have queued paints of its own. The queue is emptied so that a
    // WM_NCPAINT found below comes from Loaded.
    QCoreApplication::sendPostedEvents();
    struct Row {
        const char* What;
        TWindowState FirstState;
        bool FramePainted;
    };
    const Row rows[] = {
        {"no child maximised: the frame alone counts 1", wsNormal, false},
        {"a maximised child: 2", wsMaximized, true},
    };
    for (const Row& row : rows) {
        first->SetWindowState(row.FirstState);
        // Loaded runs on the second child while the first one's state varies, so the frame's paint
        // depends on a child other than the caller.
        CaptionOf(second)->Loaded();
        // The last argument takes the message out of the queue, so a paint from one row can't be
        // counted in the next. No message is copied out, as just its presence matters.
        EXPECT_EQ(frame_->PeekMessage(nullptr, WM_NCPAINT, WM_NCPAINT, true), row.FramePainted) << row.What;
        EXPECT_TRUE(second->PeekMessage(nullptr, WM_NCPAINT, WM_NCPAINT, true)) << row.What;
    }
    // A caption that is no child's posts nothing.
    frameCaption_->Loaded();
    EXPECT_FALSE(frame_->PeekMessage(nullptr, WM_NCPAINT, WM_NCPAINT, true));
}

TEST_F(CaptionMDITest, ThousandChildrenWithCaptionsComeAndGo)
{
    TForm* keep = AddChild(QStringLiteral("Kept"));
    for (int i = 0; i < 1000; ++i) {
        auto* child = new TForm(frame_.get());
        child->SetFormStyle(fsMDIChild);
        child->SetClientSize(120, 60);
        // The child is built by hand here because AddChild would attach the caption before the
        // style could be read. The caption takes WS_SYSMENU off, and deleting it has to bring back
        // what was there before.
        const std::uint32_t before = child->Style();
        ASSERT_TRUE(before & WS_SYSMENU);
        auto* caption = new TMarsCaption(child);
        child->show();
        ASSERT_FALSE(child->Style() & WS_SYSMENU) << i;
        ASSERT_EQ(frame_->ActiveMDIChild(), child) << i;
        // i % 3 picks the state (0 normal, 1 maximised, 2 minimised) and i % 2 the order of
        // deletion, so all six pairs come round every six children. Child 4, for one, is maximised
        // and loses its caption first.
        if (i % 3 == 1) child->Perform(WM_SYSCOMMAND, SC_MAXIMIZE);
        if (i % 3 == 2) child->Perform(WM_SYSCOMMAND, SC_MINIMIZE);
        if (i % 2 == 0) {
            // The caption goes first: the hook is off and the style back.
            delete caption;
            ASSERT_EQ(child->Style() & WS_SYSMENU, before & WS_SYSMENU) << i;
            ASSERT_EQ(child->findChild<TMarsCaption*>(), nullptr);
            TMessage press{WM_NCLBUTTONDOWN, HTCAPTION, PointToParam(Screen(child, QPoint(2, 2))), 0, {}};
            child->Perform(press);  // reaches the form alone
            delete child;
            // Objects given to deleteLater are not freed by an ordinary flush of posted events
            // outside an event loop, so this kind is asked for by name. The null receiver covers
            // all objects.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        } else {
            // The child goes with its caption.
            QPointer<TMarsCaption> gone(caption);
            // Closing frees the child later, not at once; the flush after it does the deletion,
            // and the QPointer then shows that the caption went along.
            child->Perform(WM_SYSCOMMAND, SC_CLOSE);
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            ASSERT_TRUE(gone.isNull()) << i;
        }
        ASSERT_EQ(frame_->ActiveMDIChild(), keep) << i;
        // A maximised child that goes hands its state to the one activated.
        ASSERT_EQ(keep->IsZoomed(), i % 3 == 1) << i;
        // The kept child has to be normal again before the next round. After i = 1 it is
        // maximised, and the check for i = 2 expects it not to be.
        if (keep->IsZoomed()) keep->Perform(WM_SYSCOMMAND, SC_RESTORE);
    }
    // Both lists are counted, so a freed child that stayed registered with the client or among the
    // forms would show up here.
    EXPECT_EQ(frame_->MDIClient()->Children().size(), 1u);
    EXPECT_EQ(TForm::Forms().size(), 2u) << "the frame and the kept child";
}

}  // namespace
