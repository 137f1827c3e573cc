// The title bar's mouse: caption buttons, the window menu at the icon and at
// a right click, double-clicks, window commands, and a minimised window's
// press, drag and menu. Menus are answered from TWindowMenu::OnShown, which
// runs once the menu's loop runs.
#include <optional>
#include <ostream>
#include <string>
#include <QMouseEvent>
#include <QMenu>
#include "captionfixture.h"

namespace {

// A test has to call MakeFull or MakeMain before the other helpers, which read form_ and caption_.
// Send brings non-client messages and SendClient client ones, the way a captured mouse reports.
class CaptionMouseTest : public CaptionTest {
protected:
    // A sizeable form whose buttons are all enabled.
    void MakeFull() { Make(bsSizeable, biSystemMenu | biMinimize | biMaximize); }

    // Press on a button, then release with the cursor at `release` (window point).
    void ClickButton(TMarsCaptionSystemButton* b, QPoint release)
    {
        // The cursor is placed before each step because the move and the release are sent without
        // a point, so the button judges by where the cursor is. The move comes before the release
        // so that the button can drop its pressed look first if the pointer has left it.
        PutCursor(ButtonCentre(b));
        Send(WM_NCLBUTTONDOWN, ButtonCentre(b));
        PutCursor(release);
        SendClient(WM_MOUSEMOVE);
        SendClient(WM_LBUTTONUP);
    }

    // What a menu looked like when it was last shown. Count stays 0 if none opened, so tests check
    // it before they trust the other fields.
    struct Shown {
        int Count = 0;
        QPoint At;
        std::intptr_t Default = 0;
        bool Restore = false, Move = false, Size = false, Minimize = false, Maximize = false, Close = false;
    };
    // Records the menu when it shows, then does `answer` (default: dismiss).
    void AnswerMenus(Shown& shown, std::function<void(TWindowMenu&)> answer = {})
    {
        // `shown` is held by reference and must live as long as a menu can open, while `answer` is
        // copied, so a temporary lambda will do.
        TWindowMenu::OnShown = [&shown, answer](TWindowMenu& menu) {
            ++shown.Count;
            shown.At = menu.LastPosition();
            shown.Default = menu.DefaultItem();
            shown.Restore = menu.ItemEnabled(SC_RESTORE);
            shown.Move = menu.ItemEnabled(SC_MOVE);
            shown.Size = menu.ItemEnabled(SC_SIZE);
            shown.Minimize = menu.ItemEnabled(SC_MINIMIZE);
            shown.Maximize = menu.ItemEnabled(SC_MAXIMIZE);
            shown.Close = menu.ItemEnabled(SC_CLOSE);
            // The fields are filled in first, since the answer ends the menu. An answer given by a
            // test has to dismiss or choose for itself; the dismissal here is only for tests that
            // give none.
            if (answer)
                answer(menu);
            else
                menu.Dismiss();
        };
    }
    // The point is worked out afresh at each call from the caption's last layout, so after a
    // change of window state UpdateLayout comes first.
    QPoint TextPoint() const { return Centre(caption_->TextRect()); }
    QPoint IconPoint() const { return Centre(caption_->IconRect()); }
};

TEST_F(CaptionMouseTest, PressCycleFollowsThePointer)
{
    MakeFull();
    TMarsCaptionSystemButton* close = caption_->CloseButton();
    const TRect r = close->ButtonRect();
    PutCursor(ButtonCentre(close));
    Send(WM_NCLBUTTONDOWN, ButtonCentre(close));
    // A press does three things that are checked apart: the button looks pressed, it follows the
    // pointer, and it takes the mouse so that moves outside it still arrive.
    EXPECT_TRUE(close->Down());
    EXPECT_TRUE(close->Tracking());
    EXPECT_EQ(form_->CaptureControl(), close);

    // The hit area reaches two pixels above the button's rectangle. With its top at 5, a pointer
    // at 3 is on it and one at 2 is off. Down follows that test while Tracking stays set until the
    // release.
    PutCursor({r.Left + 3, r.Top - 3});  // off the hit area
    SendClient(WM_MOUSEMOVE);
    EXPECT_FALSE(close->Down());
    EXPECT_TRUE(close->Tracking());
    PutCursor({r.Left + 3, r.Top - 2});  // back on it
    SendClient(WM_MOUSEMOVE);
    EXPECT_TRUE(close->Down());
    // The pointer leaves again before the release. Since the button is no longer down by then, the
    // release ends tracking and capture without closing the form.
    PutCursor({r.Left + 3, r.Bottom + 5});
    SendClient(WM_MOUSEMOVE);
    SendClient(WM_LBUTTONUP);  // released outside: no command
    EXPECT_FALSE(close->Down());
    EXPECT_FALSE(close->Tracking());
    EXPECT_FALSE(form_->HasCapture());
    EXPECT_TRUE(form_->isVisible());
}

struct ReleaseRow {
    std::string Name;
    TCaptionButtonKind Kind;
    int Dx, Dy;  // release point relative to the button: dx from its left (w = its width), dy from its top
    // When set, Dx is added to the button's Right instead of its Left, so a Dx of 0 is the column
    // at Right itself.
    bool RelativeToRight;
    bool Acts;
};
// GoogleTest prints a failing row through this operator; without it the row would be shown as raw
// bytes.
std::ostream& operator<<(std::ostream& os, const ReleaseRow& r)
{
    return os << r.Name << ": kind " << int(r.Kind) << " dx " << r.Dx
              << (r.RelativeToRight ? " from right" : "") << " dy " << r.Dy;
}

// Each side of the hit area is tried next to its limit. The close button still acts at its right
// edge column where maximise does not, and two pixels above the top count while three do not.
const ReleaseRow Releases[] = {
    {"CloseTwoAboveTop", bkClose, 5, -2, false, true}, {"CloseThreeAboveTop", bkClose, 5, -3, false, false},
    {"OneRightOfClose", bkClose, 0, 5, true, true},    {"OneRightOfMaximise", bkMaximize, 0, 5, true, false},
    {"InsideMaximise", bkMaximize, 5, 5, false, true}, {"InsideMinimise", bkMinimize, 5, 5, false, true},
};

class ReleaseTest : public CaptionMouseTest, public testing::WithParamInterface<ReleaseRow> {};

TEST_P(ReleaseTest, CommandOnlyInsideTheHitArea)
{
    const ReleaseRow& row = GetParam();
    MakeFull();
    // The minimise button is what is left when the kind is neither close nor maximise, so a new
    // kind would need its own branch here and in the check below.
    TMarsCaptionSystemButton* b = row.Kind == bkClose      ? caption_->CloseButton()
                                  : row.Kind == bkMaximize ? caption_->MaximizeButton()
                                                           : caption_->MinimizeButton();
    const TRect r = b->ButtonRect();
    const QPoint release(row.RelativeToRight ? r.Right + row.Dx : r.Left + row.Dx, r.Top + row.Dy);
    ClickButton(b, release);
    // Each command leaves a different mark on the form: hidden, maximised or minimised. MakeFull
    // starts it visible and normal, so a mark can only come from the click.
    const bool acted = row.Kind == bkClose      ? !form_->isVisible()
                       : row.Kind == bkMaximize ? form_->IsZoomed()
                                                : form_->IsIconic();
    EXPECT_EQ(acted, row.Acts);
}

// The row's name becomes part of the test's name, so names have to be unique and made of letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Table, ReleaseTest, testing::ValuesIn(Releases),
                         [](const testing::TestParamInfo<ReleaseRow>& info) { return info.param.Name; });

// A double-click on a button acts as a second press: the window system
// brings press, release, double-click, release, and each release inside
// sends the command.
TEST_F(CaptionMouseTest, DoubleClickOnAButtonActsAsASecondPress)
{
    MakeFull();
    TMarsCaptionSystemButton* max = caption_->MaximizeButton();
    ClickButton(max, ButtonCentre(max));
    ASSERT_TRUE(form_->IsZoomed());
    caption_->UpdateLayout();  // the button has moved with the window's new width
    PutCursor(ButtonCentre(max));
    // ClickButton above stood for the first press and release, so just the double-click and its
    // release follow. The same button in a maximised window restores it.
    Send(WM_NCLBUTTONDBLCLK, ButtonCentre(max));
    EXPECT_TRUE(max->Down());
    EXPECT_EQ(form_->CaptureControl(), max);
    SendClient(WM_LBUTTONUP);
    EXPECT_FALSE(form_->IsZoomed());
    EXPECT_FALSE(max->Down());
    EXPECT_FALSE(form_->HasCapture());
}

// A button the layout hides keeps its old rectangle but takes no click: the
// press there is the caption's.
TEST_F(CaptionMouseTest, HiddenButtonTakesNoClick)
{
    MakeFull();
    TMarsCaptionSystemButton* max = caption_->MaximizeButton();
    // The place is noted while the button still shows, because the click has to land where it used
    // to be.
    const QPoint where = ButtonCentre(max);
    const TRect placed = max->ButtonRect();
    form_->SetBorderStyle(bsToolWindow);  // a tool window shows the close button only
    caption_->UpdateLayout();
    ASSERT_FALSE(max->Visible());
    // These checks rule out other reasons for a miss: the old rectangle is unchanged and the point
    // is still on the caption, so FindButtonAt passes the button over because it is hidden.
    ASSERT_EQ(max->ButtonRect(), placed);
    ASSERT_TRUE(PtInRect(caption_->CaptionRect(), where));
    EXPECT_EQ(caption_->FindButtonAt(where), nullptr);
    ClickButton(max, where);
    EXPECT_FALSE(max->Down());
    EXPECT_FALSE(max->Tracking());
    EXPECT_NE(form_->CaptureControl(), max);
    EXPECT_FALSE(form_->IsZoomed());
}

TEST_F(CaptionMouseTest, MainWindowMaximiseButtonIgnoresPresses)
{
    MakeMain();
    TMarsCaptionSystemButton* max = caption_->MaximizeButton();
    ASSERT_TRUE(max->Visible());
    EXPECT_FALSE(max->Enabled());
    // The button is visible and the press lands on it, so it is being disabled that keeps it from
    // going down.
    ClickButton(max, ButtonCentre(max));
    EXPECT_FALSE(max->Down());
    EXPECT_FALSE(form_->IsZoomed());
    // A double-click on the caption text does nothing either.
    Send(WM_NCLBUTTONDBLCLK, TextPoint());
    EXPECT_FALSE(form_->IsZoomed());
}

TEST_F(CaptionMouseTest, RightAndMiddleButtonsOverAButtonDoNothing)
{
    MakeFull();
    Shown shown;
    AnswerMenus(shown);
    TMarsCaptionSystemButton* close = caption_->CloseButton();
    PutCursor(ButtonCentre(close));
    for (unsigned down : {WM_NCRBUTTONDOWN, WM_NCMBUTTONDOWN}) {
        Send(down, ButtonCentre(close));
        EXPECT_FALSE(close->Down());
        // Each non-client release is numbered one above its press, so WM_NCRBUTTONDOWN + 1 is
        // WM_NCRBUTTONUP, and the same holds for the middle button.
        Send(down + 1, ButtonCentre(close));
    }
    EXPECT_FALSE(caption_->RightClickPending());
    EXPECT_EQ(shown.Count, 0);
    EXPECT_TRUE(form_->isVisible());
}

TEST_F(CaptionMouseTest, DoubleClickOnTheTextMaximisesThenRestores)
{
    MakeFull();
    // Both double-clicks send the same message; the window's state decides whether it maximises or
    // restores.
    Send(WM_NCLBUTTONDBLCLK, TextPoint());
    EXPECT_TRUE(form_->IsZoomed());
    Send(WM_NCLBUTTONDBLCLK, TextPoint());
    EXPECT_FALSE(form_->IsZoomed());
}

TEST_F(CaptionMouseTest, IconClickOpensTheMenuBelowTheIcon)
{
    MakeMain();
    Shown shown;
    AnswerMenus(shown);
    // The menu opens on the press, without waiting for a release, and Send returns only after
    // AnswerMenus has dismissed it.
    Send(WM_NCLBUTTONDOWN, IconPoint());
    ASSERT_EQ(shown.Count, 1);
    // The menu's corner is 3 in from the left and 3 + 18 = 21 down, the frame width and then the
    // caption's height. For a window at (100, 50) that is (103, 71).
    EXPECT_EQ(shown.At, Origin() + QPoint(3, 3 + 18));
    // The time of the click is kept after the menu closes, for the release of a second click to be
    // measured against.
    EXPECT_NE(caption_->IconClickTick(), 0u);
    // The main window: Restore and Maximize gray, Close the default.
    EXPECT_FALSE(shown.Restore);
    EXPECT_FALSE(shown.Maximize);
    EXPECT_TRUE(shown.Minimize);
    EXPECT_TRUE(shown.Move);
    EXPECT_TRUE(shown.Size);
    EXPECT_TRUE(shown.Close);
    EXPECT_EQ(shown.Default, SC_CLOSE);
}

// The second click on the icon closes the menu; its press is dropped, and
// its release closes the window if it comes within the double-click time.
struct SecondClickRow {
    std::string Name;
    int Delay;  // milliseconds after the first press, relative to the double-click time
    bool Closes;
};
std::ostream& operator<<(std::ostream& os, const SecondClickRow& r)
{
    return os << r.Name << " delay " << r.Delay;
}
// The limit itself still counts as a double-click. With a double-click time of 500 and a first
// press at 5000, the releases come at 5400, 5500 and 5501, and just the last is too late.
const SecondClickRow SecondClicks[] = {
    {"Quick", -100, true},
    {"AtTheLimit", 0, true},
    {"TooLate", 1, false},
};
class SecondIconClickTest : public CaptionMouseTest, public testing::WithParamInterface<SecondClickRow> {};

TEST_P(SecondIconClickTest, ClosesWithinTheDoubleClickTime)
{
    MakeMain();
    std::uint32_t now = 5000;
    // The clock is replaced so that the delay is exact. It reads `now` at each call, so changing
    // the variable moves the time on.
    SetTickCountSource([&] { return now; });
    Shown shown;
    AnswerMenus(shown, [this](TWindowMenu& menu) {
        // The platform posts the press that closed the menu from outside.
        form_->PostMessage({WM_NCLBUTTONDOWN, HTCAPTION, PointToParam(Screen(IconPoint())), 0, {}});
        menu.Dismiss();
    });
    Send(WM_NCLBUTTONDOWN, IconPoint());
    ASSERT_EQ(shown.Count, 1);
    // The posted press lay on the icon, so the caption took it out of the queue as the menu
    // closed; left there, it would open the menu again. The peek itself removes nothing.
    EXPECT_FALSE(form_->PeekMessage(nullptr, WM_NCLBUTTONDOWN, WM_NCLBUTTONDOWN, false));
    now = 5000 + GetDoubleClickTime() + GetParam().Delay;
    Send(WM_NCLBUTTONUP, IconPoint());
    EXPECT_EQ(!form_->isVisible(), GetParam().Closes);
    // The stored time is cleared whether or not the window closed, so one first click can serve
    // one release at most.
    EXPECT_EQ(caption_->IconClickTick(), 0u);
    EXPECT_EQ(shown.Count, 1);
}
INSTANTIATE_TEST_SUITE_P(Table, SecondIconClickTest, testing::ValuesIn(SecondClicks),
                         [](const testing::TestParamInfo<SecondClickRow>& info) { return info.param.Name; });

TEST_F(CaptionMouseTest, ClickElsewhereWhileTheMenuIsOpenIsKept)
{
    MakeMain();
    Shown shown;
    AnswerMenus(shown, [this](TWindowMenu& menu) {
        // The same press as in the second-click test, but over the text. Only a press on the icon
        // is dropped, so this one must still be queued once the menu has closed.
        form_->PostMessage({WM_NCLBUTTONDOWN, HTCAPTION, PointToParam(Screen(TextPoint())), 0, {}});
        menu.Dismiss();
    });
    Send(WM_NCLBUTTONDOWN, IconPoint());
    EXPECT_TRUE(form_->PeekMessage(nullptr, WM_NCLBUTTONDOWN, WM_NCLBUTTONDOWN, false));
}

TEST_F(CaptionMouseTest, RightClickOnTheCaptionOpensTheMenuAtThePointer)
{
    MakeMain();
    Shown shown;
    AnswerMenus(shown);
    // The cursor is set (7, 1) away from the point in the messages, to show that the menu opens at
    // the cursor and not at the message's point.
    PutCursor(TextPoint() + QPoint(7, 1));
    Send(WM_NCRBUTTONDOWN, TextPoint());
    EXPECT_TRUE(caption_->RightClickPending());
    EXPECT_EQ(shown.Count, 0);
    Send(WM_NCRBUTTONUP, TextPoint());
    ASSERT_EQ(shown.Count, 1);
    EXPECT_EQ(shown.At, Screen(TextPoint() + QPoint(7, 1)));
    EXPECT_FALSE(caption_->RightClickPending());

    // In the button area but on no button (the gap left of close): no menu.
    const QPoint gap(caption_->CloseButton()->BtnLeft() - 1, ButtonCentre(caption_->CloseButton()).y());
    // The gap has to miss the button for the next lines to mean anything: it tests the area around
    // the buttons, not a button.
    ASSERT_EQ(caption_->FindButtonAt(gap), nullptr);
    Send(WM_NCRBUTTONDOWN, gap);
    Send(WM_NCRBUTTONUP, gap);
    EXPECT_EQ(shown.Count, 1);
    // A client right release clears a pending right click.
    Send(WM_NCRBUTTONDOWN, TextPoint());
    SendClient(WM_RBUTTONUP);
    EXPECT_FALSE(caption_->RightClickPending());
}

TEST_F(CaptionMouseTest, CloseChosenInTheMenuClosesTheWindow)
{
    MakeMain();
    Shown shown;
    // Choose only queues the command, so the form is still visible when Send returns. It closes
    // when the event loop delivers it.
    AnswerMenus(shown, [](TWindowMenu& menu) { menu.Choose(SC_CLOSE); });
    Send(WM_NCLBUTTONDOWN, IconPoint());
    ASSERT_EQ(shown.Count, 1);
    EXPECT_TRUE(form_->isVisible());  // the command is posted
    QCoreApplication::processEvents();
    EXPECT_FALSE(form_->isVisible());
}

struct MenuRow {
    std::string Name;
    TWindowState State;
    bool Restore, Move, Size, Minimize, Maximize;
    std::intptr_t Default;
};
std::ostream& operator<<(std::ostream& os, const MenuRow& r) { return os << r.Name; }
// Size goes with Move in each row. The default is Close for a normal window and Restore for the
// other two; here a maximised window gets Restore, as it isn't an MDI child.
const MenuRow MenuRows[] = {
    {"Normal", wsNormal, false, true, true, true, true, SC_CLOSE},
    {"Maximised", wsMaximized, true, false, false, true, false, SC_RESTORE},
    {"Minimised", wsMinimized, true, false, false, false, true, SC_RESTORE},
};
class WindowMenuTest : public CaptionMouseTest, public testing::WithParamInterface<MenuRow> {};
TEST_P(WindowMenuTest, ItemsFollowTheWindowState)
{
    const MenuRow& row = GetParam();
    MakeFull();
    form_->SetWindowState(row.State);
    // The state was set from code, so the layout is brought up to date before the menu is
    // prepared.
    caption_->UpdateLayout();
    TWindowMenu& menu = caption_->PrepareSystemMenu();
    EXPECT_EQ(menu.ItemEnabled(SC_RESTORE), row.Restore);
    EXPECT_EQ(menu.ItemEnabled(SC_MOVE), row.Move);
    EXPECT_EQ(menu.ItemEnabled(SC_SIZE), row.Size);
    EXPECT_EQ(menu.ItemEnabled(SC_MINIMIZE), row.Minimize);
    EXPECT_EQ(menu.ItemEnabled(SC_MAXIMIZE), row.Maximize);
    EXPECT_TRUE(menu.ItemEnabled(SC_CLOSE));
    EXPECT_EQ(menu.DefaultItem(), row.Default);
}
INSTANTIATE_TEST_SUITE_P(States, WindowMenuTest, testing::ValuesIn(MenuRows),
                         [](const testing::TestParamInfo<MenuRow>& info) { return info.param.Name; });

TEST_F(CaptionMouseTest, MenuCommandsBecomeWindowCommands)
{
    MakeFull();
    // A menu choice reaches the form as WM_COMMAND, and the caption passes it on as a window
    // command. Perform works at once, so no events need processing, and each step starts from the
    // state before it.
    form_->Perform(WM_COMMAND, SC_MAXIMIZE);
    EXPECT_TRUE(form_->IsZoomed());
    form_->Perform(WM_COMMAND, SC_RESTORE);
    EXPECT_FALSE(form_->IsZoomed());
    form_->Perform(WM_COMMAND, SC_MINIMIZE);
    EXPECT_TRUE(form_->IsIconic());
}

TEST_F(CaptionMouseTest, MinimisedWindowIsDraggedByItsBar)
{
    MakeFull();
    form_->SetWindowState(wsMinimized);
    caption_->UpdateLayout();
    // Both points are screen points taken before the drag. They stay put while the window moves,
    // so each offset below is the total from the start: the second move brings the window to (35,
    // 20), five further than the first.
    const QPoint start = Origin();
    const QPoint pressed = Screen(TextPoint());
    // The capture brings the pointer's moves as client messages of the
    // window where it is now.
    auto moveTo = [&](QPoint screen) { SendClient(WM_MOUSEMOVE, form_->ScreenToClient(screen)); };
    Send(WM_NCLBUTTONDOWN, TextPoint());
    EXPECT_TRUE(caption_->IconPressPending());
    EXPECT_TRUE(form_->HasCapture());
    EXPECT_EQ(caption_->PressPoint(), TextPoint());
    // The first move turns the pending press into a drag. From then on the release drops the
    // window instead of opening its menu.
    moveTo(pressed + QPoint(30, 20));
    EXPECT_TRUE(caption_->IconDragging());
    EXPECT_FALSE(caption_->IconPressPending());
    EXPECT_EQ(Origin(), start + QPoint(30, 20));
    moveTo(pressed + QPoint(35, 20));
    EXPECT_EQ(Origin(), start + QPoint(35, 20));
    // The drag point is kept in screen coordinates, unlike PressPoint, which is in window
    // coordinates.
    EXPECT_EQ(caption_->LastDragPoint(), pressed + QPoint(35, 20));
    SendClient(WM_LBUTTONUP, form_->ScreenToClient(pressed + QPoint(35, 20)));
    EXPECT_FALSE(caption_->IconDragging());
    EXPECT_FALSE(form_->HasCapture());
    EXPECT_EQ(form_->GetWindowPlacement().MinPosition, start + QPoint(35, 20));
}

TEST_F(CaptionMouseTest, MinimisedWindowClickOpensItsMenuAndDoubleClickRestores)
{
    MakeFull();
    form_->SetWindowState(wsMinimized);
    caption_->UpdateLayout();
    Shown shown;
    AnswerMenus(shown, [](TWindowMenu& menu) {
        QMenu* popup = menu.Menu();
        const QPoint inside(5, 5);
        QMouseEvent dbl(QEvent::MouseButtonDblClick, QPointF(inside), QPointF(popup->mapToGlobal(inside)),
                        Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        // The double-click goes to the popup itself as a Qt event, so it passes through whatever
        // the caption has hooked there. sendEvent delivers at once and takes no ownership, so the
        // event can live on the stack.
        QCoreApplication::sendEvent(popup, &dbl);
        menu.Dismiss();
    });
    Send(WM_NCLBUTTONDOWN, TextPoint());
    SendClient(WM_LBUTTONUP, TextPoint());
    ASSERT_EQ(shown.Count, 1);
    // The menu opens below the whole bar, at its left edge: two frame widths of 3 and a caption of
    // 18 make 24.
    EXPECT_EQ(shown.At, Origin() + QPoint(0, 2 * 3 + 18));
    EXPECT_EQ(shown.Default, SC_RESTORE);
    EXPECT_FALSE(caption_->IconPressPending());
    EXPECT_FALSE(form_->IsIconic());
    // The hook is needed only while the menu is open, and its handle has to be null again once the
    // menu has closed.
    EXPECT_EQ(TMarsCaption::MenuHookHandle, nullptr);
}

TEST_F(CaptionMouseTest, MinimisedWindowButtonsRestore)
{
    MakeFull();
    form_->SetWindowState(wsMinimized);
    caption_->UpdateLayout();
    // The placement is read, changed in one field and written back, so the rest of it stays as it
    // was. The position (5, 6) can then be recognised after the click.
    TForm::TWindowPlacement placement = form_->GetWindowPlacement();
    placement.MinPosition = QPoint(5, 6);
    form_->SetWindowPlacement(placement);
    // Maximise on a minimised window: maximised, remembered positions kept.
    ClickButton(caption_->MaximizeButton(), ButtonCentre(caption_->MaximizeButton()));
    EXPECT_TRUE(form_->IsZoomed());
    EXPECT_FALSE(form_->IsIconic());
    EXPECT_EQ(form_->GetWindowPlacement().MinPosition, QPoint(5, 6));
    // Minimise of a minimised window restores it.
    form_->SetWindowState(wsMinimized);
    // The window was maximised a moment ago, so its buttons have moved. Without a new layout,
    // ButtonCentre would give the places from before.
    caption_->UpdateLayout();
    // The button differs from the menu here: Minimize is off in a minimised window's menu, while
    // its button still takes the click and restores.
    ClickButton(caption_->MinimizeButton(), ButtonCentre(caption_->MinimizeButton()));
    EXPECT_FALSE(form_->IsIconic());
}

}  // namespace
